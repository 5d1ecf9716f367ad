/*
 * Passes 1.0 to StepNode, in line with the header's stepValue, which calls increment on the value.
 */
#include "nodes/incrementnode.h"

#include <utility>

namespace OrvoInterpreter::Nodes {

IncrementNode::IncrementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : StepNode("IncrementNode", std::move(passable), std::move(token), std::move(operand), 1.0)
{
}

} // namespace OrvoInterpreter::Nodes
