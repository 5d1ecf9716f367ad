// DecrementNode: "--" after a variable; lowers a number by one in place.
#pragma once

#include "nodes/node.h"
#include "nodes/numberresult.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class DecrementNode final : public Node {
public:
    DecrementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    void executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return DECREMENT_NODE; }

    const NodePointer& getOperand() const { return operand; }

private:
    NodePointer operand;
    NumberResult result;
};

} // namespace OrvoInterpreter::Nodes
