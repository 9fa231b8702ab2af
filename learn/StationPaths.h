#pragma once

// The names of the station's folders and files. They are Windows paths, in which two backslashes
// act as one separator; `nativePath` adapts them at the moment of each file-system call.

#include <string>

/// The folders for one pair of names: plain concatenations, with slashes and without any check.
struct StationFolders {
    StationFolders(const std::string& root, const std::string& name1, const std::string& name2);

    std::string calibrationDir;
    std::string referenceInspectDir;
    std::string referenceLearnDir;
    std::string settingsDir;
    std::string globalSettingsDir;
    std::string learnDir;
};

/// `path` with two backslashes for every slash.
std::string toBackslashPath(const char* path);

/// `folder` as it stands, two backslashes, and `name`.
std::string joinPath(const std::string& folder, const std::string& name);

/// What a camera's files are named after: "ccd3" for camera 3.
std::string cameraLabel(int cameraId);

// One station file each, inside toBackslashPath(folder).
std::string ccdJsonFile(const char* folder, int cameraId);
std::string ccdTargetsImageFile(const char* folder);
std::string registrationTargetsImageFile(const char* folder);
std::string complementTargetsImageFile(const char* folder);
std::string panelImageFile(const char* folder);
std::string panelCriticalImageFile(const char* folder);
std::string referencePanelHierarchyFile(const char* folder);
std::string referencePanelInfoFile(const char* folder);
std::string referenceVersionInfoFile(const char* folder);
std::string referenceWindowFile0(const char* folder);
std::string referenceWindowFile1(const char* folder);
std::string referenceWindowFile2(const char* folder);
std::string referenceWindowFile3(const char* folder);
std::string referenceWindowFile4(const char* folder);
std::string referenceWindowFile5(const char* folder);
std::string stationConfigFile(const char* folder);
std::string learnSettingsFile(const char* folder);
std::string onlineSettingsFile(const char* folder);
std::string referenceSettingsFile(const char* folder);
std::string defectTypeDescriptionFile(const char* folder);
