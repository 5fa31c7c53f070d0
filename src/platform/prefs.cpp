/*
 * Keeps the saved values in memory and passes changes to a writer in batches. Reads search the
 * values of the open save, or a run-only set when none is open. The setters and DeleteKey go
 * through Change, which updates memory at once and notes the change as uncommitted. Commit submits
 * those notes, Flush also waits for them, and Close flushes before it releases the save. Keys with
 * unusable values are remembered, so that replacing one first requests a copy of the save.
 */
#include "platform/prefs.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "platform/save_writer.h"

namespace platform {
namespace {

struct Contents {
    SaveValues values;
    SaveChanges uncommitted;
    std::set<std::string, std::less<>> damaged;
    bool copiedAside = false;
};

// Members are built in this order and destroyed in reverse: file has to precede contents, which is
// read from it, and writer, which refers to it.
struct OpenSave {
    explicit OpenSave(const std::string& path) : folder(path), file(path), contents{file.ReadAll()} {}

    std::string folder;
    SaveFile file;
    Contents contents;
    SaveWriter writer{file};
};

// An open save does not belong to a run: it may be opened before the run starts and closed after it ends.
std::unique_ptr<OpenSave> save;
Contents unsaved;
RUN_STATICS(unsaved);

Contents& Current() {
    return save ? save->contents : unsaved;
}

const SaveValue* Find(std::string_view key) {
    const SaveValues& values = Current().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void KeepCopyOfDamage(Contents& contents) {
    // The flag stays set after the batch is handed over, so one opened save requests at most one
    // copy.
    if (!std::exchange(contents.copiedAside, true)) contents.uncommitted.copyAside = true;
}

void Change(std::string_view name, std::optional<SaveValue> value) {
    const SaveValue* old = Find(name);
    // Setting an equal value or deleting an absent key queues nothing. The kind counts too: the
    // number 5 and the text "5" differ.
    if (old ? value == *old : !value) return;

    Contents& contents = Current();
    const std::string key(name);
    // A replaced value is no longer damaged, so a later bad value under this key is reported
    // again.
    if (contents.damaged.erase(key)) KeepCopyOfDamage(contents);
    if (value)
        contents.values[key] = *value;
    else
        contents.values.erase(key);
    // An empty optional is queued as a deletion. This comes last because it moves the value away.
    contents.uncommitted.values[key] = std::move(value);
}

void ReportFailedWrite() {
    if (const std::string error = save->writer.TakeError(); !error.empty())
        engine::LogError("The game could not be saved and will try again: {}", error);
}

}  // namespace

void Prefs::Open(const std::string& folder) {
    Close();
    save = std::make_unique<OpenSave>(folder);
}

void Prefs::Commit() {
    if (!save) return;
    if (SaveChanges& changes = save->contents.uncommitted; !changes.Empty())
        save->writer.Submit(std::exchange(changes, {}));
    // Runs even when nothing was submitted, so the failure of an earlier batch is still logged.
    ReportFailedWrite();
}

bool Prefs::Flush() {
    if (!save) return true;
    Commit();
    const bool written = save->writer.Flush();
    ReportFailedWrite();
    return written;
}

bool Prefs::Close() {
    const bool written = Flush();
    // The folder can be read here, since Flush returns true when no save is open.
    if (!written) engine::LogError("The latest progress could not be saved in {}", save->folder);
    save.reset();
    return written;
}

void Prefs::Abandon() {
    // Batches that Commit has already submitted are kept, and Close still waits for them.
    Current().uncommitted = {};
    Close();
}

std::string Prefs::Folder() {
    return save ? save->folder : std::string();
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const SaveValue* value = Find(key);
    if (!value) return fallback;
    // A number outside the int range, such as 3000000000, is reported rather than cut down.
    if (const auto* number = std::get_if<int64_t>(value); number && std::in_range<int>(*number)) return int(*number);
    ReportDamaged(key, "expected a 32-bit integer");
    return fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const SaveValue* value = Find(key);
    if (!value) return fallback;
    if (const auto* real = std::get_if<double>(value); real && std::isfinite(float(*real))) return float(*real);
    if (const auto* integer = std::get_if<int64_t>(value)) return float(*integer);
    ReportDamaged(key, "expected a number");
    return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    if (const SaveValue* value = Find(key)) {
        if (const auto* text = std::get_if<std::string>(value)) return *text;
        // A whole number is accepted as text, 12 as "12"; a fractional kind is reported as
        // damaged.
        if (const auto* integer = std::get_if<int64_t>(value)) return std::to_string(*integer);
        ReportDamaged(key, "expected a text");
    }
    return std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void Prefs::SetInt(std::string_view key, int value) {
    Change(key, int64_t{value});
}

void Prefs::SetFloat(std::string_view key, float value) {
    Change(key, double{value});
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Change(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
    Change(key, std::nullopt);
}

void Prefs::DeleteAll() {
    Contents& contents = Current();
    if (!std::exchange(contents.damaged, {}).empty()) KeepCopyOfDamage(contents);
    contents.values.clear();
    // Appended to the queued changes rather than replacing them, so a copy requested just above
    // stays in the same batch.
    contents.uncommitted.Append({.eraseAll = true});
}

void Prefs::ReportDamaged(std::string_view key, std::string_view reason) {
    Contents& contents = Current();
    // A key already in the set was logged before, so repeated reads of a bad value stay quiet.
    if (!contents.damaged.emplace(key).second) return;
    engine::LogError("The saved value {} is damaged: {}", key, reason);
    // A list that is restored entry by entry may have been rewritten before its bad entry is met.
    if (contents.uncommitted.values.contains(std::string(key))) KeepCopyOfDamage(contents);
}

}  // namespace platform
