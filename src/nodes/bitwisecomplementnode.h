// BitwiseComplementNode: "~", the bitwise complement of the operand's integer value.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

// The operand is always run with Use::Value, whatever use the caller asks for, since only its
// value is needed.
class BitwiseComplementNode final : public Node {
public:
    BitwiseComplementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return BITWISE_COMPLEMENT_NODE; }

    const NodePointer& getOperand() const { return operand; }

private:
    // May be null; work and toString both check it and return something empty in that case.
    NodePointer operand;
};

} // namespace OrvoInterpreter::Nodes
