/*
 * Checks saving and loading JSON files, and the wrapper that skips a file it has already loaded.
 * Paths are relative to a temporary folder, and failures are read back from the captured log and
 * standard output. The base fixture clears the log before a test starts; Reloading adds a
 * FileLoadState and a load counter that carry over from call to call within a test.
 */
#include "JsonFiles.h"

#include "Bytes.h"
#include "CapturedLog.h"
#include "Machine.h"
#include "Platform.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

const std::string chineseUtf8 = hex("E4 B8 AD");
const std::string chineseGb2312 = hex("D6 D0");

class JsonFiles : public testing::Test {
protected:
    JsonFiles() { takeLog(); }

    /// The save fails, and says so in the log and on standard output.
    static void expectFailedSave(const std::string& path, const json& value) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(saveJsonFile(path.c_str(), value));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "save " + path + " failed!\n");
        EXPECT_EQ(takeLog(), LogLines{"saveJsonFile: save " + path + " failed!"});
    }

private:
    TempFolder folder;
};

TEST_F(JsonFiles, SavesIndentedTextWithThePlatformsLineEnds) {
    // The 100 old bytes outnumber the new document, so a save that did not truncate would leave
    // x's at the end.
    writeFile("a/b.json", std::string(100, 'x'));
    EXPECT_TRUE(saveJsonFile(R"(a\\b.json)", {{"key", chineseUtf8}}));
    const std::string end = lineEnd;
    EXPECT_EQ(readFile("a/b.json"),
              "{" + end + R"(    "key": ")" + chineseUtf8 + '"' + end + "}" + end);
}

TEST_F(JsonFiles, ASaveMakesNoFolder) {
    expectFailedSave("missing/a.json", 1);
    EXPECT_EQ(filesUnder("."), Paths{});
}

TEST_F(JsonFiles, ASaveOntoAFullDiskFails) {
    if (onWindows) {
        GTEST_SKIP() << "Windows has no limit on file size to fill the disk with";
    }
    // 200 characters can wait in the stream's buffer until the close, while 200000 overflow it and
    // fail during the write. Both errors must reach the result.
    const FullDisk disk(100);
    expectFailedSave("fails at the close.json", std::string(200, 'x'));
    expectFailedSave("fails at the write.json", std::string(200000, 'x'));
}

TEST_F(JsonFiles, TextThatIsNotUtf8LeavesTheEarlierDocument) {
    writeFile("a.json", "earlier");
    // The text has to be built before the file is opened, as opening it for writing would already
    // have emptied it.
    EXPECT_THROW(saveJsonFile("a.json", hex("FF")), json::type_error);
    EXPECT_EQ(readFile("a.json"), "earlier");
}

TEST_F(JsonFiles, LoadsTheFirstValue) {
    json value;
    // A byte order mark before the value and text after it are both passed over. A missing file
    // returns false and leaves the value alone, but an empty one throws.
    writeFile("a.json", hex("EF BB BF") + "[1] and more");
    EXPECT_TRUE(loadJsonFile("a.json", value));
    EXPECT_FALSE(loadJsonFile("missing.json", value));
    EXPECT_EQ(value, json::array({1}));
    EXPECT_EQ(takeLog(), LogLines{"loadJsonFile: load missing.json failed!"});

    writeFile("empty.json");
    EXPECT_THROW(loadJsonFile("empty.json", value), json::parse_error);
}

