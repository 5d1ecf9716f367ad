#include "nodes/binaryoperatornode.h"

#include <utility>
#include <vector>

#include "errorreporting/debug.h"
#include "nodes/leftspine.h"
#include "nodes/nodetype.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Nodes {

BinaryOperatorNode::BinaryOperatorNode(const std::string& name, std::shared_ptr<Passable> passable,
                                       TokenPointer token, NodePointer left, NodePointer right,
                                       Arithmetic operation)
    : Node(name, std::move(passable), std::move(token)), operation(operation), left(std::move(left)),
      right(std::move(right))
{
    changesValues = mayChange(this->left) || mayChange(this->right);
    leftUse = mayChange(this->right) ? Use::Object : Use::Value;
    if (this->left && this->right) {
        leftLeaf = this->left->leaf();
        rightLeaf = this->right->leaf();
    }
    if (this->left && isBinaryOperator(this->left->getType())) {
        const auto* child = static_cast<const BinaryOperatorNode*>(this->left.get());
        if (child->left && child->right) {
            spineBelow = child->spineBelow < longSpine ? child->spineBelow + 1 : longSpine;
        }
    }
}

BinaryOperatorNode::~BinaryOperatorNode()
{
    NodePointer link = std::move(left);
    while (link && link.use_count() == 1 && isBinaryOperator(link->getType())) {
        NodePointer next = std::move(static_cast<BinaryOperatorNode&>(*link).left);
        link = std::move(next);
    }
}

bool BinaryOperatorNode::isBinaryOperator(int nodeType)
{
    switch (nodeType) {
    case ADD_NODE:
    case SUB_NODE:
    case MUL_NODE:
    case DIV_NODE:
    case MOD_NODE:
    case BITWISE_AND_NODE:
    case BITWISE_OR_NODE:
    case BITWISE_XOR_NODE:
    case LEFT_SHIFT_NODE:
    case RIGHT_SHIFT_NODE:
    case IF_EQUAL_NODE:
    case IF_NOT_EQUAL_NODE:
    case IF_OVER_NODE:
    case IF_OVER_OR_EQUAL_NODE:
    case IF_UNDER_NODE:
    case IF_UNDER_OR_EQUAL_NODE:
        return true;
    default:
        return false;
    }
}

Result BinaryOperatorNode::work(const ScopePointer& globalScope, const ScopePointer& localScope, Use)
{
    // The inline test: a left leaf holding a plain number, read as its evaluation
    // would read it (see Leaf), and with a right leaf holding one too, the two
    // combine by the rule of numbers. The left one is read first only where the
    // right operand cannot change it.
    if (double leftNumber = 0.0; leftUse == Use::Value && leftLeaf.number(globalScope, localScope, leftNumber)) {
        if (double rightNumber = 0.0; rightLeaf.number(globalScope, localScope, rightNumber)) {
            return Result::ofNumber(Variables::DoubleVariable::combine(operation, leftNumber, rightNumber));
        }
        return finishNumber(leftNumber, globalScope, localScope);
    }
    return evaluateOperands(globalScope, localScope);
}

Result BinaryOperatorNode::finishNumber(double leftNumber, const ScopePointer& globalScope,
                                        const ScopePointer& localScope)
{
    return finish(Result::ofNumber(leftNumber), globalScope, localScope);
}

Result BinaryOperatorNode::evaluateOperands(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    if (!left || !right) {
        ErrorReporting::Debug::print(missingOperandTrace());
        return {};
    }
    if (spineBelow < longSpine) {
        return finish(left->work(globalScope, localScope, leftUse), globalScope, localScope);
    }
    return evaluateSpine(globalScope, localScope);
}

Result BinaryOperatorNode::evaluateSpine(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    // Nested evaluation would enter each inner node right after its parent's
    // own entry check and child test, with nothing run in between, so the
    // inner nodes would pass both; what remains of their work is finish, in
    // order from the innermost node outwards. The node where the loop stops
    // has a short spine below it, which its own work recurses along.
    LeftSpine<BinaryOperatorNode> spine;
    BinaryOperatorNode* bottom = this;
    while (bottom->spineBelow == longSpine) {
        spine.push(bottom);
        bottom = bottom->spineChild();
    }
    Result value = bottom->work(globalScope, localScope, Use::Value);
    spine.walkOutwards(
        [&](BinaryOperatorNode& node) { value = node.finish(std::move(value), globalScope, localScope); });
    return value;
}

