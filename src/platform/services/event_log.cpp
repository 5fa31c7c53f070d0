/*
 * Builds one JSON object for each call and appends it as a line, opening and closing the file each
 * time, and sets a full file aside before the line that would overflow it.
 */
#include "platform/services/event_log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"
#include "platform/prefs.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const Argument& argument) {
    // Widened as it stands, 0.1 would be written 0.10000000149011612.
    if (const float* single = std::get_if<float>(&argument)) {
        return engine::ParseDouble(engine::FormatGeneral(*single)).value_or(0);
    }
    return std::visit([](const auto& value) { return Json(value); }, argument);
}

}  // namespace

void EventLog::Record(std::string_view service, std::string_view method, const Arguments& arguments) {
    const std::filesystem::path folder = Prefs::Folder();
    if (folder.empty()) return;

    Json event = {{"service", service}, {"method", method}, {"args", Json::array()}};
    for (const Argument& argument : arguments) event["args"].push_back(ToJson(argument));
    // Invalid UTF-8 is replaced, since `dump` would otherwise throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::filesystem::path path = folder / "events.jsonl";
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // At 4,999,950 bytes a line of 100 makes 5,000,050 and moves the file; a missing file sets
    // `error` and skips this.
    if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(path, folder / "events.1.jsonl", error);
    std::ofstream(path, std::ios::app) << line;
}

}  // namespace platform
