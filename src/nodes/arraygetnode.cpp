#include "nodes/arraygetnode.h"

#include <utility>
#include <vector>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/childpeek.h"
#include "nodes/getvarnode.h"
#include "nodes/leftspine.h"
#include "nodes/textnode.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

ArrayGetNode::ArrayGetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base,
                           NodePointer index)
    : Node("ArrayGetNode", std::move(passable), std::move(token)), base(std::move(base)), index(std::move(index))
{
    changesValues = mayChange(this->base) || mayChange(this->index);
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
    Variables::Variable& baseObject = *baseValue;
    if (Variables::HashTableVariable::isPlain(baseObject)) {
        auto& table = static_cast<Variables::HashTableVariable&>(baseObject);
        if (Variables::DoubleVariable::isPlain(*indexValue)) {
            return table.getAt(static_cast<const Variables::DoubleVariable&>(*indexValue).getDoubleValue());
        }
        std::string scratch;
        return table.getAt(indexValue->textView(scratch));
    }
    const Types::VarType type = baseValue->getType();
    if (type == Types::VarType::ARRAY || type == Types::VarType::STRING) {
        return baseValue->get(indexValue->toString(), token);
    }
    return fail(errorFactory().isNotAnArray(token, baseValue->getName()));
}

bool ArrayGetNode::peekNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                              int depth)
{
    if (objectReads != 0) {
        --objectReads;
        return false;
    }
    const Variables::TableSlot* slot = peekSlot(globalScope, localScope, depth);
    if (!slot) {
        return false;
    }
    if (slot->isNumber()) {
        out = slot->number();
        return true;
    }
    const Variables::Variable& element = *slot->object();
    if (!Variables::DoubleVariable::isPlain(element)) {
        objectReads = objectReadsAhead;
        return false;
    }
    out = static_cast<const Variables::DoubleVariable&>(element).getDoubleValue();
    return true;
}

bool ArrayGetNode::executeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                                 VariablePointer& value)
{
    if (mayPeek(localScope) && peekNumber(globalScope, localScope, out, 0)) {
        return true;
    }
    value = execute(globalScope, localScope);
    if (value && !Variables::DoubleVariable::isPlain(*value)) {
        objectReads = objectReadsAhead;
    }
    return false;
}

Variables::Variable* ArrayGetNode::peekElement(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    const Variables::TableSlot* slot = peekSlot(globalScope, localScope, 0);
    return slot && slot->isObject() ? slot->object().get() : nullptr;
}

const Variables::TableSlot* ArrayGetNode::peekSlot(const ScopePointer& globalScope, const ScopePointer& localScope,
                                                   int depth)
{
    if (!base || !index || depth >= peekDepth) {
        return nullptr;
    }
    Variables::HashTableVariable* table = peekTable(globalScope, localScope, depth);
    if (!table) {
        return nullptr;
    }
    Node& key = *index;
    if (&typeid(key) == &typeid(TextNode)) {
        std::string scratch;
        return table->peekAt(static_cast<TextNode&>(key).getValue()->textView(scratch));
    }
    double number = 0.0;
    if (!ChildPeek::number(key, globalScope, localScope, number, depth + 1)) {
        return nullptr;
    }
    return table->peekAt(number);
}

Variables::HashTableVariable* ArrayGetNode::peekTable(const ScopePointer& globalScope,
                                                      const ScopePointer& localScope, int depth)
{
    Node& from = *base;
    Variables::Variable* value = nullptr;
    if (&typeid(from) == &typeid(GetVarNode)) {
        value = static_cast<GetVarNode&>(from).find(globalScope, localScope).get();
    } else if (&typeid(from) == &typeid(ArrayGetNode)) {
        const Variables::TableSlot* slot = static_cast<ArrayGetNode&>(from).peekSlot(globalScope, localScope, depth + 1);
        value = slot && slot->isObject() ? slot->object().get() : nullptr;
    }
    if (!value) {
        return nullptr;
    }
    const Variables::Variable& held = *value;
    return Variables::HashTableVariable::isPlain(held) ? static_cast<Variables::HashTableVariable*>(value)
                                                                : nullptr;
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
