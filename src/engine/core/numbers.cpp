/*
 * Converts numbers to text and back by fixed rules. Fixed and general formatting share
 * RoundedDigits, which rounds on decimal digits rather than on the binary value, and FormatFixed
 * then adds the point and the sign. The parsers share one template that accepts a text only as a
 * whole, and ParseInts applies it to each piece between commas.
 */
#include "engine/core/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int kSinglePrecisionDigits = 7;

// The position of the leading digit: 1 for 5.2, 3 for 120, -1 for 0.03.
int Magnitude(double value) {
    // Zero has no logarithm and counts as one digit.
    return value == 0 ? 1 : static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
}

// The digits of a magnitude, without sign or point, rounded half up to `decimals` decimals.
std::string RoundedDigits(double magnitude, int decimals) {
    // The value is first written as short as single precision allows, so that a 1.005 held as 1.00499999 is a half.
    const int written = std::max(decimals + 2, kSinglePrecisionDigits - Magnitude(magnitude));
    // The leading 0 leaves room for a carry: 9.99 to one decimal goes from "099" to "100", which
    // is 10.0. Writing at least two decimals more than asked ensures that there is a digit to
    // round on.
    std::string digits = fmt::format("0{:.{}f}", magnitude, written);
    std::erase(digits, '.');
    // For 1.005 to two decimals the digits are "01005000" and four are kept. The next one is 5, so
    // "0100" becomes "0101".
    const size_t kept = digits.size() - written + decimals;
    bool carry = digits[kept] >= '5';
    digits.resize(kept);
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits.front() == '0' ? digits.substr(1) : digits;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    // from_chars takes no plus sign, so one is removed here. "+-5" keeps its plus and fails, where
    // removing it would let -5 through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    std::string text = RoundedDigits(std::abs(value), decimals);
    const bool isZero = text.find_first_not_of('0') == text.npos;
    if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
    // A negative value that rounds to zero loses its sign: -0.04 to one decimal is "0.0".
    return value < 0 && !isZero ? "-" + text : text;
}

std::string F0(double value) {
    return FormatFixed(value, 0);
}

std::string F1(double value) {
    return FormatFixed(value, 1);
}

std::string F2(double value) {
    return FormatFixed(value, 2);
}

std::string FormatGeneral(double value) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    const int decimals = kSinglePrecisionDigits - Magnitude(value);
    // Seven or more digits before the point leave no decimals. 123456789 is divided by 100,
    // rounded to 1234568 and given two zeros: "123456800". Returning here also keeps the trimming
    // below away from the zeros of a whole number.
    if (decimals <= 0) return F0(value / std::pow(10.0, -decimals)).append(-decimals, '0');
    std::string text = FormatFixed(value, decimals);
    text.erase(text.find_last_not_of('0') + 1);
    // 12 arrives as "12.00000" and is trimmed to "12.", so the point has to go too.
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string N0(int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Stopping short of the first digit avoids a leading comma: -123456 gives "-123,456" and not
    // "-,123,456".
    for (int comma = static_cast<int>(text.size()) - 3; comma > firstDigit; comma -= 3) text.insert(comma, 1, ',');
    return text;
}

std::string JoinInts(std::span<const int> values) {
    return fmt::format("{}", fmt::join(values, ","));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<std::vector<int>> ParseInts(std::string_view commaSeparated) {
    std::vector<int> values;
    // `<=` lets an empty last piece be read, so "3,5," and an empty text give nothing instead of a
    // shorter list. After the last piece `start` is one past the size, which ends the loop.
    for (size_t start = 0; start <= commaSeparated.size();) {
        const size_t end = std::min(commaSeparated.find(',', start), commaSeparated.size());
        const std::optional<int> value = ParseInt(commaSeparated.substr(start, end - start));
        if (!value) return std::nullopt;
        values.push_back(*value);
        start = end + 1;
    }
    return values;
}

}  // namespace engine
