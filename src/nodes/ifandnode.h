// IfAndNode: "&&", the logical and: evaluates the right operand only when the left one is true; the result is always a new 1 or 0.
#pragma once

#include "nodes/logicalnode.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class IfAndNode final : public LogicalNode {
public:
    IfAndNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right);

    int getType() const override { return IF_AND_NODE; }
};

} // namespace OrvoInterpreter::Nodes
