// IfOrNode: "||", the logical or: evaluates the right operand only when the left one is false; the result is always a new 1 or 0.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class IfOrNode final : public Node {
public:
    IfOrNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return IF_OR_NODE; }

    const NodePointer& getLeft() const { return left; }
    const NodePointer& getRight() const { return right; }

private:
    NodePointer left;
    NodePointer right;
};

} // namespace OrvoInterpreter::Nodes
