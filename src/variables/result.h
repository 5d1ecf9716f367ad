// Result: what evaluating a node gives, and what a return leaves in its scope: the
// empty result (no value, a failure, or a run that is stopping), a value object, or a
// plain number that is not in an object yet. A number travels bare only where nobody
// could tell it from a new number object: it has no name, and nothing else holds it.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "variables/doublevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

// What the caller of a node's evaluate does with the result, which decides whether
// a stored plain number may come as its number or must come as its object.
enum class Use : unsigned char {
    // Reads the value at once and keeps nothing: an operand, a condition, a value
    // that is stored as a copy. Every plain number may come bare.
    Value,
    // Hands the value on unchanged (a return): a named or shared object comes as
    // itself, a number that nobody else holds may stay bare.
    HandOn,
    // Keeps or shares the very object (a built-in's argument, a reference): a
    // stored number comes as the object that holds it.
    Object,
    // As Value, for a caller that also leaves any object it is given unchanged
    // (it may store a copy of it): a table's element may come as the very
    // object the table holds, without being handed out.
    Read,
};

// Whether every plain number may come bare.
inline bool takesValue(Use use) { return use == Use::Value || use == Use::Read; }


class Result {
public:
    using VariablePointer = std::shared_ptr<Variable>;

    Result() noexcept = default;
    // The empty result for an empty pointer.
    Result(VariablePointer value) noexcept : object(std::move(value)) {}
    // A kind of value object itself, as a table is.
    template <typename Kind, typename = std::enable_if_t<std::is_convertible_v<Kind*, Variable*>>>
    Result(std::shared_ptr<Kind> value) noexcept : object(std::move(value))
    {
    }
    static Result ofNumber(double number) noexcept
    {
        Result result;
        result.number = number;
        result.bare = true;
        return result;
    }

    bool empty() const noexcept { return !object && !bare; }
    // A number not in an object.
    bool isBare() const noexcept { return bare; }
    double bareNumber() const noexcept { return number; }
    // The object, empty for a bare number and for the empty result.
    const VariablePointer& heldObject() const noexcept { return object; }

    // The inline test in front of the rules of numbers: whether the result is a
    // plain number, bare or as a number object itself (not a constant or a
    // reference that wraps one), given in out.
    bool plainNumber(double& out) const noexcept
    {
        if (bare) {
            out = number;
            return true;
        }
        if (object && DoubleVariable::isPlain(*object)) {
            out = static_cast<const DoubleVariable&>(*object).getDoubleValue();
            return true;
        }
        return false;
    }

    // The result as a value object: a bare number becomes a new number object.
    VariablePointer toObject(const std::shared_ptr<Passable>& passable) &&
    {
        if (bare) {
            return DoubleVariable::create(passable, number);
        }
        return std::move(object);
    }
    VariablePointer toObject(const std::shared_ptr<Passable>& passable) const&
    {
        if (bare) {
            return DoubleVariable::create(passable, number);
        }
        return object;
    }

    // The value's text, as its object's toString gives it.
    std::string toText() const { return bare ? DoubleVariable::numberText(number) : object->toString(); }

    // The truth of a condition, the one rule for it: a number is true when it is
    // not 0 (NaN too), a text when it is not "0", a table never; constants and
    // references answer for what they wrap. Only for a result that is not empty.
    bool truth() const { return bare ? number != 0.0 : object->toBool(); }

private:
    VariablePointer object;
    double number = 0.0;
    bool bare = false;
};

} // namespace OrvoInterpreter::Variables
