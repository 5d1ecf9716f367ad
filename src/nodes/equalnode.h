// EqualNode: an assignment form that rewrites its own target into a SetVarNode
// when it runs; the factory can build it, but the parser never asks for one.
#pragma once

#include <memory>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class EqualNode final : public Node {
public:
    EqualNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer target, NodePointer value,
              NodePointer resultNode, ScopePointer scope);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return EQUAL_NODE; }

private:
    NodePointer target;
    NodePointer value;
    NodePointer resultNode;
    // Kept unchanged; nothing reads it.
    ScopePointer scope;
};

} // namespace OrvoInterpreter::Nodes
