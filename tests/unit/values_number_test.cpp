// Numbers: the number text, conversions, arithmetic, comparisons and the
// bitwise operations on 64-bit integers.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "values_fixture.h"

namespace ValuesTesting {
namespace {

using Variables::DoubleVariable;

struct NumberTextCase {
    double value;
    const char* text;
};

class NumberText : public ::testing::TestWithParam<NumberTextCase> {};

// Both outputs must be identical, so inf and nan appear in JSON in the same form as in plain text.
TEST_P(NumberText, PrintsAsSpecified)
{
    const auto passable = std::make_shared<Passable>();
    DoubleVariable number(passable, GetParam().value);
    EXPECT_EQ(number.toString(), GetParam().text);
    EXPECT_EQ(number.toJSON(), GetParam().text);
}

// The fraction is cut and not rounded, to eight characters with sign and point counted:
// 3.14159265358979 gives 3.141592, and -1.0 / 3 loses one more digit to its sign. A cut that would
// end at the point drops it, so 12345678.9 gives 12345678. When the point lies further right, as
// in 123456789.5, the text stays whole. The pair 0.999999999 and 2.000000001 sits on either side
// of the 1e-9 limit: the first prints as 1, the second is cut to 2.000000.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberText,
    ::testing::Values(
        NumberTextCase{42, "42"}, NumberTextCase{-5, "-5"}, NumberTextCase{1e11, "100000000000"},
        NumberTextCase{2.5, "2.5"}, NumberTextCase{0.1 + 0.2, "0.3"}, NumberTextCase{1.0 / 3, "0.333333"},
        NumberTextCase{-1.0 / 3, "-0.33333"}, NumberTextCase{3.14159265358979, "3.141592"},
        NumberTextCase{100000.25, "100000.2"}, NumberTextCase{12345678.9, "12345678"},
        NumberTextCase{123456789.5, "123456789.5"}, NumberTextCase{0.000123, "0.000123"},
        NumberTextCase{0.00001, "1e-05"}, NumberTextCase{1.5e-9, "1.5e-09"},
        NumberTextCase{1.23456789e-7, "1.23456789e-07"}, NumberTextCase{1000000000000000.5, "1e+15"},
        // The cut shortens only the fraction: digits before the point and the exponent stay.
        NumberTextCase{-1234567.5, "-1234567"}, NumberTextCase{123456789012345.6, "123456789012346"},
        NumberTextCase{1234567890123456.5, "1.23456789012346e+15"}, NumberTextCase{-1.2345e-8, "-1.2345e-08"},
        // Within 1e-9 of an integer: the nearest integer, never cut.
        NumberTextCase{2.9999999999, "3"}, NumberTextCase{2.0000000001, "2"}, NumberTextCase{0.999999999, "1"},
        NumberTextCase{(0.1 + 0.7) * 10, "8"}, NumberTextCase{-0.0, "0"}, NumberTextCase{1e-10, "0"},
        NumberTextCase{-1e-10, "0"}, NumberTextCase{2.000000001, "2.000000"},
        NumberTextCase{123456789012.0, "123456789012"}, NumberTextCase{1e15, "1000000000000000"},
        // Integral values beyond the 64-bit range print their exact digits.
        NumberTextCase{-9223372036854775808.0, "-9223372036854775808"},
        NumberTextCase{9223372036854775808.0, "9223372036854775808"},
        NumberTextCase{1e20, "100000000000000000000"}, NumberTextCase{-1e20, "-100000000000000000000"},
        NumberTextCase{1180591620717411303424.0, "1180591620717411303424"},
        NumberTextCase{std::numeric_limits<double>::infinity(), "inf"},
        NumberTextCase{-std::numeric_limits<double>::infinity(), "-inf"},
        NumberTextCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
        NumberTextCase{-std::numeric_limits<double>::quiet_NaN(), "-nan"}));

using NumberTest = ValuesTest;

// Nothing here may record an error.
TEST_F(NumberTest, DivisionByZeroAndInvalidOperationsAreOrdinaryResults)
{
    EXPECT_EQ(number(1)->div(number(0), noToken)->toString(), "inf");
    EXPECT_EQ(number(-5)->div(number(0), noToken)->toString(), "-inf");
    const auto nan = number(0)->div(number(0), noToken);
    // The sign is part of the expected text: 0 / 0 must print as -nan, while the positive NaN in
    // the table above prints as nan.
    EXPECT_EQ(nan->toString(), "-nan");
    // A NaN counts as true because it is not equal to zero. The next lines follow the usual
    // floating-point rule that a NaN is unequal even to itself and that ordering comparisons with
    // it are false.
    EXPECT_TRUE(nan->toBool());
    EXPECT_EQ(nan->ifEqual(nan, noToken)->toDouble(), 0);
    EXPECT_EQ(nan->ifNotEqual(nan, noToken)->toDouble(), 1);
    EXPECT_EQ(nan->ifUnder(number(1), noToken)->toDouble(), 0);
    EXPECT_EQ(nan->ifOverOrEqual(number(1), noToken)->toDouble(), 0);
    EXPECT_TRUE(std::isnan(number(3)->mod(number(0), noToken)->toDouble()));
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(NumberTest, ArithmeticTable)
{
    struct Case {
        double left;
        const char* operation;
        double right;
        double result;
    };
    // The remainder takes the sign of the left operand, so 7 mod -3 is 1 and -7 mod 3 is -1.
    // Bitwise operands lose their fraction first: 6.9 and 3 becomes 6 & 3, which is 2. Shift
    // counts wrap at 64: a count of 64 acts as 0, -1 acts as 63 and 70 acts as 6. A right shift
    // keeps the sign, so -1 stays -1.
    const Case cases[] = {
        {7, "mod", -3, 1},    {-7, "mod", 3, -1},     {5.5, "mod", 2, 1.5}, {2, "pow", 10, 1024},
        {6, "mul", 7, 42},    {1, "div", 4, 0.25},    {2, "add", 3, 5},     {2, "sub", 3, -1},
        {6.9, "and", 3, 2},   {5, "or", 2, 7},        {6, "xor", 3, 5},     {1, "shl", 64, 1},
        {-8, "shr", 1, -4},   {1, "shl", 63, -9223372036854775808.0},     {1, "shl", -1, -9223372036854775808.0},
        {-1, "shr", 70, -1},  {3, "shl", 2, 12},
    };
    for (const auto& c : cases) {
        const auto left = number(c.left);
        const auto right = number(c.right);
        const std::string operation = c.operation;
        VariablePointer result;
        if (operation == "mod") result = left->mod(right, noToken);
        if (operation == "pow") result = left->pow(right, noToken);
        if (operation == "mul") result = left->mul(right, noToken);
        if (operation == "div") result = left->div(right, noToken);
        if (operation == "add") result = left->add(right, noToken);
        if (operation == "sub") result = left->sub(right, noToken);
        if (operation == "and") result = left->bitwiseAnd(right, noToken);
        if (operation == "or") result = left->bitwiseOr(right, noToken);
        if (operation == "xor") result = left->bitwiseXOR(right, noToken);
        if (operation == "shl") result = left->leftShift(right, noToken);
        if (operation == "shr") result = left->rightShift(right, noToken);
        // A misspelt operation name matches none of the branches and leaves the result null, so
        // this stops the test before the pointer is used.
        ASSERT_TRUE(result) << c.left << ' ' << operation << ' ' << c.right;
        EXPECT_EQ(result->toDouble(), c.result) << c.left << ' ' << operation << ' ' << c.right;
        EXPECT_EQ(result->getName(), "");
        // The result must be a separate object. If an operation returned its receiver, a later
        // change to the result would also change the operand.
        EXPECT_NE(result, left);
        EXPECT_EQ(left->toDouble(), c.left) << "the receiver must stay unchanged";
    }
    EXPECT_EQ(number(5)->bitwiseComplement(noToken)->toDouble(), -6);
    // The fraction goes before the bits are flipped: 2.7 becomes 2, and the complement of 2 is -3.
    EXPECT_EQ(number(2.7)->bitwiseComplement(noToken)->toDouble(), -3);
    EXPECT_EQ(errorCount(), 0);
}

// The remainder of whole numbers is worked out without fmod; every other pair
// goes to fmod. Both must agree to the bit, the sign of a zero included.
TEST(NumberRemainder, AgreesWithFmodToTheBit)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // This is 2 to the power 53, up to which every whole number has an exact double. The cases lie
    // just below it, on it and beyond it, on both sides of the division.
    const double big = 9007199254740992.0;
    const double cases[][2] = {
        {7, 3}, {6, 3}, {0, 5}, {-0.0, 5}, {-7, 3}, {-6, 3}, {7, -3}, {6, -3}, {7, 0}, {0, 0},
        {7.5, 2}, {7, 2.5}, {big - 1, 3}, {big, 3}, {big * 4, 7}, {1e300, 7}, {5, big + 2},
        {infinity, 3}, {3, infinity}, {nan, 3}, {3, nan}, {123456789, 1000000007}, {1, -big + 1},
    };
    for (const auto& pair : cases) {
        const double expected = std::fmod(pair[0], pair[1]);
        const double got = DoubleVariable::remainderOf(pair[0], pair[1]);
        // A NaN result only has to be a NaN, so its sign and payload are left open. The other
        // results are compared as bits, because == treats 0.0 and -0.0 as equal and would miss a
        // wrong sign in a case such as -6 % 3, which gives -0.0.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got)) << pair[0] << " % " << pair[1];
            continue;
        }
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << pair[0] << " % " << pair[1];
    }
}

