/*
 * Runs the target to learn a variable's name, puts a SetVarNode for that name in the target's
 * place, and gives back a copy of what the result node yields.
 */
#include "nodes/equalnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/setvarnode.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

EqualNode::EqualNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer target, NodePointer value,
                     NodePointer resultNode, ScopePointer scope)
    : Node("EqualNode", std::move(passable), std::move(token)), target(std::move(target)), value(std::move(value)),
      resultNode(std::move(resultNode)), scope(std::move(scope))
{}

Result EqualNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    // Without a target value there is no name to assign to.
    const VariablePointer targetValue = target ? target->execute(globalScope, localScope) : VariablePointer{};
    // Covers both a null target and a target that ran but gave nothing.
    if (!targetValue) {
        return failInvalidExpression();
    }
    // The new node shares the value node with this one, and a later run executes it as the target.
    target = std::make_shared<SetVarNode>(passable, token, targetValue->getName(), value);
    if (!resultNode) {
        // Having no result node is allowed and gives an empty result without an error.
        return {};
    }
    const VariablePointer result = resultNode->execute(globalScope, localScope);
    if (!result) {
        return failInvalidExpression();
    }
    // A clone is returned, so the caller does not hold the object the result node gave.
    return result->clone(token);
}

std::string EqualNode::toString() const
{
    std::string text;
    if (target && value) {
        text = target->toString() + "=" + value->toString();
    }
    if (resultNode) {
        text += resultNode->toString();
    }
    return text;
}

} // namespace OrvoInterpreter::Nodes
