/*
 * Reads a variable through its place in two steps: work tries the quick number peek, and read
 * handles everything else, including a variable that is not found.
 */
#include "nodes/getvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/literalvalue.h"

namespace OrvoInterpreter::Nodes {

GetVarNode::GetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName)
    : Node("GetVarNode", std::move(passable), std::move(token)), place(variableName)
{
    // Reading leaves the variable as it was, so this node does not count as one that changes
    // values.
    changesValues = false;
}

Result GetVarNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use)
{
    // The inline test: a plain number, for a caller that reads only its value.
    if (double number = 0.0; takesValue(use) && place.peekNumber(globalScope, localScope, number)) {
        return Result::ofNumber(number);
    }
    // Reached when the caller needs more than the value, or when the peek found no plain number.
    return read(globalScope, localScope, use);
}

Result GetVarNode::read(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) const
{
    Result value = place.read(globalScope, localScope, passable, use);
    if (value.empty()) {
        // The result of fail is dropped; the caller recognises the failure by the empty value
        // returned below.
        fail(errorFactory().variableNotDeclared(token, place.name()));
    }
    return value;
}

std::string GetVarNode::toString() const
{
    return LiteralValue::name(place.name());
}

} // namespace OrvoInterpreter::Nodes
