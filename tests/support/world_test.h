#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

/// Collects the log while it exists. It keeps the lines in blocks of its own, so that a run of many hours, whose log
/// reaches megabytes, never copies all of it at once in the middle of a frame.
class CapturedLog {
public:
    CapturedLog() : previous_(RedirectLog([this](LogLevel, std::string_view line) { Add(line); })) {}
    ~CapturedLog() { RedirectLog(previous_); }

    /// All of it, joined.
    std::string Text() const {
        std::string text;
        text.reserve(Size());
        for (const std::string& block : blocks_) text += block;
        return text;
    }
    size_t Size() const {
        size_t size = 0;
        for (const std::string& block : blocks_) size += block.size();
        return size;
    }
    /// The heap that the blocks take.
    size_t Held() const {
        size_t held = 0;
        for (const std::string& block : blocks_) held += block.capacity() + 1;
        return held;
    }
    bool Has(std::string_view part) const {
        for (size_t i = 0; i < blocks_.size(); ++i) {
            if (blocks_[i].find(part) != std::string::npos) return true;
            // Where it would cross into the next block.
            if (i + 1 == blocks_.size() || part.size() < 2) continue;
            const size_t reach = part.size() - 1;
            const std::string seam = blocks_[i].substr(blocks_[i].size() - std::min(reach, blocks_[i].size())) +
                                     blocks_[i + 1].substr(0, reach);
            if (seam.find(part) != std::string::npos) return true;
        }
        return false;
    }

private:
    /// Under the size at which the allocator maps memory of its own, so that the blocks lie on the heap that a test of
    /// memory weighs.
    static constexpr size_t kBlock = 64 << 10;

    void Add(std::string_view line) {
        if (blocks_.empty() || blocks_.back().size() + line.size() + 1 > kBlock) blocks_.emplace_back().reserve(kBlock);
        (blocks_.back() += line) += '\n';
    }

    std::vector<std::string> blocks_;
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
