// IfNotEqualNode: "!=", inequality, a new 1 or 0.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Supplies what sets "!=" apart from other binary operators: its node kind, its operator text, its
// trace text and the call that compares two value objects.
class IfNotEqualNode final : public BinaryOperatorNode {
public:
    IfNotEqualNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return IF_NOT_EQUAL_NODE; }

private:
    // Private here, so it is reached through the base class's virtual call.
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    std::string_view operatorText() const override { return "!="; }
    std::string_view missingOperandTrace() const override { return "Could not compare."; }
};

} // namespace OrvoInterpreter::Nodes
