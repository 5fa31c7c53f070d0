#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Both lie in the save folder, as `data/` and `streaming-assets/`.
enum class Folder { Data, StreamingAssets };

/// Whole text files for the developer tools, by names such as "/Enemies.txt". A streaming asset that has not been
/// written yet reads as the game's own table of that name (data/Enemies.yaml).
class Files {
public:
    static bool Exists(Folder folder, std::string_view name);
    /// Nothing when the file is missing or unreadable.
    static std::optional<std::string> ReadAll(Folder folder, std::string_view name);
    /// Replaces the file in one step, so that it is never seen half written. A failure is logged, and leaves the old
    /// file as it was.
    static bool WriteAll(Folder folder, std::string_view name, std::string_view content);
    /// Empty while no save is open.
    static std::filesystem::path PathOf(Folder folder, std::string_view name);
};

}  // namespace platform
