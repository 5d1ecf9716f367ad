// ConstantVariable: forwarding to the wrapped value, the set-once plain
// setValue and the constant's own refusal of a comparison with nothing.
#include "variables/constantvariable.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "passable.h"

namespace OrvoInterpreter::Variables {

ConstantVariable::ConstantVariable(PassablePointer passable, VariablePointer wrapped)
    : Variable(std::move(passable)), Member(Kind::Constant), wrapped(std::move(wrapped))
{
    takeNameOf(*this->wrapped);
    trackIfContainer();
}

ConstantVariable::ConstantVariable(PassablePointer passable, VariablePointer wrapped, TokenPointer token)
    : Variable(std::move(passable), std::move(token)), Member(Kind::Constant), wrapped(std::move(wrapped))
{
    takeNameOf(*this->wrapped);
    trackIfContainer();
}

ConstantVariable::~ConstantVariable()
{
    untrack(this);
    releaseNested(wrapped);
}

void ConstantVariable::trackIfContainer()
{
    if (!isPlainNumberOrText(*wrapped)) {
        track(this);
    }
}

// The console input sets its argument through setValue(string); a constant
// lets the first such value through and ignores every later one.
void ConstantVariable::setValue(double number)
{
    if (!assigned) {
        wrapped->setValue(number);
        assigned = true;
    }
}

void ConstantVariable::setValue(const std::string& text)
{
    if (!assigned) {
        wrapped->setValue(text);
        assigned = true;
    }
}

void ConstantVariable::setValue(long long number)
{
    if (!assigned) {
        wrapped->setValue(number);
        assigned = true;
    }
}

// A constant never changes what it wraps.
void ConstantVariable::setValue(const VariablePointer&) {}

VariablePointer ConstantVariable::pow(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->pow(other, token) : emptyResult;
}

VariablePointer ConstantVariable::mul(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->mul(other, token) : emptyResult;
}

VariablePointer ConstantVariable::div(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->div(other, token) : emptyResult;
}

VariablePointer ConstantVariable::mod(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->mod(other, token) : emptyResult;
}

VariablePointer ConstantVariable::add(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->add(other, token) : emptyResult;
}

VariablePointer ConstantVariable::sub(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->sub(other, token) : emptyResult;
}

// The constant's own error: it names the constant, with the wrapped value's kind.
VariablePointer ConstantVariable::compareWithNull(const char* operation, const TokenPointer& token)
{
    record(passable->getErrorFactory()->failedToCompare(token, operation, getName(), getType()));
    return emptyResult;
}

VariablePointer ConstantVariable::ifUnder(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->ifUnder(other, token) : compareWithNull("ifUnder", token);
}

VariablePointer ConstantVariable::ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->ifUnderOrEqual(other, token) : compareWithNull("ifUnderOrEqual", token);
}

VariablePointer ConstantVariable::ifOver(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->ifOver(other, token) : compareWithNull("ifOver", token);
}

VariablePointer ConstantVariable::ifOverOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->ifOverOrEqual(other, token) : compareWithNull("ifOverOrEqual", token);
}

VariablePointer ConstantVariable::ifEqual(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->ifEqual(other, token) : compareWithNull("ifEqual", token);
}

VariablePointer ConstantVariable::ifNotEqual(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->ifNotEqual(other, token) : compareWithNull("ifNotEqual", token);
}

// The empty-operand test of these three holds only until the first plain
// setValue; afterwards an empty operand reaches the wrapped value, which
// answers it in its own way (a text or table refuses with an error).
VariablePointer ConstantVariable::bitwiseAnd(const VariablePointer& other, const TokenPointer& token)
{
    return !assigned && !other ? emptyResult : wrapped->bitwiseAnd(other, token);
}

VariablePointer ConstantVariable::bitwiseOr(const VariablePointer& other, const TokenPointer& token)
{
    return !assigned && !other ? emptyResult : wrapped->bitwiseOr(other, token);
}

VariablePointer ConstantVariable::bitwiseXOR(const VariablePointer& other, const TokenPointer& token)
{
    return !assigned && !other ? emptyResult : wrapped->bitwiseXOR(other, token);
}

VariablePointer ConstantVariable::leftShift(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->leftShift(other, token) : emptyResult;
}

VariablePointer ConstantVariable::rightShift(const VariablePointer& other, const TokenPointer& token)
{
    return other ? wrapped->rightShift(other, token) : emptyResult;
}

} // namespace OrvoInterpreter::Variables
