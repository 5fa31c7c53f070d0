/*
 * Stateless text helpers that build new strings and leave their input as it was.
 */
#include "core/text/strings.h"

#include <fmt/core.h>

namespace talvor {

std::string Replace(std::string_view text, std::string_view mark, std::string_view replacement) {
    std::string result;
    // An empty mark would be found at 0 forever, so it is ruled out first. The view moves past
    // each match, so a replacement that contains the mark is not searched again.
    for (size_t at; !mark.empty() && (at = text.find(mark)) != text.npos; text.remove_prefix(at + mark.size()))
        result.append(text.substr(0, at)).append(replacement);
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes "a,,b" three pieces and an empty text one empty piece.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::string StripTags(std::string_view text) {
    std::string result;
    // Searching from npos finds nothing, so the loop also ends when no opening bracket is left. An
    // unclosed one stays, with all that follows it.
    for (size_t close; (close = text.find('>', text.find('<'))) != text.npos; text.remove_prefix(close + 1))
        result.append(text.substr(0, text.find('<')));
    return result.append(text);
}

std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace talvor