TEST_F(JsonFiles, RetriesUnderTheGb2312FormOfThePath) {
    // Only the GB2312 spelling of the folder exists, so the UTF-8 path fails first and the second
    // attempt finds it.
    boost::filesystem::create_directory(chineseGb2312);
    const std::string path = chineseUtf8 + R"(\\a.json)";
    json value;
    EXPECT_TRUE(saveJsonFile(path.c_str(), 5));
    EXPECT_TRUE(loadJsonFile(path.c_str(), value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(filesUnder("."), Paths{chineseGb2312 + "/a.json"});
}

TEST_F(JsonFiles, OnlyALoadRetriesUnderAFormThatHasLostCharacters) {
    writeFile("A/a.json", "1");
    const std::string sharp_s = hex("C3 9F");
    // GB2312 has no sharp s, and D6 D0 is not UTF-8. With the lost characters dropped the path
    // would be A/a.json, where a save would overwrite another file; the 1 loaded below shows that
    // it did not.
    for (const std::string& lost : {sharp_s, chineseGb2312}) {
        expectFailedSave("A" + lost + "/a.json", 2);
    }
    json value;
    EXPECT_TRUE(loadJsonFile(("A" + hex("FF") + "/a.json").c_str(), value));
    EXPECT_EQ(value, 1);
}

class Reloading : public JsonFiles {
protected:
    /// Loads `path` with a loader that obeys the file's text, and checks the result and the log.
    void expectLoad(const std::string& path, bool result, LogLines messages) {
        const FileLoader loader = [](const char* file, void* userData) {
            ++*static_cast<int*>(userData);
            const std::string text = readFile(file);
            return text == "throw" ? throw std::runtime_error("thrown") : text == "good";
        };
        EXPECT_EQ(loadWithLastWriteTimeChecking(path.c_str(), &state, loader, &loads), result);
        EXPECT_EQ(state.loaded, result);

        messages.insert(messages.begin(), "start load " + path);
        for (std::string& message : messages) {
            message.insert(0, "loadWithLastWriteTimeChecking: ");
        }
        EXPECT_EQ(takeLog(), messages);
    }

    /// Writes a file that is dated 2021-03-04 15:06 local time and some seconds.
    static void put(const std::string& path, const std::string& text, int second) {
        std::tm time{};
        // tm_year counts from 1900 and tm_mon from 0, so 121 and 2 mean March 2021. The -1 lets
        // mktime work out daylight saving.
        time.tm_year = 121;
        time.tm_mon = 2;
        time.tm_mday = 4;
        time.tm_hour = 15;
        time.tm_min = 6;
        time.tm_sec = second;
        time.tm_isdst = -1;
        writeFile(path, text);
        boost::filesystem::last_write_time(path, std::mktime(&time));
    }

    FileLoadState state;
    int loads = 0;
};

TEST_F(Reloading, SkipsTheSamePathWithTheSameTime) {
    put("a", "good", 7);
    expectLoad("a", true, {"load success"});
    EXPECT_EQ(state.lastWriteTime, "2021-03-04 15:06:07");

    // This text would make the loader fail, so a true result proves that it was not called.
    put("a", "changed within the second", 7);
    expectLoad("a", true, {"file is alerady loaded"});
    EXPECT_EQ(loads, 1);

    put("a", "good", 8);
    expectLoad("a", true, {"load success"});
    // Paths are compared as text, so another spelling of the same file loads again.
    expectLoad("./a", true, {"load success"});
    EXPECT_EQ(loads, 3);
}

TEST_F(Reloading, AFailureKeepsTheLastSuccessOnRecordButForcesTheNextLoad) {
    put("a", "good", 7);
    put("b", "bad", 8);
    put("c", "throw", 9);
    const std::pair<const char*, LogLines> failures[] = {
        {"missing", {"warning: file is not exist"}},
        {"b", {"load failed"}},
        {"c", {"thrown", "load failed"}},
    };
    for (const auto& [path, messages] : failures) {
        // From the second round on, "a" still matches the recorded path and time, yet it loads
        // again because the failure before it cleared `loaded`.
        expectLoad("a", true, {"load success"});
        expectLoad(path, false, messages);
        EXPECT_EQ(state.filePath + " " + state.lastWriteTime, "a 2021-03-04 15:06:07");
    }
}

TEST_F(Reloading, TimesThatCannotBeHad) {
    EXPECT_THROW(fileLastWriteTime("missing"), boost::filesystem::filesystem_error);
    // The largest 64-bit time lies billions of years ahead, beyond the int that holds the year in
    // std::tm.
    EXPECT_EQ(formatLocalTime(std::numeric_limits<std::time_t>::max()), "");
}

} // namespace
