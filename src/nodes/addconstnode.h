// AddConstNode: the const declaration; it refuses a name taken in either scope and stores a constant around a copy.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

class AddConstNode final : public Node {
public:
    AddConstNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName, NodePointer value);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return ADD_CONST_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override { place.placeInFrame(frame); }

    const std::string& getVariableName() const { return place.name(); }
    const NodePointer& getValue() const { return value; }

private:
    Variables::VariablePlace place;
    NodePointer value;
};

} // namespace OrvoInterpreter::Nodes
