/*
 * Sets up "&&" on the shared logical base, passing its flag as false along with the operator and
 * trace texts.
 */
#include "nodes/ifandnode.h"

#include <utility>

namespace OrvoInterpreter::Nodes {

IfAndNode::IfAndNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer left, NodePointer right)
    : LogicalNode("IfAndNode", std::move(passable), std::move(token), std::move(left), std::move(right), false,
                  "&&", "Could not and")
{
}

} // namespace OrvoInterpreter::Nodes
