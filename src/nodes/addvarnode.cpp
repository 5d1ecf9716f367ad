#include "nodes/addvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

AddVarNode::AddVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                       NodePointer value)
    : Node("AddVarNode", std::move(passable), std::move(token)), place(std::move(variableName)),
      value(std::move(value))
{
}

Node::VariablePointer AddVarNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    // A let of a name the local scope holds replaces it, a constant too, without a word.
    if (place.heldLocally(globalScope, localScope)) {
        place.replaceLocally(globalScope, localScope,
                             newValue ? Variables::Variable::storedCopy(std::move(newValue), token) : VariablePointer{});
        return emptyResult;
    }
    if (!newValue) {
        return failInvalidExpression();
    }
    if (!place.declareLocally(globalScope, localScope, Variables::Variable::storedCopy(std::move(newValue), token))) {
        return fail(errorFactory().variableNotDeclared(token, place.name()));
    }
    return emptyResult;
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
