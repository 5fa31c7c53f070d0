/*
 * Fetches a table's JSON text through the resource index without parsing it, so malformed text
 * shows only in Parse.
 */
#include "engine/assets/text_asset.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"

namespace engine {
namespace {
std::string FileOf(const std::string& path) {
    return "data/" + path + ".json";
}
}  // namespace

bool TextAsset::Exists(const std::string& path) {
    return Resources::Exists(FileOf(path));
}

// The name takes the index's spelling, so messages show the file's own case whatever the path
// used.
std::unique_ptr<TextAsset> TextAsset::LoadFrom(const std::string& path) {
    return std::make_unique<TextAsset>(TextAsset{Resources::Spelling(FileOf(path)), Resources::Read(FileOf(path))});
}

void TextAsset::Reject(int id, std::string_view problem) const {
    throw DataError(fmt::format("{}: the record with id {} {}", name, id, problem));
}

}  // namespace engine
