/*
 * Checks how service calls are logged, how their replies arrive and how files are kept, in a world
 * whose time the test moves by hand. A call becomes a line of JSON in the run's folder; its Reply
 * or event comes as world time passes, so the tests ask the same Reply again after RunFor.
 */
#include "platform/services/services.h"

#include "platform/services/files.h"
#include "tests/support/saved_run.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using ServicesTest = engine::SavedRunTest;

TEST_F(ServicesTest, CallsAreLinesOfJsonAndAFullLogIsRotated) {
    // The old log ends 10 bytes short of the limit, so the new line cannot fit: the x's move whole
    // to events.1.jsonl and the line begins a fresh events.jsonl.
    std::ofstream(folder / "events.jsonl") << std::string(EventLog::kMaxBytes - 10, 'x');
    services::Analytics().Call("note", {"a \"b\"\n金", 3, int64_t{1} << 40, 0.1f, true});

    std::ifstream file(folder / "events.jsonl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              R"({"service":"analytics","method":"note","args":["a \"b\"\n金",3,1099511627776,0.1,true]})"
              "\n");
    EXPECT_EQ(fs::file_size(folder / "events.1.jsonl"), EventLog::kMaxBytes - 10);
}

TEST_F(ServicesTest, AServiceAnswersLaterOrSlowlyOrNotWell) {
    const Reply prompt = services::Review().Request();
    // The condition changes after the first request, which still succeeds within a second.
    services::SetCondition(Service::review, Condition::Slow);
    const Reply slow = services::Review().Request();
    EXPECT_FALSE(prompt.Done());
    world->RunFor(1);
    EXPECT_TRUE(prompt.Succeeded());
    EXPECT_FALSE(slow.Done());
    world->RunFor(10);
    EXPECT_TRUE(slow.Succeeded());

    services::SetCondition(Service::review, Condition::Failing);
    const Reply failing = services::Review().Launch();
    world->RunFor(1);
    EXPECT_TRUE(failing.Done() && !failing.Succeeded());
    // The Launch that met a failing service left no call behind.
    EXPECT_THAT(TakeCalls("review"), ElementsAre("Request", "Request"));
}

TEST_F(ServicesTest, ConsentAnswersAfterAFrameAndItsPagesShipWithTheGame) {
    std::string answer;
    services::Consent().answered.Add([&](const std::string& text) { answer = text; });
    services::Consent().Ask();
    EXPECT_EQ(answer, "");
    world->RunFrame();
    EXPECT_EQ(answer, "1");
    EXPECT_TRUE(engine::Resources::Exists(Settings().termsUrl) && engine::Resources::Exists(Settings().privacyUrl));
}

TEST_F(ServicesTest, StreamingAssetsStartAsTheShippedTablesAndAFailedWriteKeepsTheOldFile) {
    EXPECT_EQ(Files::ReadAll(Folder::StreamingAssets, "/Levels.txt"), engine::Resources::Read("data/Levels.json"));
    EXPECT_FALSE(Files::ReadAll(Folder::Data, "/Levels.txt"));

    EXPECT_TRUE(Files::WriteAll(Folder::StreamingAssets, "/Levels.txt", "edited"));
    // A directory holding the name with .new makes the second write fail before Levels.txt is
    // touched.
    fs::create_directory(folder / "data/streaming-assets/Levels.txt.new");
    EXPECT_FALSE(Files::WriteAll(Folder::StreamingAssets, "/Levels.txt", "lost"));
    EXPECT_EQ(Files::ReadAll(Folder::StreamingAssets, "/Levels.txt"), "edited");
}

}  // namespace
}  // namespace platform
