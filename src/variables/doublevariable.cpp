// DoubleVariable: number arithmetic, comparisons, bitwise operations and the
// number text.
#include "variables/doublevariable.h"

#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "errorreporting/errorfactory.h"
#include "helpers/numberconversion.h"
#include "helpers/poolallocator.h"
#include "helpers/precision.h"
#include "passable.h"

namespace OrvoInterpreter::Variables {

namespace {

// Longer texts keep only their first characters; the cut counts sign, point
// and exponent, not digits.
constexpr std::size_t maximumTextLength = 8;

// The cut may only shorten the fraction: a text whose cut would reach a digit before
// the point or its exponent would print another number, so it stays whole.
bool cutKeepsMagnitude(const std::string& text)
{
    // A text without a point is never cut, as find then returns npos, which is above the limit. A
    // point at index 8 is still allowed: "12345678.5" is cut to "12345678", which loses the
    // fraction but no digit before it.
    return text.find('e') == std::string::npos && text.find('.') <= maximumTextLength;
}

// Integral values within the 64-bit range print through the integer; beyond
// it every double is an integer already and prints as its exact digits.
std::string integralText(double integral)
{
    // The largest double has 309 integral digits.
    std::array<char, 400> buffer{};
    constexpr double limit = 9223372036854775808.0; // 2^63, exact as a double
    // The upper bound is strict because 2^63 itself does not fit in a signed 64-bit integer, while
    // -2^63 does. The cast below is undefined outside this range, so the test has to come first.
    // NaN and the infinities fail it as well.
    if (integral >= -limit && integral < limit) {
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       static_cast<std::int64_t>(integral)).ptr;
        return std::string(buffer.data(), end);
    }
    // Fixed notation with no decimals writes neither point nor exponent, so 1e20 gives a 1
    // followed by twenty zeros.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), integral,
                                   std::chars_format::fixed, 0).ptr;
    return std::string(buffer.data(), end);
}

// The general notation of printf's %g, written without the locale so that
// the point is always '.'.
std::string generalText(double number, int precision)
{
    // NaN and the infinities get their texts here, so that to_chars below only meets finite
    // numbers.
    if (std::isnan(number)) {
        // The NaN of 0 / 0 has its sign bit set and prints as "-nan".
        return std::signbit(number) ? "-nan" : "nan";
    }
    if (std::isinf(number)) {
        return number < 0 ? "-inf" : "inf";
    }
    std::array<char, 64> buffer{};
    // The general format drops trailing zeros and turns to an exponent for very small or large
    // numbers: 0.0000125 becomes "1.25e-05". The precision must stay low enough for the digits,
    // sign, point and exponent to fit in the 64 characters.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                   std::chars_format::general, precision).ptr;
    return std::string(buffer.data(), end);
}

} // namespace

DoubleVariable::DoubleVariable(PassablePointer passable) : Variable(std::move(passable)) {}

DoubleVariable::DoubleVariable(PassablePointer passable, double value)
    : Variable(std::move(passable)), value(value)
{
}

DoubleVariable::DoubleVariable(PassablePointer passable, std::string name, double value)
    : Variable(std::move(passable), std::move(name)), value(value)
{
}

// The token kept by the base class is the one that setValue and sort put in their error records,
// since neither of them is handed one.
DoubleVariable::DoubleVariable(PassablePointer passable, TokenPointer token)
    : Variable(std::move(passable), std::move(token))
{
}

DoubleVariable::DoubleVariable(PassablePointer passable, double value, TokenPointer token)
    : Variable(std::move(passable), std::move(token)), value(value)
{
}

DoubleVariable::DoubleVariable(PassablePointer passable, std::string name, double value, TokenPointer token)
    : Variable(std::move(passable), std::move(name), std::move(token)), value(value)
{
}

// Numbers classed as integers are written whole; others get the general notation and may then be
// shortened. With a precision of 10, 3.14159265 gives ten characters and is cut to "3.141592",
// while -3.14159265 gives "-3.14159" because the sign takes one of the eight places. The cut
// truncates and does not round.
std::string DoubleVariable::numberText(double number, int precision)
{
    if (Helpers::Precision::getType(number) == Types::VarType::INTEGER) {
        // round() finds the integer that the 1e-9 test matched; -0 prints as 0.
        return integralText(std::round(number));
    }
    std::string text = generalText(number, precision);
    if (text.size() > maximumTextLength && cutKeepsMagnitude(text)) {
        text.resize(maximumTextLength);
    }
    return text;
}

