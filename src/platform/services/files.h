#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The data folder is `data/` in the save folder, and has `streaming-assets/` inside it.
enum class Folder { Data, StreamingAssets };

/// Whole text files for the developer tools, by names such as "/Enemies.txt". A streaming asset that has not been
/// written yet reads as the game's own table of that name (data/Enemies.yaml).
class Files {
public:
    /// Nothing when the file is missing or unreadable.
    static std::optional<std::string> ReadAll(Folder folder, std::string_view name);
    /// Replaces the file in one step, so that it is never seen half written. A failure is logged, and leaves the old
    /// file as it was.
    static bool WriteAll(Folder folder, std::string_view name, std::string_view content);
    /// Of this run.
    static int FailedWrites();
    /// For this run, in place of the save folder's.
    static void UseDataFolder(std::filesystem::path folder);
    /// Empty while there is no data folder.
    static std::filesystem::path PathOf(Folder folder, std::string_view name);
};

}  // namespace platform
