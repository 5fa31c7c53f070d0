#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/node.h"
#include "platform/prefs.h"
#include "tests/support/world_test.h"

namespace engine {

/// A test with an empty world and a save folder, which can quit and start again.
class SavedRunTest : public testing::Test {
protected:
    void SetUp() override { Start(DateTime::From(2026, 1, 31, 10)); }
    void TearDown() override {
        Stop();
        std::filesystem::remove_all(folder);
    }

    /// Runs at each start, with the save open.
    virtual void Boot() {}

    void Stop() {
        if (!world) return;
        world->Quit();
        EXPECT_EQ(FaultCount(), 0) << log.Text();
        platform::Prefs::Close();
        world.reset();
    }
    void Start(DateTime now) {
        world.emplace(1, now);
        platform::Prefs::Open(folder);
        Boot();
    }
    void Restart(double secondsLater = 0) {
        const DateTime then = Clock::Now().AddSeconds(secondsLater);
        Stop();
        Start(then);
    }

    /// The calls to one service since this was last asked, each as "method arg arg".
    std::vector<std::string> TakeCalls(std::string_view service) {
        std::vector<std::string> calls;
        std::ifstream file(folder / "events.jsonl");
        for (std::string line; std::getline(file, line);) {
            const Node event = Node::FromJson(line, "events.jsonl");
            if (event.At("service").text != service) continue;
            std::string& call = calls.emplace_back(event.At("method").text);
            for (const Node& argument : event.At("args").items) call += " " + argument.text;
        }
        std::filesystem::remove(folder / "events.jsonl");
        return calls;
    }

    static std::filesystem::path NewFolder() {
        std::string name = std::filesystem::temp_directory_path() / "talvor-test-XXXXXX";
        return mkdtemp(name.data());
    }

    CapturedLog log;
    const std::filesystem::path folder = NewFolder();
    std::optional<World> world;
};

}  // namespace engine
