#include "StationPaths.h"

#include <string_view>

namespace {

constexpr const char* separator = R"(\\)";

std::string fileIn(const char* folder, const std::string& name) {
    return joinPath(toBackslashPath(folder), name);
}

} // namespace

StationFolders::StationFolders(const std::string& root, const std::string& name1,
                               const std::string& name2)
    : calibrationDir(root + "/Calibration"),
      referenceInspectDir(root + "/Reference/" + name1 + "/" + name2 + "/Inspect"),
      referenceLearnDir(root + "/Reference/" + name1 + "/" + name2 + "/Learn"),
      settingsDir(root + "/Settings/" + name1 + "/" + name2),
      globalSettingsDir(root + "/GlobalSettings"),
      learnDir(root + "/Learn/" + name1 + "/" + name2) {}

std::string toBackslashPath(const char* path) {
    std::string new_path;
    for (const char character : std::string_view(path)) {
        if (character == '/') {
            new_path += separator;
        } else {
            new_path += character;
        }
    }
    return new_path;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder + separator + name;
}

std::string cameraLabel(int cameraId) {
    return "ccd" + std::to_string(cameraId);
}

std::string ccdJsonFile(const char* folder, int cameraId) {
    return fileIn(folder, cameraLabel(cameraId) + ".json");
}

std::string ccdTargetsImageFile(const char* folder) {
    return fileIn(folder, "ccd_targets.png");
}

std::string registrationTargetsImageFile(const char* folder) {
    return fileIn(folder, "registration_targets_x2.png");
}

std::string complementTargetsImageFile(const char* folder) {
    return fileIn(folder, "complement_targets_x2.png");
}

std::string panelImageFile(const char* folder) {
    return fileIn(folder, "panel_image.png");
}

std::string panelCriticalImageFile(const char* folder) {
    return fileIn(folder, "panel_critical_image.png");
}

std::string referencePanelHierarchyFile(const char* folder) {
    return fileIn(folder, "reference_panel_hierarchy.png");
}

std::string referencePanelInfoFile(const char* folder) {
    return fileIn(folder, "reference_panel_info.png");
}

std::string referenceVersionInfoFile(const char* folder) {
    return fileIn(folder, "reference_version_info.png");
}

std::string referenceWindowFile0(const char* folder) {
    return fileIn(folder, "reference_window_0.png");
}

std::string referenceWindowFile1(const char* folder) {
    return fileIn(folder, "reference_window_1.png");
}

std::string referenceWindowFile2(const char* folder) {
    return fileIn(folder, "reference_window_2.png");
}

std::string referenceWindowFile3(const char* folder) {
    return fileIn(folder, "reference_window_3.png");
}

std::string referenceWindowFile4(const char* folder) {
    return fileIn(folder, "reference_window_4.png");
}

std::string referenceWindowFile5(const char* folder) {
    return fileIn(folder, "reference_window_5.png");
}

std::string stationConfigFile(const char* folder) {
    return fileIn(folder, "StationConfig.json");
}

std::string learnSettingsFile(const char* folder) {
    return fileIn(folder, "PCBLearnSettings.json");
}

std::string onlineSettingsFile(const char* folder) {
    return fileIn(folder, "PCBOnlineSettings.json");
}

std::string referenceSettingsFile(const char* folder) {
    return fileIn(folder, "PCBReferenceSettings.json");
}

std::string defectTypeDescriptionFile(const char* folder) {
    return fileIn(folder, "defectTypeDescription.json");
}
