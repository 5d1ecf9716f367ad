// ArrayGetNode: reads one element, base[index]. It runs no entry check, so it
// works even after an error has been recorded. Chains a[1][2]... nest to the
// left without a bound, so they are walked in loops like the operator chains.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Variables {
class HashTableVariable;
class TableSlot;
} // namespace OrvoInterpreter::Variables

namespace OrvoInterpreter::Nodes {

class ArrayGetNode final : public Node {
public:
    ArrayGetNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer base, NodePointer index);
    ~ArrayGetNode() override;

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return ARRAY_GET_NODE; }
    // A number element of a table read in place, the table left as it is: the
    // base a variable or another such read, the index a number to peek at or a
    // text literal.
    bool peekNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out, int depth) override;
    // A number element read where only its value counts needs no object of its own.
    bool executeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                       VariablePointer& value) override;

    // The object execute would give, found without running anything or
    // changing the table; null where it is a number, absent, or only execute can tell.
    Variables::Variable* peekElement(const ScopePointer& globalScope, const ScopePointer& localScope);

    const NodePointer& getBase() const { return base; }
    const NodePointer& getIndex() const { return index; }

private:
    // The base, when it is an element read with both children: the next link of the chain.
    ArrayGetNode* chainChild() const;
    // The index and the read once the base value is known.
    VariablePointer finish(const VariablePointer& baseValue, const ScopePointer& globalScope,
                           const ScopePointer& localScope);

    // The slot that execute would read, found without running anything or
    // changing the table; null where only execute can tell.
    const Variables::TableSlot* peekSlot(const ScopePointer& globalScope, const ScopePointer& localScope, int depth);
    Variables::HashTableVariable* peekTable(const ScopePointer& globalScope, const ScopePointer& localScope,
                                            int depth);

    NodePointer base;
    NodePointer index;
    // Set when an element read was no number, as where a function is passed
    // the tables of a table one by one: the next reads, up to this many, then
    // go straight to execute without looking for a number first.
    static constexpr unsigned char objectReadsAhead = 16;
    unsigned char objectReads = 0;
};

} // namespace OrvoInterpreter::Nodes