// Which NaN an operation on two NaNs keeps is the left one's, whatever order
// the compiler gave the operands; a single NaN operand is kept as it is.
TEST(NumberNaN, AnOperationKeepsTheLeftNaN)
{
    const double positive = std::numeric_limits<double>::quiet_NaN();
    // Negation flips only the sign bit, so the sign of a result tells which of the two NaNs was
    // kept.
    const double negative = -positive;
    using Arithmetic = DoubleVariable::Arithmetic;
    for (const Arithmetic operation : {Arithmetic::Add, Arithmetic::Sub, Arithmetic::Mul, Arithmetic::Div,
                                       Arithmetic::Mod}) {
        EXPECT_FALSE(std::signbit(DoubleVariable::combine(operation, positive, negative)));
        EXPECT_TRUE(std::signbit(DoubleVariable::combine(operation, negative, positive)));
        EXPECT_TRUE(std::signbit(DoubleVariable::combine(operation, 2.0, negative)));
        EXPECT_FALSE(std::signbit(DoubleVariable::combine(operation, positive, 2.0)));
    }
}

// The text "abc" counts as 0 in a sum and records nothing, which leaves 5. The text "2.9" becomes
// 2 for the bitwise operation, and 5 | 2 is 7. The table also adds 0, but its refused conversion
// accounts for the single error expected at the end.
TEST_F(NumberTest, OtherOperandConvertsWithItsOwnConversion)
{
    EXPECT_EQ(number(5)->add(text("3"), noToken)->toDouble(), 8);
    EXPECT_EQ(number(5)->add(text("abc"), noToken)->toDouble(), 5);
    EXPECT_EQ(number(5)->bitwiseOr(text("2.9"), noToken)->toDouble(), 7);
    EXPECT_EQ(number(5)->add(table(), noToken)->toDouble(), 5);
    EXPECT_EQ(errorCount(), 1) << "the table records its conversion error";
}

