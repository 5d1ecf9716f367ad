// Text classification, number precision, literal escaping, the checked
// number conversions and the compact vector of table entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "helpers/compactvector.h"
#include "helpers/escapecharacteroutput.h"
#include "helpers/numberconversion.h"
#include "helpers/precision.h"
#include "helpers/typedetector.h"

using namespace OrvoInterpreter::Helpers;
using OrvoInterpreter::Types::VarType;

TEST(TypeDetectorTest, IsNumeric)
{
    // A number may carry one sign and needs digits on at least one side of an optional dot, so
    // "5." and ".5" both count. isWord is checked as the exact opposite for both lists.
    const std::vector<std::string> numeric = { "5", "007", "5.", ".5", "-5", "3.25", "+2.5", "-.5", "-5.", "0" };
    for (const auto& text : numeric) {
        EXPECT_TRUE(TypeDetector::isNumeric(text)) << text;
        EXPECT_FALSE(TypeDetector::isWord(text)) << text;
    }
    // Signs and dots without a digit, exponents, hexadecimal and surrounding spaces are refused.
    // The last entry gives its length explicitly, because the literal would otherwise end at the
    // NUL and become a plain "5".
    const std::vector<std::string> notNumeric = { "", ".", "..", "-", "+", "-.", "+.", "--5", "+-5", "5-", "1.2.3",
        "1e5", " 5", "5 ", "0x1F", "abc", "5a", std::string("5\0", 2) };
    for (const auto& text : notNumeric) {
        EXPECT_FALSE(TypeDetector::isNumeric(text)) << text;
        EXPECT_TRUE(TypeDetector::isWord(text)) << text;
    }
}

TEST(TypeDetectorTest, IsIntegerAdmitsDigitsOnly)
{
    // This is narrower than isNumeric: "-1" and "1." are numbers there but not integers here,
    // while leading zeros are fine in both.
    EXPECT_TRUE(TypeDetector::isInteger("0123"));
    EXPECT_FALSE(TypeDetector::isInteger(""));
    EXPECT_FALSE(TypeDetector::isInteger("-1"));
    EXPECT_FALSE(TypeDetector::isInteger("+1"));
    EXPECT_FALSE(TypeDetector::isInteger("1."));
}

TEST(TypeDetectorTest, GetType)
{
    // Digits alone make an INTEGER and every other numeric text a DOUBLE, so "-12" and "+3" are
    // DOUBLE although their values are whole. Text that is not numeric, such as "1e5", is a
    // STRING.
    const std::vector<std::pair<std::string, VarType>> cases = {
        { "12", VarType::INTEGER },
        { "1.0", VarType::DOUBLE },
        { "-12", VarType::DOUBLE },
        { "+3", VarType::DOUBLE },
        { "", VarType::STRING },
        { "abc", VarType::STRING },
        { ".", VarType::STRING },
        { "1e5", VarType::STRING },
    };
    for (const auto& [text, type] : cases) {
        EXPECT_EQ(TypeDetector::getType(text), type) << text;
    }
}

TEST(TypeDetectorTest, CharacterForms)
{
    // A single character is numeric only as a digit. A dot or a sign, which may be part of a
    // longer number, is a word when it stands alone.
    EXPECT_TRUE(TypeDetector::isNumeric('0'));
    EXPECT_TRUE(TypeDetector::isNumeric('9'));
    EXPECT_FALSE(TypeDetector::isNumeric('.'));
    EXPECT_FALSE(TypeDetector::isNumeric('-'));
    EXPECT_TRUE(TypeDetector::isInteger('7'));
    EXPECT_TRUE(TypeDetector::isWord('\0'));
    EXPECT_TRUE(TypeDetector::isWord(' '));
    EXPECT_TRUE(TypeDetector::isWord('\t'));
    EXPECT_TRUE(TypeDetector::isWord('.'));
    EXPECT_TRUE(TypeDetector::isWord('a'));
    EXPECT_FALSE(TypeDetector::isWord('5'));
    EXPECT_TRUE(TypeDetector::isChar("a"));
    EXPECT_FALSE(TypeDetector::isChar(""));
    EXPECT_FALSE(TypeDetector::isChar("ab"));
}

