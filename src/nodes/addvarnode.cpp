#include "nodes/addvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

AddVarNode::AddVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                       NodePointer value)
    : Node("AddVarNode", std::move(passable), std::move(token)), variableName(std::move(variableName)),
      value(std::move(value))
{
}

Node::VariablePointer AddVarNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (slot != noSlot) {
        return declareInSlot(localScope->getSlots(), std::move(newValue));
    }
    Variables::VariableManager& variables = *localScope->getVariableManager();
    // A let of a name the local scope holds replaces it, a constant too, without a word.
    if (variables.get(variableName, localLookup)) {
        variables.setVariable(variableName, localLookup,
                              newValue ? Variables::Variable::storedCopy(std::move(newValue), token) : VariablePointer{});
        return emptyResult;
    }
    if (!newValue) {
        return failInvalidExpression();
    }
    if (!variables.addVariable(variableName, localLookup,
                               Variables::Variable::storedCopy(std::move(newValue), token))) {
        return fail(errorFactory().variableNotDeclared(token, variableName));
    }
    return emptyResult;
}

void AddVarNode::placeInFrame(Variables::FrameLayout& frame)
{
    slot = frame.slotOf(variableName);
}

// What the table's get, setVariable and addVariable do above, on the slot.
Node::VariablePointer AddVarNode::declareInSlot(Variables::CallSlots& slots, VariablePointer newValue)
{
    Variables::CallSlots::Slot& local = slots[slot];
    if (Variables::CallSlots::holds(local)) {
        slots.store(
            local, newValue ? Variables::Variable::storedCopy(std::move(newValue), token) : VariablePointer{});
        return emptyResult;
    }
    if (!newValue) {
        return failInvalidExpression();
    }
    VariablePointer copy = Variables::Variable::storedCopy(std::move(newValue), token);
    if (!copy) {
        return fail(errorFactory().variableNotDeclared(token, variableName));
    }
    copy->setName(variableName);
    slots.store(local, std::move(copy));
    return emptyResult;
}

std::string AddVarNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return "let " + variableName;
    }
    return "let " + variableName + "=" + value->toString();
}

} // namespace OrvoInterpreter::Nodes
