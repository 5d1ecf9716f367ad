#include "nodes/setvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "variables/doublevariable.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

SetVarNode::SetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                       NodePointer value)
    : Node("SetVarNode", std::move(passable), std::move(token)), variableName(std::move(variableName)),
      value(std::move(value))
{
}

Node::VariablePointer SetVarNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    assign(globalScope, localScope);
    return emptyResult;
}

void SetVarNode::executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (!mustStop(localScope)) {
        assign(globalScope, localScope);
    }
}

void SetVarNode::placeInFrame(Variables::FrameLayout& frame)
{
    slot = frame.slotOf(variableName);
}

void SetVarNode::replace(const Place& place, VariablePointer newValue)
{
    if (place.slot) {
        place.slots->store(*place.slot, std::move(newValue));
        return;
    }
    place.owner->setVariable(variableName, *place.lookup, std::move(newValue));
}

void SetVarNode::assign(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    // A number stored into a variable holding a plain number: the common step of
    // a loop, done without making the value's object.
    double number = 0.0;
    if (value && value->peekNumber(globalScope, localScope, number, 0)) {
        // A number waiting in a call's slot has no object that anyone could see change.
        if (slot != noSlot && localScope->slot(slot).waits) {
            localScope->slot(slot).number = number;
            return;
        }
        Place place;
        Variables::Variable* const target = findTarget(globalScope, localScope, place);
        if (target && Variables::DoubleVariable::isPlain(*target)) {
            static_cast<Variables::DoubleVariable&>(*target).setValue(number);
            return;
        }
    }
    // No check after the value: an error in it still lets the decision below run.
    VariablePointer newValue = value ? value->execute(globalScope, localScope) : VariablePointer{};

    Place place;
    Variables::Variable* const target = findTarget(globalScope, localScope, place);
    // An assignment never declares.
    if (!target) {
        return;
    }
    // The entry is replaced only as the last step, so target stays valid until then.
    if (target->isConst()) {
        fail(errorFactory().cannotChangeConstant(token, variableName));
        return;
    }
    if (!newValue) {
        replace(place, nullptr);
        return;
    }
    if (target->isRef()) {
        target->setValue(newValue->clone(token));
        return;
    }
    // A number assigned to a number changes the stored object in place, so
    // every holder of that object sees the new value.
    if (target->getType() == Types::VarType::DOUBLE && newValue->getType() == Types::VarType::DOUBLE) {
        target->setValue(newValue->toDouble());
        return;
    }
    replace(place, Variables::Variable::storedCopy(std::move(newValue), token));
}

std::string SetVarNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return variableName;
    }
    return variableName + "=" + value->toString();
}

} // namespace OrvoInterpreter::Nodes
