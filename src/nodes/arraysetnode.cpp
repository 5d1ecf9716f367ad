#include "nodes/arraysetnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Nodes {

ArraySetNode::ArraySetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base,
                           std::vector<NodePointer> indexes, NodePointer value)
    : Node("ArraySetNode", std::move(passable), std::move(token)), base(std::move(base)),
      indexes(std::move(indexes)), value(std::move(value))
{
    // It makes its checks itself.
    checksOnEntry = false;
    lastIndexUse = mayChange(this->value) ? Use::Object : Use::Value;
    walksInPlace = !this->indexes.empty() && this->value && !mayChange(this->value);
    for (const NodePointer& indexNode : this->indexes) {
        walksInPlace = walksInPlace && indexNode && !mayChange(indexNode);
    }
    if (this->base && this->indexes.size() == 1 && this->indexes[0] && this->value) {
        baseLeaf = this->base->leaf();
        indexLeaf = this->indexes[0]->leaf();
        valueLeaf = this->value->leaf();
    }
}

Result ArraySetNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    if (!base) {
        return fail(errorFactory().variableNotDeclared(token, ""));
    }
    // The inline tests: a variable holding a table, one leaf index holding a number
    // or a text and a leaf value holding a number: the number goes in by the
    // table's own store. The node runs no entry check of its own, so the one its
    // leaves would pass is made here (see Leaf). Where no index or value may
    // change a variable, the table is taken where the variable holds it, as the
    // base's evaluation would give it, and the walk goes on from there.
    if (const Variables::VariablePlace* const place = baseLeaf.place(); place && !mustStop(localScope)) {
        Variables::HashTableVariable* table = place->peekTable(globalScope, localScope);
        LeafKey key;
        double number = 0.0;
        if (table && key.read(indexLeaf, globalScope, localScope) &&
            valueLeaf.number(globalScope, localScope, number)) {
            if (key.isText) {
                table->storeAt(key.text, Result::ofNumber(number), token, &keyHint);
            } else {
                table->storeAt(key.number, Result::ofNumber(number), token);
            }
            return {};
        }
        if (table && walksInPlace) {
            walk(*table, globalScope, localScope);
            return {};
        }
    }
    Result baseValue = base->evaluate(globalScope, localScope, Use::Object);
    if (baseValue.empty()) {
        // Names the base node's class, so an undeclared variable reads "... in 'GetVarNode'".
        return fail(errorFactory().invalidExpression(ErrorTypes::RUNTIME_ERROR, token, base->getName()));
    }
    const VariablePointer current = std::move(baseValue).toObject(passable);
    // False for constants and references too: they can be read by index but not assigned.
    if (!current->isArray()) {
        return fail(errorFactory().isNotAnArray(token, current->getName()));
    }
    if (indexes.empty()) {
        return fail(errorFactory().requiresAtLeastXArguments(token, current->getName(), 1));
    }
    walk(*current, globalScope, localScope);
    return {};
}

void ArraySetNode::walk(Variables::Variable& start, const ScopePointer& globalScope,
                        const ScopePointer& localScope) const
{
    Variables::Variable* current = &start;
    // Holds each level below the start while the walk is in it.
    VariablePointer level;
    for (std::size_t position = 0; position + 1 < indexes.size(); ++position) {
        level = descend(*current, indexes[position], globalScope, localScope);
        if (!level) {
            return;
        }
        current = level.get();
    }
    store(*current, globalScope, localScope);
}

Node::VariablePointer ArraySetNode::descend(Variables::Variable& current, const NodePointer& indexNode,
                                            const ScopePointer& globalScope, const ScopePointer& localScope) const
{
    if (!indexNode) {
        return nullptr;
    }
    const Result indexValue = indexNode->evaluate(globalScope, localScope, Use::Value);
    if (indexValue.empty()) {
        return nullptr;
    }
    // The inline test: an element already in a table is found by the table's
    // own read, a number index without its key text; a missing one takes the
    // general road below, which makes it.
    if (Variables::HashTableVariable::isPlain(current)) {
        auto& table = static_cast<Variables::HashTableVariable&>(current);
        double index = 0.0;
        if (indexValue.plainNumber(index)) {
            if (VariablePointer element = table.getAt(index)) {
                return element;
            }
        } else if (Variables::StringVariable::isPlain(*indexValue.heldObject())) {
            std::string scratch;
            if (VariablePointer element = table.getAt(indexValue.heldObject()->textView(scratch))) {
                return element;
            }
        }
    }
    const std::string key = indexValue.toText();
    if (!current.get(key, token)) {
        // The inner table carries the name of the table that holds it.
        auto inner = Variables::HashTableVariable::create(passable);
        inner->takeNameOf(current);
        current.set(key, inner, token);
    }
    return current.get(key, token);
}

// The value is evaluated after every index, so inner tables made on the way stay
// when it fails; the last index gives its key only then.
void ArraySetNode::store(Variables::Variable& target, const ScopePointer& globalScope,
                         const ScopePointer& localScope) const
{
    const NodePointer& lastIndex = indexes.back();
    if (!lastIndex) {
        return;
    }
    Result indexValue = lastIndex->evaluate(globalScope, localScope, lastIndexUse);
    if (indexValue.empty()) {
        return;
    }
    Result newValue = value ? value->evaluate(globalScope, localScope, Use::Value) : Result{};
    if (newValue.empty()) {
        return;
    }
    // The inline test: a table stores by its own element store, a number index
    // without its key text.
    if (Variables::HashTableVariable::isPlain(target)) {
        auto& table = static_cast<Variables::HashTableVariable&>(target);
        if (double index = 0.0; indexValue.plainNumber(index)) {
            table.storeAt(index, std::move(newValue), token);
        } else {
            std::string scratch;
            table.storeAt(indexValue.heldObject()->textView(scratch), std::move(newValue), token, &keyHint);
        }
        return;
    }
    target.set(indexValue.toText(),
               Variables::Variable::storedCopy(std::move(newValue).toObject(passable), token), token);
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
