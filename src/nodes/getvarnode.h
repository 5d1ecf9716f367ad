// GetVarNode: reads a variable, local scope first; it gives the stored object itself.
#pragma once

#include <string>

#include "nodes/node.h"
#include "nodes/nodetype.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

class GetVarNode final : public Node {
public:
    GetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName);

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) override;
    std::string toString() const override;
    int getType() const override { return GET_VAR_NODE; }
    void placeInFrame(Variables::FrameLayout& frame) override { place.placeInFrame(frame); }
    Leaf leaf() const override { return {&place, nullptr}; }

    const std::string& getVariableName() const { return place.name(); }
    // For the nodes that step or assign the variable this node reads.
    const Variables::VariablePlace& getPlace() const { return place; }

private:
    // What evaluate gives once its entry check has passed.
    [[gnu::noinline]] Result read(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) const;

    Variables::VariablePlace place;
};

} // namespace OrvoInterpreter::Nodes
