/*
 * Turns each type into an int, float or text entry of `Prefs` and back. The readers receive the
 * default in `value` and either pass it on as the fallback of `Prefs` or, for types kept as parsed
 * text, go through `ReadText`, which assigns only after a successful parse and reports a failed
 * one as damaged.
 */
#include "platform/saved.h"

namespace platform::saved {
namespace {

// An empty text counts as missing.
template <class T, class Parser>
void ReadText(std::string_view key, T& value, Parser parse, std::string_view expected) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return;
    if (std::optional<T> parsed = parse(text))
        value = std::move(*parsed);
    else
        Prefs::ReportDamaged(key, expected);
}

std::optional<engine::DateTime> ParsePacked(std::string_view text) {
    const std::optional<int64_t> ticks = engine::ParseInt64(text);
    // Limits the ticks to 0 through `kMaxTicks`; "-1" parses as a number but gives nothing, so
    // `ReadText` reports it.
    if (!ticks || *ticks < 0 || *ticks > engine::DateTime::kMaxTicks) return std::nullopt;
    return engine::DateTime{*ticks};
}

}  // namespace

void Read(std::string_view key, bool& value) {
    // The default goes in as 1 or 0 and comes back unchanged when the key is missing. A stored 2
    // reads as true, -1 as false.
    value = Prefs::GetInt(key, value) > 0;
}

void Read(std::string_view key, int& value) {
    value = Prefs::GetInt(key, value);
}

void Read(std::string_view key, float& value) {
    value = Prefs::GetFloat(key, value);
}

void Read(std::string_view key, int64_t& value) {
    ReadText(key, value, engine::ParseInt64, "expected a decimal number");
}

void Read(std::string_view key, std::string& value) {
    value = Prefs::GetString(key, value);
}

void Read(std::string_view key, engine::DateTime& value) {
    ReadText(key, value, ParsePacked, "expected a point in time");
}

void Read(std::string_view key, std::vector<int>& value) {
    ReadText(key, value, engine::ParseInts, "expected a list of integers");
}

void Write(std::string_view key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

void Write(std::string_view key, int value) {
    Prefs::SetInt(key, value);
}

void Write(std::string_view key, float value) {
    Prefs::SetFloat(key, value);
}

void Write(std::string_view key, int64_t value) {
    Prefs::SetString(key, std::to_string(value));
}

void Write(std::string_view key, const std::string& value) {
    Prefs::SetString(key, value);
}

void Write(std::string_view key, engine::DateTime value) {
    Write(key, value.ticks);
}

void Write(std::string_view key, const std::vector<int>& value) {
    // A list whose joined text is empty reads back as a missing key.
    Prefs::SetString(key, engine::JoinInts(value));
}

}  // namespace platform::saved