TEST_F(NumberTest, EmptyOtherGivesEmptyResultWithoutErrorExceptForComparisons)
{
    const auto n = number(1, "n");
    const VariablePointer none;
    EXPECT_FALSE(n->pow(none, noToken));
    EXPECT_FALSE(n->mul(none, noToken));
    EXPECT_FALSE(n->div(none, noToken));
    EXPECT_FALSE(n->mod(none, noToken));
    EXPECT_FALSE(n->add(none, noToken));
    EXPECT_FALSE(n->sub(none, noToken));
    EXPECT_FALSE(n->bitwiseAnd(none, noToken));
    EXPECT_FALSE(n->bitwiseOr(none, noToken));
    EXPECT_FALSE(n->bitwiseXOR(none, noToken));
    EXPECT_FALSE(n->leftShift(none, noToken));
    EXPECT_FALSE(n->rightShift(none, noToken));
    EXPECT_FALSE(n->size());
    // Has to come before the comparison below, which is the one call here that records an error.
    EXPECT_EQ(errorCount(), 0);
    EXPECT_FALSE(n->ifOver(none, tokenAt(3)));
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "RUNTIME_ERROR: Cannot compare variable 'n' type of double to null variable at line number 3"});
}

TEST_F(NumberTest, ComparisonsGiveOneOrZero)
{
    const auto two = number(2);
    const auto three = number(3);
    EXPECT_EQ(two->ifUnder(three, noToken)->toDouble(), 1);
    EXPECT_EQ(three->ifUnder(two, noToken)->toDouble(), 0);
    EXPECT_EQ(two->ifUnderOrEqual(number(2), noToken)->toDouble(), 1);
    EXPECT_EQ(two->ifOver(three, noToken)->toDouble(), 0);
    EXPECT_EQ(two->ifOverOrEqual(number(2), noToken)->toDouble(), 1);
    EXPECT_EQ(two->ifEqual(text("2"), noToken)->toDouble(), 1);
    EXPECT_EQ(two->ifNotEqual(three, noToken)->toDouble(), 1);
}

