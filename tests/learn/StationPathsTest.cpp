#include "StationPaths.h"

#include "Bytes.h"
#include "Charset.h"
#include "FolderNames.h"
#include "Machine.h"
#include "Platform.h"

#include <gtest/gtest.h>

namespace {

TEST(StationPaths, FoldersArePlainConcatenations) {
    const StationFolders folders("D:/s/", "A", "");
    EXPECT_EQ(folders.calibrationDir, "D:/s//Calibration");
    EXPECT_EQ(folders.referenceInspectDir, "D:/s//Reference/A//Inspect");
    EXPECT_EQ(folders.referenceLearnDir, "D:/s//Reference/A//Learn");
    EXPECT_EQ(folders.settingsDir, "D:/s//Settings/A/");
    EXPECT_EQ(folders.globalSettingsDir, "D:/s//GlobalSettings");
    EXPECT_EQ(folders.learnDir, "D:/s//Learn/A/");
}

TEST(StationPaths, FileNames) {
    const std::pair<std::string (*)(const char*), const char*> files[] = {
        {ccdTargetsImageFile, "ccd_targets.png"},
        {registrationTargetsImageFile, "registration_targets_x2.png"},
        {complementTargetsImageFile, "complement_targets_x2.png"},
        {panelImageFile, "panel_image.png"},
        {panelCriticalImageFile, "panel_critical_image.png"},
        {referencePanelHierarchyFile, "reference_panel_hierarchy.png"},
        {referencePanelInfoFile, "reference_panel_info.png"},
        {referenceVersionInfoFile, "reference_version_info.png"},
        {referenceWindowFile0, "reference_window_0.png"},
        {referenceWindowFile1, "reference_window_1.png"},
        {referenceWindowFile2, "reference_window_2.png"},
        {referenceWindowFile3, "reference_window_3.png"},
        {referenceWindowFile4, "reference_window_4.png"},
        {referenceWindowFile5, "reference_window_5.png"},
        {stationConfigFile, "StationConfig.json"},
        {learnSettingsFile, "PCBLearnSettings.json"},
        {onlineSettingsFile, "PCBOnlineSettings.json"},
        {referenceSettingsFile, "PCBReferenceSettings.json"},
        {defectTypeDescriptionFile, "defectTypeDescription.json"},
    };
    for (const auto& [function, name] : files) {
        EXPECT_EQ(function("D:/a"), std::string(R"(D:\\a\\)") + name);
    }
    EXPECT_EQ(ccdJsonFile(R"(//a\b/)", -2), R"(\\\\a\b\\\\ccd-2.json)");
}

TEST(StationPaths, AreUsedAsTheyStandOnlyOnWindows) {
    const std::string path = R"(\\a\b\\\c/d)";
    EXPECT_EQ(nativePath(path), onWindows ? path : "/a/b/c/d");
}

TEST(Charset, ConvertsBothWays) {
    const std::string utf8 = "a" + hex("E4 B8 AD E6 96 87");
    const std::string gb2312 = "a" + hex("D6 D0 CE C4");
    EXPECT_EQ(utf8ToGb2312(utf8.c_str()), gb2312);
    EXPECT_EQ(gb2312ToUtf8(gb2312.c_str()), utf8);
    EXPECT_EQ(utf8ToGb2312(""), "");
}

TEST(Charset, DropsWhatItCannotConvert) {
    if (onWindows) {
        GTEST_SKIP() << "Wine's stand-in code page replaces such characters instead";
    }
    const std::string emoji = hex("F0 9F 98 80");
    EXPECT_EQ(utf8ToGb2312(("a" + hex("FF") + "b" + emoji + "c" + hex("E4")).c_str()), "abc");
    EXPECT_EQ(gb2312ToUtf8(("a" + hex("FF") + "b").c_str()), "ab");
    EXPECT_FALSE(isSafeFolderName("." + emoji + "."));
}

TEST(FolderNames, MayHoldAnythingThatDoesNotClimb) {
    const std::string safe[] = {"",    ".",   "a/b\\c",           "/a",           "..a",
                                "a..", ". .", "v1.2 'x' $(y); &", hex("E4 B8 AD")};
    for (const std::string& name : safe) {
        EXPECT_TRUE(isSafeFolderName(name)) << name;
    }
    const std::string unsafe[] = {"..",
                                  "...",
                                  ".. .",
                                  "../a",
                                  "a/..",
                                  "a\\..\\b",
                                  "a" + zeros(1),
                                  "." + hex("FF") + ".",
                                  "a" + hex("E4") + "/." + hex("FF") + "."};
    for (const std::string& name : unsafe) {
        EXPECT_FALSE(isSafeFolderName(name)) << name;
    }
}

} // namespace
