#include "nodes/arraygetnode.h"

#include <utility>
#include <vector>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/leftspine.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

ArrayGetNode::ArrayGetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base,
                           NodePointer index)
    : Node("ArrayGetNode", std::move(passable), std::move(token)), base(std::move(base)), index(std::move(index))
{
}

ArrayGetNode::~ArrayGetNode()
{
    NodePointer link = std::move(base);
    while (link && link.use_count() == 1 && link->getType() == ARRAY_GET_NODE) {
        NodePointer next = std::move(static_cast<ArrayGetNode&>(*link).base);
        link = std::move(next);
    }
}

ArrayGetNode* ArrayGetNode::chainChild() const
{
    if (!base || base->getType() != ARRAY_GET_NODE) {
        return nullptr;
    }
    auto* child = static_cast<ArrayGetNode*>(base.get());
    return child->base && child->index ? child : nullptr;
}

Node::VariablePointer ArrayGetNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (!base || !index) {
        return failInvalidExpression();
    }
    if (!chainChild()) {
        return finish(base->execute(globalScope, localScope), globalScope, localScope);
    }
    // Nested execution would run each inner read's base and index before the
    // outer index, with nothing in between; the loop keeps that order.
    LeftSpine<ArrayGetNode> spine;
    ArrayGetNode* bottom = this;
    spine.push(bottom);
    while (ArrayGetNode* child = bottom->chainChild()) {
        bottom = child;
        spine.push(bottom);
    }
    VariablePointer value = bottom->base->execute(globalScope, localScope);
    spine.walkOutwards([&](ArrayGetNode& node) { value = node.finish(value, globalScope, localScope); });
    return value;
}

Node::VariablePointer ArrayGetNode::finish(const VariablePointer& baseValue, const ScopePointer& globalScope,
                                           const ScopePointer& localScope)
{
    const VariablePointer indexValue = index->execute(globalScope, localScope);
    if (!baseValue) {
        return failInvalidExpression();
    }
    if (!indexValue) {
        return fail(errorFactory().invalidIndex(token, nodeName));
    }
    const Types::VarType type = baseValue->getType();
    if (type == Types::VarType::ARRAY || type == Types::VarType::STRING) {
        return baseValue->get(indexValue->toString(), token);
    }
    return fail(errorFactory().isNotAnArray(token, baseValue->getName()));
}

std::string ArrayGetNode::toString() const
{
    if (!base || !index) {
        return {};
    }
    std::vector<const ArrayGetNode*> chain{this};
    while (const ArrayGetNode* child = chain.back()->chainChild()) {
        chain.push_back(child);
    }
    std::string text = chain.back()->base->toString();
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        text += "[" + (*link)->index->toString() + "]";
    }
    return text;
}

} // namespace OrvoInterpreter::Nodes
