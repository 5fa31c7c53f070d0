#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Conversions and arithmetic that stop at the limits of a type instead of overflowing, and numbers to and from text.
// No text here depends on the locale.
namespace engine {

/// The nearest value that `To` can hold. Fractions are cut off towards zero; not-a-number becomes 0.
template <std::signed_integral To, class From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value) return 0;
        if (value >= static_cast<From>(Limits::max())) return Limits::max();
        if (value <= static_cast<From>(Limits::min())) return Limits::min();
    } else {
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
        if (std::cmp_less(value, Limits::min())) return Limits::min();
    }
    return static_cast<To>(value);
}

constexpr int ToInt(auto value) {
    return Saturate<int>(value);
}

constexpr int64_t ToInt64(auto value) {
    return Saturate<int64_t>(value);
}

/// The result of these three has the wider of the two operand types.
template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingAdd(A a, B b) {
    Result sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingSub(A a, B b) {
    Result difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

template <std::signed_integral A, std::signed_integral B, class Result = std::common_type_t<A, B>>
constexpr Result SaturatingMul(A a, B b) {
    Result product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Result>::max() : std::numeric_limits<Result>::min();
}

/// Exactly `decimals` decimals, halves rounded away from zero: 2.5 is "3" with none, 1.005 is "1.01" with two.
std::string FormatFixed(double value, int decimals);
std::string F0(double value);
std::string F1(double value);
std::string F2(double value);

/// At most 7 significant digits, without trailing zeros or an exponent: "1.5", "12", "0.3333333".
std::string FormatGeneral(double value);

/// Thousands grouped by commas: "1,234,567".
std::string N0(int64_t value);

/// "3,5,8"
std::string JoinInts(std::span<const int> values);

/// These read the whole text, which may have blanks around it and a sign. They give nothing for any other text, and
/// for a number that the type cannot hold.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<std::vector<int>> ParseInts(std::string_view commaSeparated);

}  // namespace engine
