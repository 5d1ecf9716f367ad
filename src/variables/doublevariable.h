// DoubleVariable: every number of a script, and the number-to-text format
// that the whole system prints numbers with.
#pragma once

#include <cmath>
#include <string>
#include <typeinfo>

#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class DoubleVariable final : public Variable {
public:
    explicit DoubleVariable(PassablePointer passable);
    DoubleVariable(PassablePointer passable, double value);
    // The default constants carry their own names.
    DoubleVariable(PassablePointer passable, std::string name, double value);
    DoubleVariable(PassablePointer passable, TokenPointer token);
    DoubleVariable(PassablePointer passable, double value, TokenPointer token);
    DoubleVariable(PassablePointer passable, std::string name, double value, TokenPointer token);

    VariablePointer getValue() override;
    void setValue(double newValue) override { value = newValue; }
    void setValue(const std::string& text) override;
    void setValue(long long newValue) override { value = static_cast<double>(newValue); }
    void setValue(const VariablePointer& other) override;
    double toDouble() override { return value; }
    long long toInt() override;
    std::string toString() override;
    std::string toJSON() override;
    bool toBool() override { return value != 0.0; }
    Types::VarType getType() override { return Types::VarType::DOUBLE; }
    bool isNumber() override { return true; }
    bool isConst() override { return false; }
    bool isArray() override { return false; }
    bool isRef() override { return false; }
    VariablePointer pow(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mul(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer div(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mod(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer add(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sub(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifUnder(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifOver(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifOverOrEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifNotEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer increment(const TokenPointer& token) override;
    VariablePointer decrement(const TokenPointer& token) override;
    VariablePointer count(const TokenPointer& token) override;
    VariablePointer get(const std::string& key, const TokenPointer& token) override;
    void set(const std::string& key, const VariablePointer& element, const TokenPointer& token) override;
    void unset(const std::string& key, const TokenPointer& token) override;
    VariablePointer clone(const TokenPointer& token) override;
    VariablePointer bitwiseAnd(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseOr(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseXOR(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseComplement(const TokenPointer& token) override;
    VariablePointer leftShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer rightShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sort() override;
    VariablePointer size() override;

    double getDoubleValue() const { return value; }
    // For the places that change a stored number in place, as setValue does.
    double& valueReference() { return value; }

    // A new unnamed number, in pooled memory: the way every result of
    // arithmetic, comparison and copying is made.
    static VariablePointer create(const PassablePointer& passable, double value);

    // The two-operand operations of the operator nodes, and the one rule of each
    // on two numbers. The bitwise ones work on the numbers' integer values
    // (toInt); shift counts are taken modulo 64.
    enum class Arithmetic : unsigned char {
        Add, Sub, Mul, Div, Mod,
        Under, UnderOrEqual, Over, OverOrEqual, Equal, NotEqual,
        And, Or, Xor, LeftShift, RightShift,
    };
    // fmod's value, which is always exact. For the whole numbers that scripts
    // mostly take remainders of (a dividend neither negative nor -0, a divisor not
    // 0, both whole and below 2^53) the integer remainder is that value, without
    // the call.
    static double remainderOf(double left, double right);
    // The NaN that an operation on a NaN gives is that operand's own, the left
    // one's where both are NaN, as a script reads left to right. The processor
    // keeps whichever operand the compiler put first, and for + and * that order
    // is the compiler's to choose, site by site.
    static double keepNaN(double result, double left, double right)
    {
        if (result == result) [[likely]] {
            return result;
        }
        if (left != left) {
            return left;
        }
        return right != right ? right : result;
    }
    static double combine(Arithmetic operation, double left, double right)
    {
        switch (operation) {
        case Arithmetic::Add:
            return keepNaN(left + right, left, right);
        case Arithmetic::Sub:
            return keepNaN(left - right, left, right);
        case Arithmetic::Mul:
            return keepNaN(left * right, left, right);
        case Arithmetic::Div:
            return keepNaN(left / right, left, right);
        case Arithmetic::Mod:
            return keepNaN(remainderOf(left, right), left, right);
        case Arithmetic::Under:
            return left < right ? 1.0 : 0.0;
        case Arithmetic::UnderOrEqual:
            return left <= right ? 1.0 : 0.0;
        case Arithmetic::Over:
            return left > right ? 1.0 : 0.0;
        case Arithmetic::OverOrEqual:
            return left >= right ? 1.0 : 0.0;
        case Arithmetic::Equal:
            return left == right ? 1.0 : 0.0;
        case Arithmetic::NotEqual:
            return left != right ? 1.0 : 0.0;
        default:
            return combineIntegers(operation, integerOf(left), integerOf(right));
        }
    }
    // The bitwise operations on integer values.
    static double combineIntegers(Arithmetic operation, long long left, long long right);
    // The integer value of a number, as toInt gives it.
    static long long integerOf(double number);
    // The bitwise complement of a number's integer value.
    static double complementOf(double number) { return static_cast<double>(~integerOf(number)); }
    static bool isComparison(Arithmetic operation)
    {
        return operation >= Arithmetic::Under && operation <= Arithmetic::NotEqual;
    }

    // True for a number itself, not a constant or a reference that forwards
    // to one. May say false for a number (then callers take the general
    // road), never true for anything else.
    static bool isPlain(const Variable& value) { return &typeid(value) == &typeid(DoubleVariable); }
    // For the only holder of a number it made earlier: the number becomes
    // what create(passable, number) would give, so that the holder can hand
    // it out again instead of a new one.
    void reuseAs(double number)
    {
        value = number;
        if (!getName().empty()) {
            setName({});
        }
    }

    // The text every number prints as: integral values in full, others with
    // `precision` significant digits cut to their first 8 characters where the cut
    // removes only fraction digits and the point.
    static std::string numberText(double number, int precision = defaultPrecision);
    // A text read as std::stod reads it; false, with `number` unchanged, where
    // std::stod would throw (no number at the start, or out of range).
    static bool readNumber(const char* text, double& number);

private:
    // Significant digits of the text form.
    static constexpr int defaultPrecision = 15;

    VariablePointer newNumber(double number) const;
    VariablePointer compareWithNull(const char* operation, const TokenPointer& token);
    void refuseElementOperation(const char* operation, const TokenPointer& token);

    // Every number prints with the same precision; a member would add its
    // bytes to every number a script keeps.
    static constexpr int precision = defaultPrecision;
    double value = 0.0;
};

} // namespace OrvoInterpreter::Variables
