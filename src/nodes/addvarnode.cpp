/*
 * Runs a let: the value is evaluated and a copy of it is stored under the name in the local scope.
 * work evaluates the value node itself, while declare takes a result that is already computed;
 * both end in let, which replaces a name held locally or declares a new one.
 */
#include "nodes/addvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

AddVarNode::AddVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                       NodePointer value)
    : Node("AddVarNode", std::move(passable), std::move(token)), place(variableName),
      value(std::move(value))
{
}

Result AddVarNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    Result newValue = value ? value->work(globalScope, localScope, Use::Value) : Result{};
    // Tested before let, so that a stop during evaluation leaves the variable untouched.
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    return let(std::move(newValue), globalScope, localScope);
}

Result AddVarNode::declare(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope) const
{
    return let(std::move(newValue), globalScope, localScope);
}

inline Result AddVarNode::let(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope) const
{
    // A let of a name the local scope holds replaces it, a constant too, without a word.
    if (place.heldLocally(globalScope, localScope)) {
        // A plain number can go into the held variable without copyOf making an object; if
        // renewNumber refuses, the replacement below does the work.
        if (double number = 0.0; newValue.plainNumber(number) && place.renewNumber(globalScope, localScope, number)) {
            return {};
        }
        place.replaceLocally(globalScope, localScope, copyOf(std::move(newValue)));
        return {};
    }
    // Only a new name gets here: "let x" without a value fails, whereas for a held x the branch
    // above passes a null copy on.
    if (newValue.empty()) {
        return failInvalidExpression();
    }
    if (!place.declareLocally(globalScope, localScope, copyOf(std::move(newValue)))) {
        return fail(errorFactory().variableNotDeclared(token, place.name()));
    }
    return {};
}

Node::VariablePointer AddVarNode::copyOf(Result value) const
{
    if (value.empty()) {
        return nullptr;
    }
    return Variables::Variable::storedCopy(std::move(value).toObject(passable), token);
}

std::string AddVarNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return "let " + place.name();
    }
    return "let " + place.name() + "=" + value->toString();
}

} // namespace OrvoInterpreter::Nodes