TEST(PrecisionTest, GetType)
{
    // A value counts as an integer when it lies within a small tolerance of a whole number:
    // 2.0000000001 is 1e-10 away and passes, 2.000000001 is about 1e-9 away and does not. Size
    // plays no part, so 1e300 is an INTEGER, but NaN and the infinities are DOUBLE.
    const std::vector<std::pair<double, VarType>> cases = {
        { 2.0, VarType::INTEGER },
        { -0.0, VarType::INTEGER },
        { 2.0000000001, VarType::INTEGER },
        { 1.9999999999, VarType::INTEGER },
        { 2.000000001, VarType::DOUBLE },
        { 1e300, VarType::INTEGER },
        { -3.0, VarType::INTEGER },
        { -0.5, VarType::DOUBLE },
        { 0.1, VarType::DOUBLE },
        { std::nan(""), VarType::DOUBLE },
        { std::numeric_limits<double>::infinity(), VarType::DOUBLE },
        { -std::numeric_limits<double>::infinity(), VarType::DOUBLE },
    };
    for (const auto& [value, type] : cases) {
        EXPECT_EQ(Precision::getType(value), type) << value;
    }
}

TEST(PrecisionTest, ExactlyTheToleranceAwayIsNotAnInteger)
{
    // 0 + 1e-9 is exactly 1e-9 away from 0 after rounding.
    EXPECT_EQ(Precision().getType(1e-9), VarType::DOUBLE);
    // The tolerance is the same on both sides of zero, and the comparison is strict: a distance of
    // 1e-9 fails, 9e-10 passes.
    EXPECT_EQ(Precision().getType(-1e-9), VarType::DOUBLE);
    EXPECT_EQ(Precision().getType(9e-10), VarType::INTEGER);
}

TEST(PrecisionTest, IsSafeInteger)
{
    // The bound is 2^53 - 1. From 2^53 on a double can no longer tell neighbours apart, as 2^53 +
    // 1 rounds to 2^53, so 2^53 itself is already out. The integer overload keeps the same bounds.
    EXPECT_TRUE(Precision::isSafeInteger(9007199254740991.0));
    EXPECT_FALSE(Precision::isSafeInteger(9007199254740992.0));
    EXPECT_TRUE(Precision::isSafeInteger(-9007199254740991.0));
    EXPECT_FALSE(Precision::isSafeInteger(-9007199254740992.0));
    EXPECT_FALSE(Precision::isSafeInteger(std::nan("")));
    EXPECT_TRUE(Precision::isSafeInteger(static_cast<std::int64_t>(9007199254740991)));
    EXPECT_FALSE(Precision::isSafeInteger(static_cast<std::int64_t>(9007199254740992)));
    EXPECT_TRUE(Precision::isSafeInteger(static_cast<std::int64_t>(-9007199254740991)));
    // A check by absolute value would overflow on this input, since 2^63 does not fit into the
    // type.
    EXPECT_FALSE(Precision::isSafeInteger(std::numeric_limits<std::int64_t>::min()));
}

TEST(EscapeCharacterOutputTest, Output)
{
    // A backslash goes in front of each double quote, single quote and backslash. The fifth case
    // has two characters, both escaped, and so becomes four.
    const std::vector<std::pair<std::string, std::string>> cases = {
        { "a\"b", "a\\\"b" },
        { "\\", "\\\\" },
        { "", "" },
        { "it's", "it\\'s" },
        { "\\\"", "\\\\\\\"" },
        { "plain", "plain" },
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(EscapeCharacterOutput::output(text), escaped) << text;
    }
    EXPECT_EQ(EscapeCharacterOutput().output('"'), "\\\"");
    EXPECT_EQ(EscapeCharacterOutput().output('a'), "a");
}

