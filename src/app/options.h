#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/date_time.h"

namespace talvor {

/// What was wrong with the command line or with a driver command, in words for whoever typed it.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a run of the game starts.
struct Options {
    enum class Program { Game, Driver };

    std::string saveDir;  ///< Empty: the user's own save for the game, and none at all for the driver.
    int width = 720, height = 1280;
    bool sizeGiven = false;
    std::string scene = "Editor_0";
    bool gm = false;
    bool gizmos = false;
    uint64_t seed = 1;
    engine::DateTime now = engine::DateTime::From(2026, 3, 4, 10);

    /// Gives nothing after it has answered `--help` or `--version`. Throws `UsageError`.
    static std::optional<Options> Parse(Program program, std::span<char* const> arguments);
};

}  // namespace talvor
