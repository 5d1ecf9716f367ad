#include "nodes/setreturnnode.h"

#include <utility>

#include "errorreporting/debug.h"

namespace OrvoInterpreter::Nodes {

SetReturnNode::SetReturnNode(std::shared_ptr<Passable> passable, NodePointer value)
    : Node("SetReturnNode", std::move(passable), nullptr), value(std::move(value))
{
}

Result SetReturnNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    if (!value) {
        return {};
    }
    // The value object itself is stored, not a copy: a later error that meets
    // it through an entry check names it.
    localScope->setReturnValue(value->work(globalScope, localScope, Use::HandOn));
    return localScope->getReturnResult();
}

std::string SetReturnNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return "return";
    }
    return "return " + value->toString();
}

} // namespace OrvoInterpreter::Nodes
