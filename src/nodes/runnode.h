// RunNode: a run of a block's statements, one after another, and the rest of the
// block. Each statement counts as a link of the statement chain of its own, with
// the statements after it as its rest: a block of a million plain statements is
// one node and a list, not a million links.
#pragma once

#include <vector>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class RunNode final : public Node {
public:
    RunNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer first, NodePointer rest);
    // statements holds at least one statement; any of them may be absent (null).
    RunNode(std::shared_ptr<Passable> passable, TokenPointer token, std::vector<NodePointer> statements,
            NodePointer rest);
    ~RunNode() override;

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return RUN_NODE; }

    const std::vector<NodePointer>& getStatements() const { return statements; }
    const NodePointer& getRest() const { return rest; }

private:
    friend class StatementChain;

    // Whether rest is another RunNode: the chain then steps on to it in place.
    // First, where it fills the end of Node's own members.
    bool restIsRun = false;
    std::vector<NodePointer> statements;
    NodePointer rest;
};

} // namespace OrvoInterpreter::Nodes
