// RightShiftNode: ">>", arithmetic shift right.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Supplies just what sets this operator apart, namely its type, operation, sign and trace text;
// the base class holds the operands.
class RightShiftNode final : public BinaryOperatorNode {
public:
    RightShiftNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return RIGHT_SHIFT_NODE; }

private:
    // Gets values, not nodes, so both operands have been worked out before this call.
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    std::string_view operatorText() const override { return ">>"; }
    std::string_view missingOperandTrace() const override { return "Could not right shift"; }
};

} // namespace OrvoInterpreter::Nodes
