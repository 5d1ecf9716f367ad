#include "nodes/bitwisecomplementnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

BitwiseComplementNode::BitwiseComplementNode(std::shared_ptr<Passable> passable, TokenPointer token,
                                             NodePointer operand)
    : Node("BitwiseComplementNode", std::move(passable), std::move(token)), operand(std::move(operand))
{
    changesValues = mayChange(this->operand);
}

Node::VariablePointer BitwiseComplementNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!operand) {
        return emptyResult;
    }
    const VariablePointer value = operand->execute(globalScope, localScope);
    if (!value) {
        return failInvalidExpression();
    }
    return value->bitwiseComplement(token);
}

std::string BitwiseComplementNode::toString() const
{
    if (!operand) {
        return {};
    }
    return "~" + operand->toString();
}

} // namespace OrvoInterpreter::Nodes
