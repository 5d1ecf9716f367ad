// IfAndNode: "&&", the logical and: evaluates the right operand only when the left one is true; the result is always a new 1 or 0.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class IfAndNode final : public Node {
public:
    IfAndNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return IF_AND_NODE; }

    const NodePointer& getLeft() const { return left; }
    const NodePointer& getRight() const { return right; }

private:
    NodePointer left;
    NodePointer right;
};

} // namespace OrvoInterpreter::Nodes
