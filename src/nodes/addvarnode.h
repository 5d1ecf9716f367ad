// AddVarNode: the let declaration; it always declares in the local scope and stores a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

class AddVarNode final : public Node {
public:
    AddVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return ADD_VAR_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override { place.placeInFrame(frame); }

    const std::string& getVariableName() const { return place.name(); }
    const NodePointer& getValue() const { return value; }
    const Variables::VariablePlace& getPlace() const { return place; }
    // The let of a value work has evaluated, for code that evaluates it itself.
    Result declare(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope) const;

private:
    // The one rule of the let, for work and declare.
    [[gnu::always_inline]] Result let(Result newValue, const ScopePointer& globalScope,
                                      const ScopePointer& localScope) const;
    // What the declaration stores of the value: its copy, or nothing.
    VariablePointer copyOf(Result value) const;

    Variables::VariablePlace place;
    NodePointer value;
};

} // namespace OrvoInterpreter::Nodes
