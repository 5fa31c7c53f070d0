#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// A text with its colour tags taken out. Tags nest and read `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or, for the
/// plainest colours, `<color=red>`, up to `</color>`. Anything else in angle brackets is text.
struct UntaggedText {
    struct ColorChange {
        size_t offset = 0;
        std::optional<glm::vec4> color;  ///< Empty: back to the text's own colour.
    };

    std::string plain;
    std::vector<ColorChange> changes;

    std::optional<glm::vec4> ColorAt(size_t offset) const;
};

UntaggedText ParseColorTags(std::string_view text);

}  // namespace engine
