#include <orvalis/Tessaly.h>

#include "Machine.h"
#include "TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <thread>

namespace {

class LogFile : public testing::Test {
    TempFolder folder;
};

TEST_F(LogFile, GetsOneStampedLinePerCall) {
    Tessaly::put("first", "hello");
    Tessaly::put("second", "a\r\nforged line");

    const std::regex stamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    EXPECT_EQ(std::regex_replace(readFile("DebugMessage/Orvalis.log"), stamp, "TIME"),
              std::string("TIME [first] hello") + lineEnd + R"(TIME [second] a\r\nforged line)" +
                  lineEnd);
}

TEST_F(LogFile, ThatCannotBeWrittenIsNoError) {
    writeFile("DebugMessage", "a file in the folder's place");
    EXPECT_NO_THROW(Tessaly::put("tag", "message"));
    EXPECT_NO_THROW(Tessaly::put("", "tag", "message"));
}

TEST_F(LogFile, LinesFromSeveralThreadsDoNotMix) {
    const std::size_t length = 20000; // Longer than any stream buffer.
    std::vector<std::thread> threads;
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        threads.emplace_back([=] {
            for (int i = 0; i < 50; ++i) {
                Tessaly::put("logs/shared.log", "t", std::string(length, letter));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::ifstream log("logs/shared.log");
    int count = 0;
    for (std::string line; std::getline(log, line); ++count) {
        ASSERT_TRUE(line.substr(19) == " [t] " + std::string(length, line.back())) << count;
    }
    EXPECT_EQ(count, 200);
}

} // namespace
