/*
 * Tests the number helpers: conversion and arithmetic that stop at the limits of their type,
 * formatting, and parsing that refuses doubtful text. Out-of-range values saturate when converted
 * but are rejected when parsed.
 */
#include "engine/core/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(Numbers, ConversionsTruncateAndSaturate) {
    EXPECT_EQ(ToInt(-2.9f), -2);
    // This is 2^31, one more than an int can hold.
    EXPECT_EQ(ToInt(2147483648.0f), INT_MAX);
    EXPECT_EQ(ToInt(-1e30), INT_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(int64_t{1} << 40), INT_MAX);
    EXPECT_EQ(ToInt64(1e19f), INT64_MAX);
}

TEST(Numbers, ArithmeticStopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    // The limit follows the type of the first argument, so the 64-bit sum goes past INT_MAX.
    EXPECT_EQ(SaturatingAdd(int64_t{INT_MAX}, 1), 2147483648);
    EXPECT_EQ(SaturatingSub(INT_MIN, 1), INT_MIN);
    // The true result, 2^31, does not fit.
    EXPECT_EQ(SaturatingSub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingMul(-100000, 100000), INT_MIN);
    EXPECT_EQ(SaturatingMul(-100000, -100000), INT_MAX);
}

// Halves round away from zero, and a value that rounds to zero loses its minus sign. Rounding goes
// by the short decimal form: 1.005f is slightly below 1.005 in binary, yet gives 1.01.
// FormatGeneral keeps seven significant digits and writes no exponent, so 123456789 becomes
// 123456800.
TEST(Numbers, Texts) {
    const std::pair<std::string, const char*> cases[] = {
        {F0(2.5f), "3"},
        {F0(-2.5f), "-3"},
        {F0(-0.2f), "0"},
        {F0(999.5f), "1000"},
        {F0(16777216.0f), "16777216"},
        {F0(0.145f * 100), "15"},
        {F1(0.25f), "0.3"},
        {F2(1.005f), "1.01"},
        {F2(5), "5.00"},
        {F2(0.004), "0.00"},
        {FormatGeneral(0), "0"},
        {FormatGeneral(100), "100"},
        {FormatGeneral(0.1f), "0.1"},
        {FormatGeneral(-1.0f / 3), "-0.3333333"},
        {FormatGeneral(0.15f * 100), "15"},
        {FormatGeneral(0.00001f), "0.00001"},
        {FormatGeneral(1234567.0f), "1234567"},
        {FormatGeneral(123456789.0), "123456800"},
        {FormatGeneral(9.9999999), "10"},
        {N0(999), "999"},
        {N0(-100000), "-100,000"},
        {N0(1234567), "1,234,567"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Spaces around a number and one sign are accepted. A single bad or empty item makes ParseInts
// refuse the whole list.
TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt64("-99999999999"), -99999999999);
    EXPECT_EQ(ParseFloat("1.5e2"), 150.0f);
    EXPECT_EQ(ParseInts("3, 5,-8"), (std::vector{3, 5, -8}));
    for (const char* bad : {"", " ", "12a", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    for (const char* bad : {"", "1,", "1,,2", "1,x"}) EXPECT_FALSE(ParseInts(bad)) << bad;
}

}  // namespace
}  // namespace engine
