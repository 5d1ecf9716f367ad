#include "nodes/arraygetnode.h"

#include <utility>
#include <vector>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/leftspine.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Nodes {

ArrayGetNode::ArrayGetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base,
                           NodePointer index)
    : Node("ArrayGetNode", std::move(passable), std::move(token)), base(std::move(base)), index(std::move(index))
{
    // It makes its checks itself.
    checksOnEntry = false;
    changesValues = mayChange(this->base) || mayChange(this->index);
    if (this->base && this->base->getType() == ARRAY_GET_NODE) {
        auto* child = static_cast<ArrayGetNode*>(this->base.get());
        chainChild = child->base && child->index ? child : nullptr;
    }
    if (this->base && this->index) {
        baseLeaf = this->base->leaf();
        indexLeaf = this->index->leaf();
    }
    if (chainChild) {
        const unsigned char below = chainChild->peekedChain;
        peekedChain = below != 0 && below < peekedLevels ? below + 1 : 0;
    } else if (baseLeaf.place()) {
        peekedChain = 1;
    }
}

ArrayGetNode::~ArrayGetNode()
{
    NodePointer link = std::move(base);
    while (link && link.use_count() == 1 && link->getType() == ARRAY_GET_NODE) {
        NodePointer next = std::move(static_cast<ArrayGetNode&>(*link).base);
        link = std::move(next);
    }
}

inline Variables::HashTableVariable* ArrayGetNode::peekLevel(const ScopePointer& globalScope,
                                                             const ScopePointer& localScope, LeafKey& key) const
{
    Variables::HashTableVariable* table =
        chainChild ? chainChild->peekTable(globalScope, localScope) : baseLeaf.place()->peekTable(globalScope, localScope);
    return table && key.read(indexLeaf, globalScope, localScope) ? table : nullptr;
}

// One level: an index that changes nothing runs after the table is found, as
// it would after the base's read; its value then reads the table as finish does.
inline bool ArrayGetNode::readOneLevel(const ScopePointer& globalScope, const ScopePointer& localScope, Use use,
                                       Result& out)
{
    Variables::HashTableVariable* table = baseLeaf.place()->peekTable(globalScope, localScope);
    if (!table) {
        return false;
    }
    if (LeafKey key; key.read(indexLeaf, globalScope, localScope)) {
        out = key.isText ? table->readAt(key.text, use, keyHint) : table->readAt(key.number, use);
        return true;
    }
    if (mayChange(index)) {
        return false;
    }
    const Result indexValue = index->evaluate(globalScope, localScope, Use::Value);
    out = indexValue.empty() ? failInvalidIndex() : readFrom(*table, indexValue, use);
    return true;
}

// The inline test: a variable holding a table, read at leaves holding numbers or
// texts, one level by the table's own element read, or several (a[i][j]), each
// inner table read in place, for a number element whose value alone is read: any
// element that the caller could keep or change must be handed out by the tables
// along the chain, as the general path does. The node runs no entry check of its
// own, so the one its leaves would pass is made here, once for the whole chain
// (see Leaf).

inline bool ArrayGetNode::readPeeked(const ScopePointer& globalScope, const ScopePointer& localScope, Use use, Result& out)
{
    if (peekedChain == 0 || (peekedChain > 1 && !takesValue(use)) || mustStop(localScope)) {
        return false;
    }
    if (peekedChain == 1) {
        return readOneLevel(globalScope, localScope, use, out);
    }
    LeafKey key;
    Variables::HashTableVariable* table = peekLevel(globalScope, localScope, key);
    if (!table) {
        return false;
    }
    double number = 0.0;
    if (!(key.isText ? table->peekNumberAt(key.text, number, keyHint) : table->peekNumberAt(key.number, number))) {
        return false;
    }
    out = Result::ofNumber(number);
    return true;
}

