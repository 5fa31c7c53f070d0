#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using Argument = std::variant<bool, int, int64_t, float, double, std::string>;
using Arguments = std::vector<Argument>;

/// What the game would have told the outside world: `events.jsonl` in the save folder, one line
/// {"service","method","args"} for each call. A full file becomes `events.1.jsonl`, replacing the one before it.
/// Nothing is kept while no save is open, and a line that cannot be written is dropped.
class EventLog {
public:
    static constexpr uintmax_t kMaxBytes = 5'000'000;

    static void Record(std::string_view service, std::string_view method, const Arguments& arguments = {});
};

}  // namespace platform
