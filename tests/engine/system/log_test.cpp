/*
 * Logs through a running engine and checks who hears the lines and how much disk space they take.
 */
#include <thread>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using LogTest = EngineTest;

TEST_F(LogTest, LinesFromOtherThreadsReachTheMainThreadAndListenersDoNotRecurse) {
    std::vector<std::string> heard;
    Log::Received().AddListener([&](const LogLine& line) {
        heard.push_back(line.message);
        Log::Info("echo");
    });
    std::thread([] { Log::Info("from afar"); }).join();
    Log::Info("from here");
    // The other thread's line, though written first, waits for this step and is heard last; the
    // echo does not come back to the listener.
    Step();
    EXPECT_THAT(heard, ::testing::ElementsAre("from here", "from afar"));
}

TEST_F(LogTest, TheFileStaysBounded) {
    // Writes 5,000,000 bytes in total, over twice the bound checked below.
    for (int i = 0; i < 500; ++i) Log::Info(std::string(10'000, 'x'));
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(DataDir())) bytes += file.file_size();
    EXPECT_GT(std::filesystem::file_size(DataDir() / "towerhaul.log"), 0u);
    EXPECT_LT(bytes, 2'200'000u);
}

}  // namespace
}  // namespace engine
