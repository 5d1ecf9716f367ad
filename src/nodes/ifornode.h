// IfOrNode: "||", the logical or: evaluates the right operand only when the left one is false; the result is always a new 1 or 0.
#pragma once

#include "nodes/logicalnode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class IfOrNode final : public LogicalNode {
public:
    IfOrNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return IF_OR_NODE; }
};

} // namespace OrvoInterpreter::Nodes
