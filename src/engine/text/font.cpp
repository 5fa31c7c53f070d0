/*
 * Loads a font description from its YAML file and checks its icons before handing it out.
 */
#include "engine/text/font.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

std::string FileOf(const std::string& path) {
    return "fonts/" + path + ".yaml";
}

}  // namespace

bool Font::Exists(const std::string& path) {
    return Resources::Exists(FileOf(path));
}

std::unique_ptr<Font> Font::LoadFrom(const std::string& path) {
    const Node node = Resources::ReadYaml(FileOf(path));
    auto font = std::make_unique<Font>();
    Read(*font, node);
    // Shaping looks icons up by single characters and drawing dereferences their sprites, so each
    // entry needs both.
    for (const auto& [letter, sprite] : font->icons) {
        if (letter.size() != 1 || !sprite) node.At("icons").At(letter).Fail("an icon is one letter and a sprite");
    }
    return font;
}

}  // namespace engine
