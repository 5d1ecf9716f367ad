#include "nodes/addconstnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/constantvariable.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

AddConstNode::AddConstNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                           NodePointer value)
    : Node("AddConstNode", std::move(passable), std::move(token)), place(variableName),
      value(std::move(value))
{
}

Result AddConstNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    // The local name is tested before the value is evaluated, the global one after.
    if (place.heldLocally(globalScope, localScope)) {
        return fail(errorFactory().constantDeclared(token, place.name()));
    }
    const VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!newValue) {
        return failInvalidExpression();
    }
    if (globalScope->getVariableManager()->exists(place.name())) {
        return fail(errorFactory().constantDeclared(token, place.name()));
    }
    VariablePointer copy = newValue->clone(token);
    // A constant must wrap a value; a copy that failed is refused like a taken name.
    if (!copy || !place.declareLocally(globalScope, localScope,
                                       std::make_shared<Variables::ConstantVariable>(passable, std::move(copy)))) {
        return fail(errorFactory().constantDeclared(token, place.name()));
    }
    return {};
}

std::string AddConstNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return "const " + place.name();
    }
    return "const " + place.name() + "=" + value->toString();
}

} // namespace OrvoInterpreter::Nodes