// Gives the result of fmod, but takes an integer remainder when both operands are whole and small
// enough, as in 7 and 3, which give 1.
double DoubleVariable::remainderOf(double left, double right)
{
    // This is 2^53: below it every whole number has an exact double, so the casts and the
    // conversion back lose nothing.
    constexpr double exact = 9007199254740992.0;
    // A negative left operand is left to fmod, whose zero results keep the sign of the dividend:
    // -4 and 2 give -0, which an integer cannot hold. The signbit test is needed because -0.0
    // passes the >= 0.0 comparison. The sign of the right operand does not matter, as % and fmod
    // both follow the dividend. NaN fails these comparisons.
    if (left >= 0.0 && left < exact && right > -exact && right < exact && right != 0.0 && !std::signbit(left)) {
        const auto dividend = static_cast<long long>(left);
        const auto divisor = static_cast<long long>(right);
        // Fractions are turned away before the % runs. This also guards the division: a right
        // operand of 0.5 is cast to 0, but 0 does not equal 0.5, so fmod handles it.
        if (static_cast<double>(dividend) == left && static_cast<double>(divisor) == right) {
            return static_cast<double>(dividend % divisor);
        }
    }
    return std::fmod(left, right);
}

// allocate_shared puts the object and its reference count into one block from the pool, so a
// number costs a single allocation.
VariablePointer DoubleVariable::create(const PassablePointer& passable, double value)
{
    return std::allocate_shared<DoubleVariable>(Helpers::PoolAllocator<DoubleVariable>(), passable, value);
}

// Results carry the same passable as the operand they come from.
VariablePointer DoubleVariable::newNumber(double number) const
{
    return create(passable, number);
}

// Returns a new variable, so a later change to the result does not reach this one.
VariablePointer DoubleVariable::getValue()
{
    return newNumber(value);
}

// On failure the caller's number is left untouched. "12abc" is accepted as 12, whereas "abc" and
// the empty text fail because no character is consumed.
bool DoubleVariable::readNumber(const char* text, double& number)
{
    // strtod reads as std::stod does (leading blanks, longest numeric prefix)
    // but reports failure instead of throwing.
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would make a good
    // number look like a failure.
    errno = 0;
    const double parsed = std::strtod(text, &end);
    // The range test refuses a text such as "1e999", for which strtod would otherwise hand back
    // infinity.
    if (end == text || errno == ERANGE) {
        return false;
    }
    number = parsed;
    return true;
}

// A text that cannot be read records an error and keeps the previous value, since readNumber
// writes only on success.
void DoubleVariable::setValue(const std::string& text)
{
    if (!readNumber(text.c_str(), value)) {
        record(passable->getErrorFactory()->couldNotConvertStringToNumber(token, getName(), "setValue", "stod"));
    }
}

void DoubleVariable::setValue(const VariablePointer&) {}

long long DoubleVariable::toInt()
{
    return integerOf(value);
}

std::string DoubleVariable::toString()
{
    return numberText(value, precision);
}

std::string DoubleVariable::toJSON()
{
    return numberText(value, precision);
}

// A null operand gives emptyResult without recording an error, as in the other arithmetic and the
// bitwise operations; only the comparisons record one.
VariablePointer DoubleVariable::pow(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(std::pow(value, other->toDouble()));
}

VariablePointer DoubleVariable::mul(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combine(Arithmetic::Mul, value, other->toDouble()));
}

VariablePointer DoubleVariable::div(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combine(Arithmetic::Div, value, other->toDouble()));
}

VariablePointer DoubleVariable::mod(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combine(Arithmetic::Mod, value, other->toDouble()));
}

VariablePointer DoubleVariable::add(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combine(Arithmetic::Add, value, other->toDouble()));
}

VariablePointer DoubleVariable::sub(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combine(Arithmetic::Sub, value, other->toDouble()));
}

// Shared by the six comparisons for a null operand: the error names the operation that was called,
// and emptyResult takes the place of an outcome.
VariablePointer DoubleVariable::compareWithNull(const char* operation, const TokenPointer& token)
{
    record(passable->getErrorFactory()->failedToCompare(token, operation, getName(), Types::VarType::DOUBLE));
    return emptyResult;
}

VariablePointer DoubleVariable::ifUnder(const VariablePointer& other, const TokenPointer& token)
{
    if (!other) {
        return compareWithNull("ifUnder", token);
    }
    return newNumber(combine(Arithmetic::Under, value, other->toDouble()));
}

VariablePointer DoubleVariable::ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    if (!other) {
        return compareWithNull("ifUnderOrEqual", token);
    }
    return newNumber(combine(Arithmetic::UnderOrEqual, value, other->toDouble()));
}

VariablePointer DoubleVariable::ifOver(const VariablePointer& other, const TokenPointer& token)
{
    if (!other) {
        return compareWithNull("ifOver", token);
    }
    return newNumber(combine(Arithmetic::Over, value, other->toDouble()));
}

