// IncrementNode: "++" after a variable; raises a number by one in place.
#pragma once

#include "nodes/nodetype.h"
#include "nodes/stepnode.h"

namespace OrvoInterpreter::Nodes {

class IncrementNode final : public StepNode {
public:
    IncrementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    int getType() const override { return INCREMENT_NODE; }

private:
    VariablePointer stepValue(Variables::Variable& value) override { return value.increment(token); }
    std::string_view operatorText() const override { return "++"; }
};

} // namespace OrvoInterpreter::Nodes
