// SetVarNode: the assignment; it never declares, changes a number in place and otherwise stores a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

class BinaryOperatorNode;

class SetVarNode final : public Node {
public:
    SetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return SET_VAR_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override { place.placeInFrame(frame); }

    const std::string& getVariableName() const { return place.name(); }
    const NodePointer& getValue() const { return value; }
    const Variables::VariablePlace& getPlace() const { return place; }

private:
    void store(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope);
    // The assignment of newValue where the inline test leaves it.
    [[gnu::noinline]] void assign(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope);
    // The inline test of s += t and s = s + t; false where newValue is left to assign.
    bool joinInPlace(const ScopePointer& globalScope, const ScopePointer& localScope, Result& newValue);
    bool joinPlain(Variables::StringVariable& text, const Result& tail) const;

    Variables::VariablePlace place;
    NodePointer value;
    // The value where it is a join (+) whose left operand reads this variable and
    // whose right one changes nothing; null otherwise.
    BinaryOperatorNode* joining = nullptr;
};

} // namespace OrvoInterpreter::Nodes
