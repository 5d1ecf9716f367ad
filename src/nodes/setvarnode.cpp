#include "nodes/setvarnode.h"

#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "nodes/binaryoperatornode.h"
#include "nodes/getvarnode.h"
#include "variables/doublevariable.h"
#include "variables/framelayout.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Nodes {

SetVarNode::SetVarNode(std::shared_ptr<Passable> passable, TokenPointer token, std::string variableName,
                       NodePointer value)
    : Node("SetVarNode", std::move(passable), std::move(token)), place(variableName),
      value(std::move(value))
{
    if (this->value && this->value->getType() == ADD_NODE) {
        auto* const join = static_cast<BinaryOperatorNode*>(this->value.get());
        const NodePointer& left = join->getLeft();
        if (left && left->getType() == GET_VAR_NODE &&
            static_cast<const GetVarNode&>(*left).getVariableName() == place.name() && join->getRight() &&
            !mayChange(join->getRight())) {
            joining = join;
        }
    }
}

Result SetVarNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    // No check after the value: an error in it still lets the assignment run.
    if (joining) {
        if (Result newValue; !joinInPlace(globalScope, localScope, newValue)) {
            store(std::move(newValue), globalScope, localScope);
        }
        return {};
    }
    store(value ? value->work(globalScope, localScope, Use::Value) : Result{}, globalScope, localScope);
    return {};
}

inline void SetVarNode::store(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope)
{
    // The inline test: a plain number assigned to a variable that holds a plain
    // number changes that number in place, as the last step of assign would.
    if (double number = 0.0; newValue.plainNumber(number) && place.storeNumber(globalScope, localScope, number)) {
        return;
    }
    assign(std::move(newValue), globalScope, localScope);
}

void SetVarNode::assign(Result newValue, const ScopePointer& globalScope, const ScopePointer& localScope)
{
    const Variables::VariablePlace::Found found = place.find(globalScope, localScope, passable);
    Variables::Variable* const target = found.value;
    // An assignment never declares.
    if (!target) {
        return;
    }
    // The entry is replaced only as the last step, so target stays valid until then.
    if (target->isConst()) {
        fail(errorFactory().cannotChangeConstant(token, place.name()));
        return;
    }
    if (newValue.empty()) {
        place.replace(found, globalScope, localScope, nullptr);
        return;
    }
    VariablePointer object = std::move(newValue).toObject(passable);
    if (target->isRef()) {
        target->setValue(object->clone(token));
        return;
    }
    // A number assigned to a number changes the stored object in place, so
    // every holder of that object sees the new value.
    if (target->getType() == Types::VarType::DOUBLE && object->getType() == Types::VarType::DOUBLE) {
        target->setValue(object->toDouble());
        return;
    }
    place.replace(found, globalScope, localScope, Variables::Variable::storedCopy(std::move(object), token));
}

// Where the variable's text has no other holder and no name (see
// VariablePlace::soleText) and the right operand gives a plain text or number,
// the text is joined in place, which leaves what assigning the new join would
// leave: an unnamed text of the joined bytes that nothing else holds. The
// right operand runs as the join's own work runs it; where the join cannot be
// made in place, the rest of that work runs on its value.
bool SetVarNode::joinInPlace(const ScopePointer& globalScope, const ScopePointer& localScope, Result& newValue)
{
    const auto& reads = static_cast<const GetVarNode&>(*joining->getLeft()).getPlace();
    if (!reads.sameAs(place) || !place.soleText(globalScope, localScope)) {
        newValue = joining->work(globalScope, localScope, Use::Value);
        return false;
    }
    Result tail = joining->rightAfterText(globalScope, localScope);
    if (Variables::StringVariable* text = place.soleText(globalScope, localScope); text && joinPlain(*text, tail)) {
        return true;
    }
    newValue = joining->finishWithRight(std::move(tail), globalScope, localScope);
    return false;
}

// A number's and a text's own texts are all a join reads of them.
bool SetVarNode::joinPlain(Variables::StringVariable& text, const Result& tail) const
{
    if (tail.isBare()) {
        Variables::DoubleVariable number(passable, tail.bareNumber());
        text.join(number);
        return true;
    }
    const VariablePointer& object = tail.heldObject();
    if (!object || !Variables::Variable::isPlainNumberOrText(*object)) {
        return false;
    }
    text.join(*object);
    return true;
}

std::string SetVarNode::toString() const
{
    // Without a value it prints as written, which parses back to this node.
    if (!value) {
        return place.name();
    }
    return place.name() + "=" + value->toString();
}

} // namespace OrvoInterpreter::Nodes
