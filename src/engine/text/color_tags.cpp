/*
 * Splits a tagged string into plain text and a list of colour changes keyed by byte offset in that
 * text. The parser eats its input from the front and keeps a stack of open colours, so a closing
 * tag brings back the colour around it. Offsets in the list never decrease, which lets the lookup
 * search by halves.
 */
#include "engine/text/color_tags.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"white", "#FFFFFF"},  {"grey", "#808080"}, {"red", "#FF0000"},    {"green", "#008000"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"cyan", "#00FFFF"}, {"orange", "#FFA500"}, {"purple", "#800080"}};

std::optional<glm::vec4> ParseTagColor(std::string_view value) {
    for (const auto& [name, digits] : kNamedColors) {
        if (value == name) value = digits;
    }
    // A name has been swapped for its digits by now, so both spellings pass the same checks.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t rgba = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(value.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    if (value.size() == 7) rgba = rgba << 8 | 0xFF;
    return glm::vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

}  // namespace

std::optional<glm::vec4> UntaggedText::ColorAt(size_t offset) const {
    // The last change at or before the offset counts; among several at one offset, the latest.
    const auto next = std::ranges::upper_bound(changes, offset, {}, &ColorChange::offset);
    return next == changes.begin() ? std::nullopt : std::prev(next)->color;
}

UntaggedText ParseColorTags(std::string_view text) {
    UntaggedText result;
    std::vector<glm::vec4> open;
    while (!text.empty()) {
        const size_t tagEnd = text.starts_with(kOpen) ? text.find('>') : text.npos;
        const auto color =
            tagEnd == text.npos ? std::nullopt : ParseTagColor(text.substr(kOpen.size(), tagEnd - kOpen.size()));
        if (color) {
            open.push_back(*color);
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kClose)) {
            // A closing tag leaves the text even when nothing is open.
            if (!open.empty()) open.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            result.plain += text.front();
            text.remove_prefix(1);
            continue;
        }
        result.changes.push_back({result.plain.size(), open.empty() ? std::nullopt : std::optional(open.back())});
    }
    return result;
}

}  // namespace engine
