// AddVarNode: the let declaration; it always declares in the local scope and stores a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/callslots.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

class AddVarNode final : public Node {
public:
    AddVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return ADD_VAR_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override;

    const std::string& getVariableName() const { return variableName; }
    const NodePointer& getValue() const { return value; }

private:
    // The declaration in a call's slot once the value has run.
    VariablePointer declareInSlot(Variables::CallSlots& slots, VariablePointer newValue);

    std::string variableName;
    NodePointer value;
    // Spares the hashing of the name while the local scope keeps its entries:
    // a let in a loop or in a function's body runs again and again.
    Variables::VariableManager::Lookup localLookup;
    // The name's slot in the calls of the function whose body holds the node.
    static constexpr std::size_t noSlot = ~std::size_t{0};
    std::size_t slot = noSlot;
};

} // namespace OrvoInterpreter::Nodes
