// SetReturnNode: the return statement; it fills the local scope's return slot,
// which makes every node in that scope hand the value up.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class SetReturnNode final : public Node {
public:
    SetReturnNode(std::shared_ptr<Passable> passable, NodePointer value);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return SET_RETURN_NODE; }

    const NodePointer& getValue() const { return value; }

private:
    NodePointer value;
};

} // namespace OrvoInterpreter::Nodes