TEST_F(NumberTest, SetValueFromText)
{
    const auto n = number(1);
    // Reading stops at the first character that does not fit, so "12abc" gives 12. Leading spaces
    // are skipped and a 0x prefix is read as hexadecimal.
    n->setValue(std::string("12abc"));
    EXPECT_EQ(n->toDouble(), 12);
    n->setValue(std::string(" 7"));
    EXPECT_EQ(n->toDouble(), 7);
    n->setValue(std::string("0x10"));
    EXPECT_EQ(n->toDouble(), 16);
    EXPECT_EQ(errorCount(), 0);
    // The first text has no number in it and the second is too large for a double. Both are
    // refused and leave the 16 from "0x10" in place.
    n->setValue(std::string("abc"));
    n->setValue(std::string("1e999"));
    EXPECT_EQ(n->toDouble(), 16) << "an unreadable text keeps the old value";
    const auto named = number(1, "x");
    // An empty text is refused as well. This value has a name, so its message quotes it, while the
    // two earlier messages come from an unnamed value.
    named->setValue(std::string(""));
    EXPECT_EQ(messages(), (std::vector<std::string>{"RUNTIME_ERROR: Could not convert variable string to number",
                                                    "RUNTIME_ERROR: Could not convert variable string to number",
                                                    "RUNTIME_ERROR: Could not convert variable 'x' string to number"}));
}

TEST_F(NumberTest, ConversionsAndOtherSetters)
{
    EXPECT_EQ(number(2.7)->toInt(), 2);
    EXPECT_EQ(number(-2.7)->toInt(), -2);
    constexpr long long minimum = std::numeric_limits<long long>::min();
    // NaN, infinity and values outside the 64-bit range all convert to the smallest long long. The
    // bitwise row below relies on the same rule: -1e20 becomes that minimum, and an AND with -1
    // keeps every bit of it.
    EXPECT_EQ(number(std::numeric_limits<double>::quiet_NaN())->toInt(), minimum);
    EXPECT_EQ(number(std::numeric_limits<double>::infinity())->toInt(), minimum);
    EXPECT_EQ(number(1e20)->toInt(), minimum);
    EXPECT_EQ(number(-1e20)->bitwiseAnd(number(-1), noToken)->toString(), "-9223372036854775808");
    EXPECT_FALSE(number(-0.0)->toBool());
    EXPECT_TRUE(number(0.5)->toBool());
    const auto n = number(1);
    // This is 2 to the power 53 plus 1, which no double can hold, so it is rounded to the even
    // neighbour ending in 992.
    n->setValue(9007199254740993LL);
    EXPECT_EQ(n->toDouble(), 9007199254740992.0);
    n->setValue(2.5);
    n->setValue(text("7"));
    EXPECT_EQ(n->toDouble(), 2.5) << "setValue of a value is ignored by numbers";
    EXPECT_EQ(n->getType(), Types::VarType::DOUBLE);
    EXPECT_TRUE(n->isNumber());
    EXPECT_FALSE(n->isConst() || n->isArray() || n->isRef());
}

// The returned number holds the value after the change, 6 and not 5, and is a different object
// from the variable.
TEST_F(NumberTest, IncrementChangesInPlaceAndReturnsANewNumber)
{
    const auto n = number(5, "n");
    const auto result = n->increment(noToken);
    EXPECT_EQ(n->toDouble(), 6);
    EXPECT_EQ(result->toDouble(), 6);
    EXPECT_NE(result, n);
    EXPECT_EQ(result->getName(), "");
    EXPECT_EQ(n->decrement(noToken)->toDouble(), 5);
    EXPECT_EQ(n->toDouble(), 5);
}

TEST_F(NumberTest, CopiesAreIndependentAndUnnamed)
{
    const auto n = number(5, "n");
    // Both ways of copying are held to the same rule: incrementing the copy must leave the
    // original at 5.
    for (const auto& copy : {n->getValue(), n->clone(tokenAt(1))}) {
        EXPECT_NE(copy, n);
        EXPECT_EQ(copy->getName(), "");
        copy->increment(noToken);
        EXPECT_EQ(n->toDouble(), 5);
    }
}

// The variable is const, so this also requires the getter to be callable on a const object.
TEST_F(NumberTest, DoubleValueIsReadDirectly)
{
    const Variables::DoubleVariable n(passable, 4.5);
    EXPECT_EQ(n.getDoubleValue(), 4.5);
}

} // namespace
} // namespace ValuesTesting
