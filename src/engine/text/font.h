#pragma once

#include "engine/render/sprite.h"

namespace engine {

/// A face to write in, described in assets/fonts/: a family of installed fonts, and the letters that stand for
/// sprites in it. Characters that the family lacks come from the Noto fonts.
struct Font {
    std::string family = "Quicksand";
    std::map<std::string, Asset<Sprite>> icons;  ///< By ASCII letter.
    std::map<std::string, std::string> words;    ///< What it writes in place of these, such as the letter of an icon.
    FIELDS(family, icons, words);

    static bool Exists(const std::string& path);
    static std::unique_ptr<Font> LoadFrom(const std::string& path);
};

}  // namespace engine
