// RunNode: one link of a block's statement chain: a statement and the rest of the block.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class RunNode final : public Node {
public:
    RunNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer first, NodePointer rest);
    ~RunNode() override;

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return RUN_NODE; }

    const NodePointer& getFirst() const { return first; }
    const NodePointer& getRest() const { return rest; }

private:
    friend class StatementChain;

    // Whether rest is another RunNode: the chain then steps on to it in place.
    // First, where it fills the end of Node's own members.
    bool restIsRun = false;
    NodePointer first;
    NodePointer rest;
};

} // namespace OrvoInterpreter::Nodes