VariablePointer DoubleVariable::ifOverOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    if (!other) {
        return compareWithNull("ifOverOrEqual", token);
    }
    return newNumber(combine(Arithmetic::OverOrEqual, value, other->toDouble()));
}

VariablePointer DoubleVariable::ifEqual(const VariablePointer& other, const TokenPointer& token)
{
    if (!other) {
        return compareWithNull("ifEqual", token);
    }
    return newNumber(combine(Arithmetic::Equal, value, other->toDouble()));
}

VariablePointer DoubleVariable::ifNotEqual(const VariablePointer& other, const TokenPointer& token)
{
    if (!other) {
        return compareWithNull("ifNotEqual", token);
    }
    return newNumber(combine(Arithmetic::NotEqual, value, other->toDouble()));
}

// Changes this variable in place and returns the new value in a separate one: from 4, both hold 5.
// From 2^53 upwards, adding 1 can round back to the same double.
VariablePointer DoubleVariable::increment(const TokenPointer&)
{
    value += 1.0;
    return newNumber(value);
}

VariablePointer DoubleVariable::decrement(const TokenPointer&)
{
    value -= 1.0;
    return newNumber(value);
}

// Only records the error, so callers that must return something add emptyResult themselves.
void DoubleVariable::refuseElementOperation(const char* operation, const TokenPointer& token)
{
    record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::DOUBLE, operation,
                                                           "Double is not an array"));
}

VariablePointer DoubleVariable::count(const TokenPointer& token)
{
    refuseElementOperation("count", token);
    return emptyResult;
}

VariablePointer DoubleVariable::get(const std::string&, const TokenPointer& token)
{
    refuseElementOperation("get", token);
    return emptyResult;
}

void DoubleVariable::set(const std::string&, const VariablePointer&, const TokenPointer& token)
{
    refuseElementOperation("set", token);
}

void DoubleVariable::unset(const std::string&, const TokenPointer& token)
{
    refuseElementOperation("unset", token);
}

VariablePointer DoubleVariable::clone(const TokenPointer&)
{
    return newNumber(value);
}

// Both operands become 64-bit integers before they are combined, and the outcome is stored as a
// double again: 6 and 3 give 2.
VariablePointer DoubleVariable::bitwiseAnd(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combineIntegers(Arithmetic::And, toInt(), other->toInt()));
}

VariablePointer DoubleVariable::bitwiseOr(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combineIntegers(Arithmetic::Or, toInt(), other->toInt()));
}

VariablePointer DoubleVariable::bitwiseXOR(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combineIntegers(Arithmetic::Xor, toInt(), other->toInt()));
}

VariablePointer DoubleVariable::bitwiseComplement(const TokenPointer&)
{
    return newNumber(complementOf(value));
}

VariablePointer DoubleVariable::leftShift(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combineIntegers(Arithmetic::LeftShift, toInt(), other->toInt()));
}

VariablePointer DoubleVariable::rightShift(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return newNumber(combineIntegers(Arithmetic::RightShift, toInt(), other->toInt()));
}

long long DoubleVariable::integerOf(double number)
{
    return Helpers::NumberConversion::toInt64(number);
}

// The result returns as a double, so one that needs more than 53 significant bits is rounded.
double DoubleVariable::combineIntegers(Arithmetic operation, long long left, long long right)
{
    // Shift counts are taken modulo 64 (a count of -1 shifts by 63).
    const auto shift = static_cast<unsigned>(right & 63);
    switch (operation) {
    case Arithmetic::And:
        return static_cast<double>(left & right);
    case Arithmetic::Or:
        return static_cast<double>(left | right);
    case Arithmetic::Xor:
        return static_cast<double>(left ^ right);
    // 1 shifted by 63 sets only the sign bit and gives -2^63; a count of 65 shifts by 1, as 65 &
    // 63 is 1.
    case Arithmetic::LeftShift:
        // Shifted as the unsigned bit pattern: bits pushed out are lost and the
        // sign bit may be set, without the undefined overflow of a signed shift.
        return static_cast<double>(static_cast<std::int64_t>(static_cast<std::uint64_t>(left) << shift));
    // -8 shifted by 1 gives -4.
    case Arithmetic::RightShift:
        // Arithmetic: the sign bit is copied in.
        return static_cast<double>(left >> shift);
    // Operations other than the five above have no integer form here and give 0.
    default:
        return 0.0;
    }
}

VariablePointer DoubleVariable::sort()
{
    record(passable->getErrorFactory()->isNotAnArray(token, getName()));
    return emptyResult;
}

// Unlike count and sort, this returns emptyResult without recording an error.
VariablePointer DoubleVariable::size()
{
    return emptyResult;
}

} // namespace OrvoInterpreter::Variables
