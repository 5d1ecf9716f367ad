// LeftShiftNode: "<<", shift left.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Gives BinaryOperatorNode the parts that are particular to "<<": the node kind, the operator and
// trace texts, and the shift of two value objects.
class LeftShiftNode final : public BinaryOperatorNode {
public:
    LeftShiftNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return LEFT_SHIFT_NODE; }

private:
    // The left operand is the value shifted, so the arguments cannot be swapped.
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    std::string_view operatorText() const override { return "<<"; }
    std::string_view missingOperandTrace() const override { return "Could not left shift"; }
};

} // namespace OrvoInterpreter::Nodes