TEST(NumberConversionTest, ToInt64)
{
    constexpr auto minimum = std::numeric_limits<std::int64_t>::min();
    // The fraction is cut off toward zero, and whatever does not fit gives the minimum, including
    // NaN. C++ leaves a cast of such a double undefined, so the range has to be tested before
    // casting. A caller cannot tell a real -2^63 from a failed conversion. In the fourth case the
    // literal itself already rounds to 2^53 before the call.
    const std::vector<std::pair<double, std::int64_t>> cases = {
        { 0.0, 0 },
        { -1.9, -1 },
        { 1.9, 1 },
        { 9007199254740993.0, 9007199254740992 },
        { 9223372036854774784.0, 9223372036854774784 }, // the largest double below 2^63
        { 9223372036854775808.0, minimum }, // 2^63
        { -9223372036854775808.0, minimum }, // -2^63 itself, exactly in range
        { -9223372036854777856.0, minimum }, // the next double below -2^63
        { 1e300, minimum },
        { std::nan(""), minimum },
        { std::numeric_limits<double>::infinity(), minimum },
        { -std::numeric_limits<double>::infinity(), minimum },
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NumberConversion::toInt64(value), expected) << value;
    }
}

TEST(NumberConversionTest, ToInt32)
{
    constexpr auto minimum = std::numeric_limits<std::int32_t>::min();
    // The range applies to the value after its fraction is cut: 2147483647.9 still fits as
    // 2147483647 and -2147483648.9 as -2147483648, while 2147483648.0 and -2147483649.0 are out.
    const std::vector<std::pair<double, std::int32_t>> cases = {
        { 2147483647.9, 2147483647 },
        { 2147483648.0, minimum },
        { -2147483648.9, -2147483648 },
        { -2147483649.0, minimum },
        { -7.5, -7 },
        { std::nan(""), minimum },
        { std::numeric_limits<double>::infinity(), minimum },
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NumberConversion::toInt32(value), expected) << value;
    }
    EXPECT_EQ(NumberConversion::toInt32(5), 5);
    EXPECT_EQ(NumberConversion::toInt32(-5LL), -5);
    EXPECT_EQ(NumberConversion::toInt32(static_cast<long>(std::numeric_limits<std::int32_t>::max())),
        std::numeric_limits<std::int32_t>::max());
    // Integer arguments must not wrap. The low 32 bits of 2^40 are zero, so plain narrowing would
    // give 0 here, and -1 for the largest size_t below.
    EXPECT_EQ(NumberConversion::toInt32(1LL << 40), minimum);
    EXPECT_EQ(NumberConversion::toInt32(-(1LL << 40)), minimum);
    EXPECT_EQ(NumberConversion::toInt32(std::numeric_limits<std::size_t>::max()), minimum);
}

// Elements that own memory, so that a move that loses one or a destruction
// that misses one shows as a wrong value or a leak under the sanitizers.
TEST(CompactVectorTest, KeepsItsElementsThroughGrowthAndShrinking)
{
    // The same steps are applied to a std::vector, which serves as the expected result.
    CompactVector<std::string> items;
    std::vector<std::string> model;
    for (int step = 0; step < 300; ++step) {
        // Forty letters exceed the small-string buffer of the common standard libraries, so each
        // item owns heap memory. The step number at the end makes every item distinct.
        std::string item = std::string(40, 'a' + step % 26) + std::to_string(step);
        // The order of the tests decides where several fit: step 149 matches both the halving and
        // the growing branch and halves. The first removal comes at step 6, after six insertions,
        // so the vector is not empty then.
        if (step % 7 == 6) {
            items.pop_back();
            model.pop_back();
        } else if (step % 50 == 49) {
            // At step 49 this cuts 37 items to 18, so 19 strings must be destroyed at once.
            items.resize(items.size() / 2);
            model.resize(model.size() / 2);
        } else if (step % 30 == 29) {
            // The three new elements must be empty strings, as they are in the model.
            items.resize(items.size() + 3);
            model.resize(model.size() + 3);
        } else {
            items.emplace_back(item);
            model.push_back(item);
        }
        ASSERT_EQ(items.size(), model.size());
        ASSERT_GE(items.capacity(), items.size());
    }
    EXPECT_TRUE(std::equal(items.begin(), items.end(), model.begin(), model.end()));
    // Asking for more than the present capacity forces new storage, and the elements must arrive
    // there unchanged and in order.
    items.reserve(items.capacity() + 100);
    EXPECT_TRUE(std::equal(items.begin(), items.end(), model.begin(), model.end()));
    EXPECT_EQ(items.back(), model.back());
}
