#pragma once

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

/// Collects the log while it exists.
class CapturedLog {
public:
    CapturedLog() : previous_(RedirectLog([this](LogLevel, std::string_view line) { (text_ += line) += '\n'; })) {}
    ~CapturedLog() { RedirectLog(previous_); }

    const std::string& Text() const { return text_; }
    bool Has(std::string_view part) const { return text_.find(part) != std::string::npos; }

private:
    std::string text_;
    LogSink previous_;
};

/// A test with an empty world of its own. Any fault that it does not expect fails it.
class WorldTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(FaultCount(), expectedFaults) << log.Text(); }

    /// A template from YAML text.
    static Asset<Template> Define(std::string yaml, std::string path = "") {
        static int count = 0;
        if (path.empty()) path = "Test/Inline" + std::to_string(++count);
        Resources::Provide("templates/" + path + ".yaml", std::move(yaml));
        return Load<Template>(path);
    }
    void RunFrames(int count) {
        while (count-- > 0) world.RunFrame();
    }

    CapturedLog log;
    World world;
    int expectedFaults = 0;
};

}  // namespace engine
