// ArrayGetNode: reads one element, base[index]. It runs no entry check, so it
// works even after an error has been recorded. Chains a[1][2]... nest to the
// left without a bound, so they are walked in loops like the operator chains.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/hashtablevariable.h"

namespace OrvoInterpreter::Nodes {

class ArrayGetNode final : public Node {
public:
    ArrayGetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base, NodePointer index);
    ~ArrayGetNode() override;

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return ARRAY_GET_NODE; }

    const NodePointer& getBase() const { return base; }
    const NodePointer& getIndex() const { return index; }

private:
    // The inline test of evaluate; false where the general path must tell.
    [[gnu::always_inline]] bool readPeeked(const ScopePointer& globalScope, const ScopePointer& localScope, Use use,
                                           Result& out);
    // readPeeked's test for a read of a variable: false where the general path must tell.
    [[gnu::always_inline]] bool readOneLevel(const ScopePointer& globalScope, const ScopePointer& localScope, Use use,
                                             Result& out);
    // A table's element at an index value, number or text: the read of every road.
    Result readFrom(Variables::HashTableVariable& table, const Result& indexValue, Use use);
    // "Invalid index" for an index without a value.
    [[gnu::noinline]] Result failInvalidIndex() const;
    // The general path: the base evaluated, then the index and the read.
    [[gnu::noinline]] Result evaluateChain(const ScopePointer& globalScope, const ScopePointer& localScope, Use use);
    // The table below this read, read in place along the chain, and this read's
    // key; null where a level does not hold a table or the index is not a number
    // or text leaf.
    [[gnu::always_inline]] Variables::HashTableVariable* peekLevel(const ScopePointer& globalScope,
                                                                   const ScopePointer& localScope,
                                                                   LeafKey& key) const;
    // The table this read gives, read in place along the chain below it; null
    // where a level does not hold a table or an index is not a number or text leaf.
    Variables::HashTableVariable* peekTable(const ScopePointer& globalScope, const ScopePointer& localScope) const;
    // Levels of a chain of reads that the inline test follows; deeper ones are
    // left to the general path.
    static constexpr unsigned char peekedLevels = 8;
    // The index and the read once the base value is known; use is how the
    // caller of this read takes the element.
    Result finish(const Result& baseValue, const ScopePointer& globalScope, const ScopePointer& localScope,
                  Use use);

    NodePointer base;
    NodePointer index;
    // The base, when it is an element read with both children: the next link
    // of the chain; known when the node is built.
    ArrayGetNode* chainChild = nullptr;
    // Where the children keep what they read when they are leaves.
    Leaf baseLeaf;
    Leaf indexLeaf;
    // The levels of the chain down to a variable at its bottom, this one
    // included; 0 where it does not end in a variable or is too deep to follow.
    unsigned char peekedChain = 0;
    // Where this read last found its key among a table's hashed keys: most
    // reads of one node look up one key (see TableEntries::findHinted).
    mutable std::uint32_t keyHint = 0;
};

} // namespace OrvoInterpreter::Nodes
