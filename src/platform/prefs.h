#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Why the save cannot be opened or written, in words for the player.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The preferences store: ints, floats and texts by key, kept in `save.db`. Reads come from memory, and the writes of
/// one frame reach the file together or not at all. While no save is open the values last for the run only.
/// Game code declares its values with `Saved` (saved.h) rather than calling this directly.
class Prefs {
public:
    /// Throws `SaveError` when the folder cannot be used, also when another game is using it.
    static void Open(const std::string& folder);
    /// Ends a frame: hands its writes to the writing thread as one transaction.
    static void Commit();
    /// Commits and waits for the file. False when the write failed; it is tried again later.
    static bool Flush();
    /// Flushes and lets go of the folder. False when the last changes could not be written.
    static bool Close();
    /// Drops the writes since the last commit, and closes.
    static void Abandon();
    /// The folder of the open save, or an empty text.
    static std::string Folder();

    /// A missing value gives the fallback. So does one of another kind, which is reported as damaged.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Logs, once, that the value under the key cannot be used. Before the first such value of a run is replaced, the
    /// save is copied to `save.damaged-N.db`.
    static void ReportDamaged(std::string_view key, std::string_view reason);
};

}  // namespace platform
