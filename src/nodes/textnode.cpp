#include "nodes/textnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "nodes/literalvalue.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

// A literal never fails, so its token is not kept: a big script has one per text.
TextNode::TextNode(std::shared_ptr<Passable> passable, const TokenPointer&, const std::string& text)
    : Node("TextNode", std::move(passable), nullptr)
{
    value.object = LiteralValue::build(this->passable, text);
    changesValues = false;
}

Result TextNode::work(const ScopePointer&, const ScopePointer&, Use)
{
    return value.object;
}

std::string TextNode::toString() const
{
    if (!value.object) {
        return {};
    }
    return LiteralValue::quoted(value.object->toString());
}

} // namespace OrvoInterpreter::Nodes
