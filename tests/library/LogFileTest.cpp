#include <orvalis/Tessaly.h>

#include "Machine.h"
#include "TempFolder.h"
#include "Threads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

class LogFile : public testing::Test {
    TempFolder folder;
};

TEST_F(LogFile, GetsOneStampedLinePerCall) {
    Tessaly::put("first", "hello");
    Tessaly::put("second", "a\r\nforged line");

    std::string log = readFile("DebugMessage/Orvalis.log");
    std::replace_if(
        log.begin(), log.end(), [](char c) { return c >= '0' && c <= '9'; }, '#');
    const std::string stamp = "####-##-## ##:##:##";
    EXPECT_EQ(log, stamp + " [first] hello" + lineEnd + stamp + R"( [second] a\r\nforged line)" +
                       lineEnd);
}

TEST_F(LogFile, IsNotLeftOpen) {
    Tessaly::put("tag", "makes the file");
    const std::intptr_t free_handle = firstFreeHandle();
    Tessaly::put("tag", "appends to it");
    EXPECT_EQ(firstFreeHandle(), free_handle);
}

TEST_F(LogFile, ThatCannotBeWrittenIsNoError) {
    writeFile("DebugMessage", "a file in the folder's place");
    EXPECT_NO_THROW(Tessaly::put("tag", "message"));
    EXPECT_NO_THROW(Tessaly::put("", "tag", "message"));
}

TEST_F(LogFile, LinesFromSeveralThreadsDoNotMix) {
    const std::size_t length = 20000; // Longer than any stream buffer.
    onFourThreads(
        50, [&](char name) { Tessaly::put("logs/shared.log", "t", std::string(length, name)); });

    std::ifstream log("logs/shared.log");
    int count = 0;
    for (std::string line; std::getline(log, line); ++count) {
        ASSERT_TRUE(line.substr(19) == " [t] " + std::string(length, line.back())) << count;
    }
    EXPECT_EQ(count, 200);
}

} // namespace
