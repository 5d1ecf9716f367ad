// ArraySetNode: the element assignment base[i]...[k] = value. It creates the
// inner tables missing on the way and stores a copy under the last index; it
// runs no entry check.
#pragma once

#include <vector>

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class ArraySetNode final : public Node {
public:
    ArraySetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base,
                 std::vector<NodePointer> indexes, NodePointer value);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return ARRAY_SET_NODE; }

    const NodePointer& getBase() const { return base; }
    const std::vector<NodePointer>& getIndexes() const { return indexes; }
    const NodePointer& getValue() const { return value; }

private:
    // From the table the base gives: down every index but the last, then the store.
    void walk(Variables::Variable& start, const ScopePointer& globalScope, const ScopePointer& localScope) const;
    // Steps down one index, creating a table there when the element is
    // missing; the empty pointer ends the walk without a record.
    VariablePointer descend(Variables::Variable& current, const NodePointer& indexNode,
                            const ScopePointer& globalScope, const ScopePointer& localScope) const;
    void store(Variables::Variable& target, const ScopePointer& globalScope, const ScopePointer& localScope) const;

    NodePointer base;
    std::vector<NodePointer> indexes;
    NodePointer value;
    // Where the children keep what they read when they are leaves.
    Leaf baseLeaf;
    Leaf indexLeaf;
    Leaf valueLeaf;
    // How the last index is taken: its key is its text once the value has run,
    // so as its object where the value may change it (t[g] = g++).
    Use lastIndexUse = Use::Value;
    // Whether every index and the value are there and none may change a
    // variable: the base's table may then be taken where its variable holds it.
    bool walksInPlace = false;
    // Where the last index's key was last found among a table's hashed keys
    // (see TableEntries::findHinted).
    mutable std::uint32_t keyHint = 0;
};

} // namespace OrvoInterpreter::Nodes
