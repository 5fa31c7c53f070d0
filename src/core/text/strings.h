#pragma once

#include <string>
#include <string_view>
#include <vector>

// For the marks in the language table's texts.
namespace talvor {

/// The text with every `mark` replaced.
std::string Replace(std::string_view text, std::string_view mark, std::string_view replacement);

/// The pieces between separators, empty ones too; there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The text without anything between "<" and ">".
std::string StripTags(std::string_view text);

/// "04:59"; the minutes do not stop at 59.
std::string MinutesAndSeconds(int seconds);

}  // namespace talvor
