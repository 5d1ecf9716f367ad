// RefVariable: forwarding to the shared target, re-pointing and the
// reference's own refusal of a comparison with nothing.
#include "variables/refvariable.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "helpers/poolallocator.h"
#include "passable.h"

namespace OrvoInterpreter::Variables {

// Each object here holds a shared pointer to another value and passes operations on to the first
// object behind it that is not itself a reference, which forwardee finds. The target must exist
// from construction on: the constructors dereference it at once and forwardee follows it
// unchecked. Binary operations test the operand first, and an empty one never reaches the target:
// arithmetic, bitwise and shift operations give emptyResult quietly, comparisons record an error
// as well. Setting a value object re-points the reference, while setting a number or a string
// writes through to the target.
RefVariable::RefVariable(PassablePointer passable, VariablePointer target)
    : Variable(std::move(passable)), Member(Kind::Reference), target(std::move(target))
{
    // The this-> is needed: the plain name is the parameter, which the initializer list has
    // already moved from and left empty.
    takeNameOf(*this->target);
    track(this);
}

RefVariable::RefVariable(PassablePointer passable, VariablePointer target, TokenPointer token)
    : Variable(std::move(passable), std::move(token)), Member(Kind::Reference), target(std::move(target))
{
    takeNameOf(*this->target);
    track(this);
}

RefVariable::~RefVariable()
{
    untrack(this);
    releaseNested(target);
}

// An empty value would break the never-empty target that every forwarded
// operation relies on, so it leaves the reference as it is.
void RefVariable::setValue(const VariablePointer& other)
{
    if (other) {
        VariablePointer previous = std::move(target);
        target = other;
        // The old target is released only after the new one is stored, so code that runs during
        // the release sees the reference already re-pointed.
        releaseNested(previous);
    }
}

VariablePointer RefVariable::pow(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->pow(other, token) : emptyResult;
}

VariablePointer RefVariable::mul(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->mul(other, token) : emptyResult;
}

VariablePointer RefVariable::div(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->div(other, token) : emptyResult;
}

VariablePointer RefVariable::mod(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->mod(other, token) : emptyResult;
}

VariablePointer RefVariable::add(const VariablePointer& other, const TokenPointer& token)
{
    // For a target text "ab" and an operand "c" the target's add makes a new text "abc"; the
    // target, and so the reference, still reads "ab".
    return other ? forwardee()->add(other, token) : emptyResult;
}

VariablePointer RefVariable::sub(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->sub(other, token) : emptyResult;
}

// The reference's own error: it names the reference, with the target's kind.
VariablePointer RefVariable::compareWithNull(const char* operation, const TokenPointer& token)
{
    record(passable->getErrorFactory()->failedToCompare(token, operation, getName(), getType()));
    return emptyResult;
}

VariablePointer RefVariable::ifUnder(const VariablePointer& other, const TokenPointer& token)
{
    // Only one branch runs, so the target is not asked when the operand is missing, and the
    // operation's name tells the error which comparison failed.
    return other ? forwardee()->ifUnder(other, token) : compareWithNull("ifUnder", token);
}

VariablePointer RefVariable::ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->ifUnderOrEqual(other, token) : compareWithNull("ifUnderOrEqual", token);
}

VariablePointer RefVariable::ifOver(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->ifOver(other, token) : compareWithNull("ifOver", token);
}

VariablePointer RefVariable::ifOverOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->ifOverOrEqual(other, token) : compareWithNull("ifOverOrEqual", token);
}

VariablePointer RefVariable::ifEqual(const VariablePointer& other, const TokenPointer& token)
{
    // Equality with nothing is refused too: the result is emptyResult, not a number 0 for false.
    return other ? forwardee()->ifEqual(other, token) : compareWithNull("ifEqual", token);
}

VariablePointer RefVariable::ifNotEqual(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->ifNotEqual(other, token) : compareWithNull("ifNotEqual", token);
}

VariablePointer RefVariable::create(const PassablePointer& passable, VariablePointer target)
{
    return std::allocate_shared<RefVariable>(Helpers::PoolAllocator<RefVariable>(), passable, std::move(target));
}

VariablePointer RefVariable::clone(const TokenPointer&)
{
    // The target is passed as it stands, even when it is a reference itself, so a clone of
    // ref(ref(x)) is again two links away from x. Re-pointing the clone later leaves this
    // reference alone.
    return create(passable, target);
}

VariablePointer RefVariable::bitwiseAnd(const VariablePointer& other, const TokenPointer& token)
{
    // Whether the operation is supported is up to the target: a text behind the reference records
    // its own refusal, under the text's name.
    return other ? forwardee()->bitwiseAnd(other, token) : emptyResult;
}

VariablePointer RefVariable::bitwiseOr(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->bitwiseOr(other, token) : emptyResult;
}

VariablePointer RefVariable::bitwiseXOR(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->bitwiseXOR(other, token) : emptyResult;
}

VariablePointer RefVariable::leftShift(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->leftShift(other, token) : emptyResult;
}

VariablePointer RefVariable::rightShift(const VariablePointer& other, const TokenPointer& token)
{
    return other ? forwardee()->rightShift(other, token) : emptyResult;
}

} // namespace OrvoInterpreter::Variables