inline Result BinaryOperatorNode::complete(Result& leftValue, Result& rightValue)
{
    if (leftValue.empty() || rightValue.empty()) {
        return failInvalidExpression();
    }
    if (double number = 0.0; quickly(leftValue, rightValue, number)) {
        return Result::ofNumber(number);
    }
    return operate(std::move(leftValue).toObject(passable), std::move(rightValue).toObject(passable));
}

inline Result BinaryOperatorNode::finish(Result leftValue, const ScopePointer& globalScope,
                                         const ScopePointer& localScope)
{
    // The inline test: a plain number on the left and a right leaf holding one,
    // read as the leaf's evaluation, its entry check included, would read it.
    if (double leftNumber = 0.0, rightNumber = 0.0; leftValue.plainNumber(leftNumber) && !mustStop(localScope) &&
                                                    rightLeaf.number(globalScope, localScope, rightNumber)) {
        return Result::ofNumber(Variables::DoubleVariable::combine(operation, leftNumber, rightNumber));
    }
    // The right operand runs even after the left one failed. A number's and a
    // text's operations read no more of it than its value and keep nothing of
    // it, so an element comes as the object its table holds.
    const Variables::VariablePointer& leftObject = leftValue.heldObject();
    const bool valueWillDo = leftValue.isBare() || (leftObject && (Variables::DoubleVariable::isPlain(*leftObject) ||
                                                                   Variables::StringVariable::isPlain(*leftObject)));
    Result rightValue = evaluateRight(valueWillDo, globalScope, localScope);
    return complete(leftValue, rightValue);
}

Result BinaryOperatorNode::finishWithRight(Result rightValue, const ScopePointer& globalScope,
                                           const ScopePointer& localScope)
{
    Result leftValue = left->work(globalScope, localScope, leftUse);
    return complete(leftValue, rightValue);
}

inline bool BinaryOperatorNode::quickly(const Result& leftValue, const Result& rightValue, double& out) const
{
    double leftNumber = 0.0;
    if (leftValue.plainNumber(leftNumber)) {
        double rightNumber = 0.0;
        if (!rightValue.plainNumber(rightNumber)) {
            return false;
        }
        out = Variables::DoubleVariable::combine(operation, leftNumber, rightNumber);
        return true;
    }
    const Variables::VariablePointer& leftObject = leftValue.heldObject();
    if (!Variables::DoubleVariable::isComparison(operation) || !Variables::StringVariable::isPlain(*leftObject)) {
        return false;
    }
    const auto& text = static_cast<const Variables::StringVariable&>(*leftObject);
    if (rightValue.isBare()) {
        Variables::DoubleVariable number(passable, rightValue.bareNumber());
        return text.compareBytes(operation, number, out);
    }
    return text.compareBytes(operation, *rightValue.heldObject(), out);
}

std::string BinaryOperatorNode::toString() const
{
    if (!left || !right) {
        return {};
    }
    std::vector<const BinaryOperatorNode*> spine{this};
    while (const BinaryOperatorNode* child = spine.back()->spineChild()) {
        spine.push_back(child);
    }
    std::string text = spine.back()->left->toString();
    for (auto link = spine.rbegin(); link != spine.rend(); ++link) {
        (*link)->appendRight(text);
    }
    return text;
}

void BinaryOperatorNode::appendRight(std::string& text) const
{
    const std::string_view operatorSymbol = operatorText();
    const std::string rightText = right->toString();
    text += operatorSymbol;
    // "--" would scan back as a decrement, so two minus signs keep a blank between them.
    if (operatorSymbol == "-" && !rightText.empty() && rightText.front() == '-') {
        text += ' ';
    }
    text += rightText;
}

} // namespace OrvoInterpreter::Nodes
