#include "nodes/arraysetnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/childpeek.h"
#include "nodes/getvarnode.h"
#include "nodes/textnode.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"

namespace OrvoInterpreter::Nodes {

ArraySetNode::ArraySetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base,
                           std::vector<NodePointer> indexes, NodePointer value)
    : Node("ArraySetNode", std::move(passable), std::move(token)), base(std::move(base)),
      indexes(std::move(indexes)), value(std::move(value))
{
}

Node::VariablePointer ArraySetNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (!base) {
        return fail(errorFactory().variableNotDeclared(token, ""));
    }
    if (storePeeked(globalScope, localScope)) {
        return emptyResult;
    }
    VariablePointer current = base->execute(globalScope, localScope);
    if (!current) {
        // Names the base node's class, so an undeclared variable reads "... in 'GetVarNode'".
        return fail(errorFactory().invalidExpression(ErrorTypes::RUNTIME_ERROR, token, base->getName()));
    }
    // False for constants and references too: they can be read by index but not assigned.
    if (!current->isArray()) {
        return fail(errorFactory().isNotAnArray(token, current->getName()));
    }
    if (indexes.empty()) {
        return fail(errorFactory().requiresAtLeastXArguments(token, current->getName(), 1));
    }
    for (std::size_t position = 0; position + 1 < indexes.size(); ++position) {
        current = descend(current, indexes[position], globalScope, localScope);
        if (!current) {
            return emptyResult;
        }
    }
    store(current, globalScope, localScope);
    return emptyResult;
}

// t[i] = n with a variable's table, an index and a value that can be peeked at:
// nothing runs, so the number goes straight into the table.
bool ArraySetNode::storePeeked(const ScopePointer& globalScope, const ScopePointer& localScope) const
{
    if (indexes.size() != 1 || !indexes[0] || !value || !mayPeek(localScope)) {
        return false;
    }
    Node& from = *base;
    if (&typeid(from) != &typeid(GetVarNode)) {
        return false;
    }
    const VariablePointer& found = static_cast<GetVarNode&>(from).find(globalScope, localScope);
    if (!found) {
        return false;
    }
    Variables::Variable& target = *found;
    if (!Variables::HashTableVariable::isPlain(target)) {
        return false;
    }
    auto& table = static_cast<Variables::HashTableVariable&>(target);
    Node& indexNode = *indexes[0];
    double number = 0.0;
    if (&typeid(indexNode) == &typeid(TextNode)) {
        if (!ChildPeek::number(*value, globalScope, localScope, number, 0)) {
            return false;
        }
        std::string scratch;
        table.storeNumber(static_cast<TextNode&>(indexNode).getValue()->textView(scratch), number);
        return true;
    }
    double index = 0.0;
    if (!ChildPeek::number(indexNode, globalScope, localScope, index, 0) ||
        !ChildPeek::number(*value, globalScope, localScope, number, 0)) {
        return false;
    }
    table.storeNumberAt(index, number);
    return true;
}

Node::VariablePointer ArraySetNode::descend(const VariablePointer& current, const NodePointer& indexNode,
                                            const ScopePointer& globalScope, const ScopePointer& localScope) const
{
    if (!indexNode) {
        return emptyResult;
    }
    const VariablePointer indexValue = indexNode->execute(globalScope, localScope);
    if (!indexValue) {
        return emptyResult;
    }
    const std::string key = indexValue->toString();
    if (!current->get(key, token)) {
        // The inner table carries the name of the table that holds it.
        auto inner = Variables::HashTableVariable::create(passable);
        inner->takeNameOf(*current);
        current->set(key, inner, token);
    }
    return current->get(key, token);
}

void ArraySetNode::store(const VariablePointer& current, const ScopePointer& globalScope,
                         const ScopePointer& localScope) const
{
    const NodePointer& lastIndex = indexes.back();
    if (!lastIndex) {
        return;
    }
    const VariablePointer indexValue = lastIndex->execute(globalScope, localScope);
    if (!indexValue) {
        return;
    }
    Variables::Variable& target = *current;
    if (Variables::HashTableVariable::isPlain(target)) {
        storeInTable(static_cast<Variables::HashTableVariable&>(target), *indexValue, globalScope, localScope);
        return;
    }
    // The value is evaluated after every index, so inner tables made on the way stay when it fails.
    VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};
    if (!newValue) {
        return;
    }
    current->set(indexValue->toString(), Variables::Variable::storedCopy(std::move(newValue), token), token);
}

// What store does for a table: a number is stored as a number, without the
// object that its copy would be.
void ArraySetNode::storeInTable(Variables::HashTableVariable& table, Variables::Variable& indexValue,
                                const ScopePointer& globalScope, const ScopePointer& localScope) const
{
    double number = 0.0;
    if (value && mayPeek(localScope) && value->peekNumber(globalScope, localScope, number, 0)) {
        if (Variables::DoubleVariable::isPlain(indexValue)) {
            table.storeNumberAt(static_cast<Variables::DoubleVariable&>(indexValue).getDoubleValue(), number);
        } else {
            std::string scratch;
            table.storeNumber(indexValue.textView(scratch), number);
        }
        return;
    }
    VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};
    if (!newValue) {
        return;
    }
    VariablePointer copy = Variables::Variable::storedCopy(std::move(newValue), token);
    // The key is the index's text as it is now: the value may have changed
    // the index's object (t[g] = g++).
    if (Variables::DoubleVariable::isPlain(indexValue)) {
        table.keepAt(static_cast<Variables::DoubleVariable&>(indexValue).getDoubleValue(), std::move(copy));
    } else {
        table.keep(indexValue.toString(), std::move(copy));
    }
}

std::string ArraySetNode::toString() const
{
    if (!base) {
        return {};
    }
    std::string text = base->toString();
    for (const NodePointer& indexNode : indexes) {
        text += "[";
        if (indexNode) {
            text += indexNode->toString();
        }
        text += "]";
    }
    if (value) {
        text += "=" + value->toString();
    }
    return text;
}

} // namespace OrvoInterpreter::Nodes
