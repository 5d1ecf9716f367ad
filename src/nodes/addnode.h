// AddNode: "+", addition, or joining texts, or appending to a table.
#pragma once

#include "nodes/binaryoperatornode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// Keeps no state of its own: operands and token go to the base class, and the overrides supply
// what is particular to this operator.
class AddNode final : public BinaryOperatorNode {
public:
    AddNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return ADD_NODE; }

private:
    // leftValue must not be null, since its add is called without a check.
    VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) override;
    std::string_view operatorText() const override { return "+"; }
    std::string_view missingOperandTrace() const override { return "Could not add."; }
};

} // namespace OrvoInterpreter::Nodes
