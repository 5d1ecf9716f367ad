// DecrementNode: "--" after a variable; lowers a number by one in place.
#pragma once

#include "nodes/nodetype.h"
#include "nodes/stepnode.h"

namespace OrvoInterpreter::Nodes {

class DecrementNode final : public StepNode {
public:
    DecrementNode(std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand);

    int getType() const override { return DECREMENT_NODE; }

private:
    VariablePointer stepValue(Variables::Variable& value) override { return value.decrement(token); }
    std::string_view operatorText() const override { return "--"; }
};

} // namespace OrvoInterpreter::Nodes
