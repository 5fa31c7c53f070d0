/*
 * Reads the command line of the game or the driver into an Options that starts with the defaults,
 * each argument overwriting its field. Arguments are taken from left to right, so a repeated
 * option keeps its last value. The first mistake throws, and `--help` or `--version` stops the
 * reading, leaving later arguments unchecked.
 */
#include "app/options.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "engine/scene/template.h"

namespace talvor {
namespace {

constexpr int kMinSide = 120, kMaxSide = 8192;

constexpr const char* kCommonHelp = R"(  --save-dir DIR   where the save is kept
  --size WxH       the window's size (720x1280)
  --scene NAME     the scene to start in (Editor_0)
  --gm             developer mode, with a save of its own
  --gizmos         draws the outlines of ranges and colliders
  --help, --version
)";

constexpr const char* kDriverHelp = R"(  --seed N         the random seed (1)
  --now TIME       the wall clock (2026-03-04T10:00:00)

Reads one command a line and answers each with a line of JSON. Without --save-dir nothing is saved.
  wait SECONDS | tap X Y | tap PATH | drag X1 Y1 X2 Y2 SECONDS | key NAME | type TEXT | away SECONDS
  shot FILE.png | ui | state | push PANEL | place X Y Z | give ID COUNT LEVEL | hide PATH
)";

void ReadSize(Options& options, std::string_view text) {
    size_t cross = text.find('x');
    // Unreadable numbers become 0, which is below the smallest side and so fails the range check.
    // "720x1280" splits at index 3; without an x the whole text is the width and the height is 0.
    options.width = engine::ParseInt(text.substr(0, cross)).value_or(0);
    options.height = cross == text.npos ? 0 : engine::ParseInt(text.substr(cross + 1)).value_or(0);
    options.sizeGiven = true;
    // Both sides must lie within the limits, ends included: 120x8192 passes, 100x900 fails on its
    // smaller side.
    if (std::min(options.width, options.height) < kMinSide || std::max(options.width, options.height) > kMaxSide)
        throw UsageError(
            fmt::format("--size: '{}' is not a size such as 720x1280 ({} to {} a side)", text, kMinSide, kMaxSide));
}

}  // namespace

std::optional<Options> Options::Parse(Program program, std::span<char* const> arguments) {
    const bool driver = program == Program::Driver;
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string name = arguments[i];
        // Steps i onto the value, which the loop then passes. `name` is a copy of the option, so
        // messages still show it afterwards.
        auto value = [&]() -> std::string {
            if (++i == arguments.size()) throw UsageError(name + " needs a value");
            return arguments[i];
        };
        // Unwraps a parsed value or throws. Its argument is evaluated before its body, so value()
        // has already moved i and arguments[i] is the text that failed.
        auto require = [&](auto parsed, std::string_view what) {
            if (!parsed) throw UsageError(fmt::format("{}: '{}' is not {}", name, arguments[i], what));
            return *parsed;
        };
        if (name == "--help") {
            fmt::print("usage: {} [options]\n{}{}", driver ? "talvor-drive" : "talvor", kCommonHelp,
                       driver ? kDriverHelp : "");
            return {};
        } else if (name == "--version") {
            fmt::print("Talvor {}\n", TALVOR_VERSION);
            return {};
        } else if (name == "--save-dir") {
            options.saveDir = value();
        } else if (name == "--size") {
            ReadSize(options, value());
        } else if (name == "--scene") {
            options.scene = value();
            // Refused here, before a window or a world exists.
            if (!engine::Scene::Exists(options.scene)) throw UsageError("--scene: there is no scene " + options.scene);
        } else if (name == "--gm") {
            options.gm = true;
        } else if (name == "--gizmos") {
            options.gizmos = true;
        } else if (name == "--seed" && driver) {
            // Given to the game, this option and --now fail the driver test and end as unknown. A
            // negative seed wraps when stored in the unsigned field.
            options.seed = require(engine::ParseInt64(value()), "a whole number");
        } else if (name == "--now" && driver) {
            options.now = require(engine::DateTime::Parse(value()), "a time such as 2026-03-04T10:00:00");
        } else {
            throw UsageError("unknown option " + name + " (see --help)");
        }
    }
    return options;
}

}  // namespace talvor
