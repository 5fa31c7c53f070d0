/*
 * Maps a folder and a bare file name to a path, and reads or replaces whole files there. Reading
 * and writing both start from `PathOf`, so a folder chosen for the run redirects them alike.
 * Writing goes to a draft that is renamed over the old file only once it is on disk; a failure on
 * the way is counted and logged.
 */
#include "platform/services/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "platform/prefs.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path chosenFolder;
int failedWrites = 0;
RUN_STATICS(chosenFolder, failedWrites);

std::optional<fs::path> Locate(Folder folder, std::string_view name) {
    const fs::path own = Files::PathOf(folder, name);
    if (std::error_code error; fs::is_regular_file(own, error)) return own;
    if (folder != Folder::StreamingAssets) return std::nullopt;
    // "/Enemies.txt" becomes "data/Enemies.json".
    return engine::Resources::Locate("data/" + fs::path(name).stem().string() + ".json");
}

std::error_code WriteToDisk(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // `fflush` empties the buffer of the C library, `fsync` that of the system; the rename relies
    // on both.
    const bool written = file && std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Read before `fclose`, which may change `errno`.
    const std::error_code error(written ? 0 : errno, std::generic_category());
    if (file) std::fclose(file);
    return error;
}

}  // namespace

std::optional<std::string> Files::ReadAll(Folder folder, std::string_view name) {
    std::ifstream file(Locate(folder, name).value_or(fs::path()), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool Files::WriteAll(Folder folder, std::string_view name, std::string_view content) {
    const fs::path path = PathOf(folder, name);
    const fs::path draft = path.string() + ".new";
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (!error) error = WriteToDisk(draft, content);
    if (!error) fs::rename(draft, path, error);
    if (!error) return true;
    ++failedWrites;
    engine::LogError("{} could not be written: {}", name, error.message());
    // An empty path would make the draft ".new" in the working directory.
    if (!path.empty()) fs::remove(draft, error);
    return false;
}

int Files::FailedWrites() {
    return failedWrites;
}

void Files::UseDataFolder(fs::path folder) {
    chosenFolder = std::move(folder);
}

fs::path Files::PathOf(Folder folder, std::string_view name) {
    if (chosenFolder.empty() && Prefs::Folder().empty()) return {};
    const fs::path data = chosenFolder.empty() ? fs::path(Prefs::Folder()) / "data" : chosenFolder;
    // `filename` drops the leading slash of "/Enemies.txt"; joined as it stands, an absolute name
    // would replace the folder.
    return (folder == Folder::Data ? data : data / "streaming-assets") / fs::path(name).filename();
}

}  // namespace platform