Result ArrayGetNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use)
{
    if (!base || !index) {
        return failInvalidExpression();
    }
    if (Result peeked; readPeeked(globalScope, localScope, use, peeked)) {
        return peeked;
    }
    return evaluateChain(globalScope, localScope, use);
}

Result ArrayGetNode::evaluateChain(const ScopePointer& globalScope, const ScopePointer& localScope, Use use)
{
    if (!chainChild) {
        return finish(base->evaluate(globalScope, localScope, Use::Object), globalScope, localScope, use);
    }
    // Nested evaluation would run each inner read's base and index before the
    // outer index, with nothing in between; the loop keeps that order. An
    // inner read's element is the next one's base, taken as its object.
    LeftSpine<ArrayGetNode> spine;
    ArrayGetNode* bottom = this;
    spine.push(bottom);
    while (ArrayGetNode* child = bottom->chainChild) {
        bottom = child;
        spine.push(bottom);
    }
    Result value = bottom->base->evaluate(globalScope, localScope, Use::Object);
    spine.walkOutwards([&](ArrayGetNode& node) {
        value = node.finish(value, globalScope, localScope, &node == this ? use : Use::Object);
    });
    return value;
}

Variables::HashTableVariable* ArrayGetNode::peekTable(const ScopePointer& globalScope,
                                                     const ScopePointer& localScope) const
{
    LeafKey key;
    Variables::HashTableVariable* table = peekLevel(globalScope, localScope, key);
    if (!table) {
        return nullptr;
    }
    return key.isText ? table->peekTableAt(key.text, keyHint) : table->peekTableAt(key.number);
}

Result ArrayGetNode::finish(const Result& baseValue, const ScopePointer& globalScope, const ScopePointer& localScope,
                            Use use)
{
    Result indexValue = index->evaluate(globalScope, localScope, Use::Value);
    if (baseValue.empty()) {
        return failInvalidExpression();
    }
    if (indexValue.empty()) {
        return failInvalidIndex();
    }
    // A bare number (a return value met by the base's entry check) has no name.
    if (baseValue.isBare()) {
        return fail(errorFactory().isNotAnArray(token, ""));
    }
    Variables::Variable& baseObject = *baseValue.heldObject();
    // The inline test: a table is read by its own element read, a number index
    // without its key text.
    if (Variables::HashTableVariable::isPlain(baseObject)) {
        return readFrom(static_cast<Variables::HashTableVariable&>(baseObject), indexValue, use);
    }
    const Types::VarType type = baseObject.getType();
    if (type == Types::VarType::ARRAY || type == Types::VarType::STRING) {
        // The inline test: a text's letter at a number index, without its key text.
        if (double number = 0.0; Variables::StringVariable::isPlain(baseObject) && indexValue.plainNumber(number)) {
            if (VariablePointer letter = static_cast<Variables::StringVariable&>(baseObject).letterAt(number)) {
                return letter;
            }
        }
        return baseObject.get(indexValue.toText(), token);
    }
    return fail(errorFactory().isNotAnArray(token, baseObject.getName()));
}

Result ArrayGetNode::readFrom(Variables::HashTableVariable& table, const Result& indexValue, Use use)
{
    if (double number = 0.0; indexValue.plainNumber(number)) {
        return table.readAt(number, use);
    }
    std::string scratch;
    return table.readAt(indexValue.heldObject()->textView(scratch), use, keyHint);
}

Result ArrayGetNode::failInvalidIndex() const
{
    return fail(errorFactory().invalidIndex(token, getName()));
}

std::string ArrayGetNode::toString() const
{
    if (!base || !index) {
        return {};
    }
    std::vector<const ArrayGetNode*> chain{this};
    while (const ArrayGetNode* child = chain.back()->chainChild) {
        chain.push_back(child);
    }
    std::string text = chain.back()->base->toString();
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        text += "[" + (*link)->index->toString() + "]";
    }
    return text;
}

} // namespace OrvoInterpreter::Nodes
