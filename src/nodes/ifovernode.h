// IfOverNode: ">", greater than, a new 1 or 0.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Ties ">" to its node kind, its texts and its comparison of value objects, leaving the rest of
// the node's behaviour to BinaryOperatorNode.
class IfOverNode final : public BinaryOperatorNode {
public:
    IfOverNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return IF_OVER_NODE; }

private:
    // leftValue must not be null, because the implementation calls ifOver on it.
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    std::string_view operatorText() const override { return ">"; }
    std::string_view missingOperandTrace() const override { return "Could not compare."; }
};

} // namespace OrvoInterpreter::Nodes
