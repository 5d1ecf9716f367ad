// StepNode: what "++" and "--" after a variable share: the variable's number raised
// or lowered by one in place, and a new number holding the new value as the result.
#pragma once

#include <string>
#include <string_view>

#include "nodes/node.h"
#include "variables/variableplace.h"

namespace OrvoInterpreter::Nodes {

class StepNode : public Node {
public:
    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) final;
    std::string toString() const final;

    const NodePointer& getOperand() const { return operand; }
    // The operand's place where it is a variable read, else null; and the step, 1 or -1.
    const Variables::VariablePlace* getPlace() const { return place; }
    double getStep() const { return step; }

protected:
    StepNode(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token, NodePointer operand,
             double step);

    // The value operation for an operand that holds no plain number.
    virtual VariablePointer stepValue(Variables::Variable& value) = 0;
    virtual std::string_view operatorText() const = 0;

private:
    NodePointer operand;
    // The place of the operand when it is a variable read, as the parser makes it.
    const Variables::VariablePlace* place = nullptr;
    double step;
};

} // namespace OrvoInterpreter::Nodes
