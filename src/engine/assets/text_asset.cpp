#include "engine/assets/text_asset.h"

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

std::unique_ptr<TextAsset> TextAsset::LoadFrom(const std::string& path) {
    return std::make_unique<TextAsset>(TextAsset{Resources::Spelling(FileOf(path)), Resources::Read(FileOf(path))});
}

}  // namespace engine
