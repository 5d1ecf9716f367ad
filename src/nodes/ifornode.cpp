/*
 * Sets up the logical or: the deciding truth passed is true, so a true left operand settles the
 * result.
 */
#include "nodes/ifornode.h"

#include <utility>

namespace OrvoInterpreter::Nodes {

IfOrNode::IfOrNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : LogicalNode("IfOrNode", std::move(passable), std::move(token), std::move(left), std::move(right), true,
                  "||", "Could not or.")
{
}

} // namespace OrvoInterpreter::Nodes
