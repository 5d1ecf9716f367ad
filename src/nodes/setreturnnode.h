// SetReturnNode: the return statement; it fills the local scope's return slot,
// which makes every node in that scope hand the value up.
#pragma once

#include "nodes/node.h"
#include "nodes/nodetype.h"

namespace OrvoInterpreter::Nodes {

class SetReturnNode final : public Node {
public:
    SetReturnNode(std::shared_ptr<Passable> passable, NodePointer value);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    // Fills the slot without handing a copy of the value up.
    void executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return SET_RETURN_NODE; }

    const NodePointer& getValue() const { return value; }

private:
    // The value's result, which the slot stores.
    [[gnu::always_inline]] VariablePointer returnedValue(const ScopePointer& globalScope,
                                                         const ScopePointer& localScope);
    // Fills the slot: with returnedValue, or where the scope wants a number, with
    // the value's number when it is a plain one.
    [[gnu::always_inline]] void storeReturn(const ScopePointer& globalScope, const ScopePointer& localScope);

    NodePointer value;
};

} // namespace OrvoInterpreter::Nodes
