// AddConstNode: the const declaration; it refuses a name taken in either scope and stores a constant around a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/callslots.h"

namespace OrvoInterpreter::Nodes {

class AddConstNode final : public Node {
public:
    AddConstNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) override;
    std::string toString() const override;
    int getType() const override { return ADD_CONST_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override;

    const std::string& getVariableName() const { return variableName; }
    const NodePointer& getValue() const { return value; }

private:
    // The name in the local scope: a call's slot, or the scope's table.
    bool existsLocally(const ScopePointer& localScope) const;
    bool addLocally(const ScopePointer& localScope, VariablePointer constant) const;

    std::string variableName;
    NodePointer value;
    // The name's slot in the calls of the function whose body holds the node.
    static constexpr std::size_t noSlot = ~std::size_t{0};
    std::size_t slot = noSlot;
};

} // namespace OrvoInterpreter::Nodes
