/*
 * Sets up the "--" node by giving the shared step base a step of -1.0.
 */
#include "nodes/decrementnode.h"

#include <utility>

namespace OrvoInterpreter::Nodes {

DecrementNode::DecrementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand)
    : StepNode("DecrementNode", std::move(passable), std::move(token), std::move(operand), -1.0)
{
}

} // namespace OrvoInterpreter::Nodes
