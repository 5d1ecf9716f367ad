#include "nodes/binaryoperatornode.h"

#include <array>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "errorreporting/debug.h"
#include "nodes/getvarnode.h"
#include "nodes/leftspine.h"
#include "nodes/nodetype.h"
#include "nodes/numbernode.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Nodes {


BinaryOperatorNode::BinaryOperatorNode(const std::string& name, std::shared_ptr<Passable> passable,
                                       TokenPointer token, NodePointer left, NodePointer right)
    : Node(name, std::move(passable), std::move(token)), left(std::move(left)), right(std::move(right))
{
    changesValues = mayChange(this->left) || mayChange(this->right);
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

BinaryOperatorNode* BinaryOperatorNode::findSpineChild() const
{
    if (!left || !isBinaryOperator(left->getType())) {
        return nullptr;
    }
    auto* child = static_cast<BinaryOperatorNode*>(left.get());
    return child->left && child->right ? child : nullptr;
}

Node::VariablePointer BinaryOperatorNode::execute(const ScopePointer& globalScope, const ScopePointer& localScope)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        return stoppedResult(localScope);
    }
    if (!left || !right) {
        ErrorReporting::Debug::print(missingOperandTrace());
        return emptyResult;
    }
    double number = 0.0;
    Variables::DoubleVariable::Arithmetic operation{};
    if (combinesNumbers(operation) && peekable() && peekNumber(globalScope, localScope, number, 0)) {
        return numberResult(number);
    }
    if (!spineChild()) {
        VariablePointer value;
        if (evaluate(globalScope, localScope, number, value)) {
            return numberResult(number);
        }
        return value;
    }
    return executeSpine(globalScope, localScope);
}

bool BinaryOperatorNode::executeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                                       VariablePointer& value)
{
    ErrorReporting::Debug::print(getName());
    if (mustStop(localScope)) {
        value = stoppedResult(localScope);
        return false;
    }
    if (!left || !right) {
        ErrorReporting::Debug::print(missingOperandTrace());
        value = emptyResult;
        return false;
    }
    Variables::DoubleVariable::Arithmetic operation{};
    if (combinesNumbers(operation) && peekable() && peekNumber(globalScope, localScope, out, 0)) {
        return true;
    }
    if (!spineChild()) {
        return evaluate(globalScope, localScope, out, value);
    }
    value = executeSpine(globalScope, localScope);
    return false;
}

inline bool BinaryOperatorNode::evaluate(const ScopePointer& globalScope, const ScopePointer& localScope,
                                         double& out, VariablePointer& value)
{
    Variables::DoubleVariable::Arithmetic operation{};
    // The operation takes the very object the left operand gave, as it is once
    // the right operand has run: a right operand that may change it (g + g++)
    // leaves no number of the left to read first.
    if (!combinesNumbers(operation) || mayChange(right)) {
        value = finish(left->execute(globalScope, localScope), globalScope, localScope);
        return false;
    }
    // Of two plain numbers the operation needs nothing but their values, so
    // operands that can give just a number (calls) make no object for it.
    double leftNumber = 0.0;
    VariablePointer leftValue;
    if (!left->executeNumber(globalScope, localScope, leftNumber, leftValue)) {
        if (leftValue && &typeid(*leftValue) == &typeid(Variables::StringVariable) &&
            operation >= Variables::DoubleVariable::Arithmetic::Under) {
            return compareText(std::move(leftValue), globalScope, localScope, out, value);
        }
        if (!leftValue || !Variables::DoubleVariable::isPlain(*leftValue)) {
            value = finish(std::move(leftValue), globalScope, localScope);
            return false;
        }
        leftNumber = static_cast<const Variables::DoubleVariable&>(*leftValue).getDoubleValue();
    }
    double rightNumber = 0.0;
    VariablePointer rightValue;
    if (!right->executeNumber(globalScope, localScope, rightNumber, rightValue)) {
        if (!rightValue || !Variables::DoubleVariable::isPlain(*rightValue)) {
            value = operateOnNumber(std::move(leftValue), leftNumber, rightValue);
            return false;
        }
        rightNumber = static_cast<const Variables::DoubleVariable&>(*rightValue).getDoubleValue();
    }
    out = Variables::DoubleVariable::combine(operation, leftNumber, rightNumber);
    return true;
}

// A comparison whose left operand is a text, where only the result's number
// is wanted: a text that compares bytes gives it without a result object.
bool BinaryOperatorNode::compareText(VariablePointer leftValue, const ScopePointer& globalScope,
                                     const ScopePointer& localScope, double& out, VariablePointer& value)
{
    VariablePointer rightValue = right->execute(globalScope, localScope);
    if (!rightValue) {
        value = failInvalidExpression();
        return false;
    }
    if (static_cast<const Variables::StringVariable&>(*leftValue).compareBytes(arithmetic, *rightValue, out)) {
        return true;
    }
    value = operate(leftValue, rightValue);
    return false;
}

Node::VariablePointer BinaryOperatorNode::operateOnNumber(VariablePointer leftValue, double leftNumber,
                                                          const VariablePointer& rightValue)
{
    if (!rightValue) {
        return failInvalidExpression();
    }
    // A number's operations read nothing of it but its value, so a new one
    // stands in for a left operand that gave only its number.
    if (!leftValue) {
        leftValue = Variables::DoubleVariable::create(passable, leftNumber);
    }
    return operate(leftValue, rightValue);
}

BinaryOperatorNode::Operand BinaryOperatorNode::kindOf(const Node& operand)
{
    switch (operand.getType()) {
    case GET_VAR_NODE:
        return Operand::Variable;
    case NUMBER_NODE:
        return Operand::Number;
    case BRACKET_NODE:
    case ARRAY_GET_NODE:
        return Operand::Nested;
    default:
        return isBinaryOperator(operand.getType()) ? Operand::Nested : Operand::Other;
    }
}

inline bool BinaryOperatorNode::peekOperand(Node& operand, Operand kind, const ScopePointer& globalScope,
                                     const ScopePointer& localScope, double& out, int depth)
{
    switch (kind) {
    case Operand::Variable:
        return static_cast<GetVarNode&>(operand).peekPlain(globalScope, localScope, out);
    case Operand::Number:
        return static_cast<NumberNode&>(operand).peekPlain(out);
    case Operand::Nested:
        return operand.peekNumber(globalScope, localScope, out, depth);
    case Operand::Other:
        break;
    }
    return false;
}

inline bool BinaryOperatorNode::peekBoth(BinaryOperatorNode& node, Operand leftOperand, Operand rightOperand,
                                         Variables::DoubleVariable::Arithmetic operation,
                                         const ScopePointer& globalScope, const ScopePointer& localScope,
                                         double& out, int depth)
{
    double leftNumber = 0.0;
    double rightNumber = 0.0;
    if (!peekOperand(*node.left, leftOperand, globalScope, localScope, leftNumber, depth) ||
        !peekOperand(*node.right, rightOperand, globalScope, localScope, rightNumber, depth)) {
        return false;
    }
    out = Variables::DoubleVariable::combine(operation, leftNumber, rightNumber);
    return true;
}

bool BinaryOperatorNode::choosePeeker(BinaryOperatorNode& node, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, double& out, int depth)
{
    Variables::DoubleVariable::Arithmetic operation{};
    node.peeker = &peekAny;
    if (node.combinesNumbers(operation)) {
        const auto leaf = [](Operand kind) { return kind == Operand::Variable || kind == Operand::Number; };
        if (leaf(node.leftKind) && leaf(node.rightKind)) {
            const bool leftVariable = node.leftKind == Operand::Variable;
            const bool rightVariable = node.rightKind == Operand::Variable;
            if (leftVariable && rightVariable) {
                node.peeker = leavesPeeker<Operand::Variable, Operand::Variable>(operation);
            } else if (leftVariable) {
                node.peeker = leavesPeeker<Operand::Variable, Operand::Number>(operation);
            } else if (rightVariable) {
                node.peeker = leavesPeeker<Operand::Number, Operand::Variable>(operation);
            } else {
                node.peeker = leavesPeeker<Operand::Number, Operand::Number>(operation);
            }
        }
    }
    return node.peeker(node, globalScope, localScope, out, depth);
}

template <BinaryOperatorNode::Operand leftOperand, BinaryOperatorNode::Operand rightOperand>
BinaryOperatorNode::Peeker BinaryOperatorNode::leavesPeeker(Variables::DoubleVariable::Arithmetic operation)
{
    using Arithmetic = Variables::DoubleVariable::Arithmetic;
    // One peeker per operation, in the order the operations are declared.
    static constexpr auto peekers = []<std::size_t... index>(std::index_sequence<index...>) {
        return std::array<Peeker, sizeof...(index)>{
            &peekLeaves<leftOperand, rightOperand, static_cast<Arithmetic>(index)>...};
    }(std::make_index_sequence<static_cast<std::size_t>(Arithmetic::NotEqual) + 1>());
    return peekers[static_cast<std::size_t>(operation)];
}

template <BinaryOperatorNode::Operand leftOperand, BinaryOperatorNode::Operand rightOperand,
          Variables::DoubleVariable::Arithmetic operation>
bool BinaryOperatorNode::peekLeaves(BinaryOperatorNode& node, const ScopePointer& globalScope,
                                    const ScopePointer& localScope, double& out, int)
{
    return peekBoth(node, leftOperand, rightOperand, operation, globalScope, localScope, out, 0);
}

bool BinaryOperatorNode::peekAny(BinaryOperatorNode& node, const ScopePointer& globalScope,
                                 const ScopePointer& localScope, double& out, int depth)
{
    Variables::DoubleVariable::Arithmetic operation{};
    if (depth >= peekDepth || !node.left || !node.right || !node.combinesNumbers(operation)) {
        return false;
    }
    return peekBoth(node, node.leftKind, node.rightKind, operation, globalScope, localScope, out, depth + 1);
}

Node::VariablePointer BinaryOperatorNode::executeSpine(const ScopePointer& globalScope,
                                                       const ScopePointer& localScope)
{
    // Nested execution would enter each inner node right after its parent's
    // own entry check and child test, with nothing run in between, so the
    // inner nodes would pass both; what remains of their work is finish, in
    // order from the innermost node outwards.
    LeftSpine<BinaryOperatorNode> spine;
    BinaryOperatorNode* bottom = this;
    spine.push(bottom);
    while (BinaryOperatorNode* child = bottom->spineChild()) {
        bottom = child;
        spine.push(bottom);
    }
    VariablePointer value = bottom->left->execute(globalScope, localScope);
    spine.walkOutwards(
        [&](BinaryOperatorNode& node) { value = node.finish(std::move(value), globalScope, localScope); });
    return value;
}

inline Node::VariablePointer BinaryOperatorNode::finish(VariablePointer leftValue, const ScopePointer& globalScope,
                                                        const ScopePointer& localScope)
{
    // The right operand runs even after the left one failed.
    VariablePointer rightValue = right->execute(globalScope, localScope);
    if (!leftValue || !rightValue) {
        return failInvalidExpression();
    }
    // Numbers are the common case, and a number result made per operation
    // would cost more than the operation itself.
    Variables::DoubleVariable::Arithmetic operation{};
    if (Variables::DoubleVariable::isPlain(*leftValue) && Variables::DoubleVariable::isPlain(*rightValue) &&
        combinesNumbers(operation)) {
        auto& leftNumber = static_cast<Variables::DoubleVariable&>(*leftValue);
        auto& rightNumber = static_cast<Variables::DoubleVariable&>(*rightValue);
        const double number =
            Variables::DoubleVariable::combine(operation, leftNumber.getDoubleValue(), rightNumber.getDoubleValue());
        // An operand number that nothing but this operation holds (what a call
        // returned, say) would be dropped here: it becomes the result instead,
        // as no holder is left to tell it from a new number.
        if (rightValue.use_count() == 1 && !rightNumber.getToken()) {
            rightNumber.reuseAs(number);
            return rightValue;
        }
        if (leftValue.use_count() == 1 && !leftNumber.getToken()) {
            leftNumber.reuseAs(number);
            return leftValue;
        }
        return numberResult(number);
    }
    return operate(leftValue, rightValue);
}

void BinaryOperatorNode::chooseNumberRoad()
{
    using Arithmetic = Variables::DoubleVariable::Arithmetic;
    if (left && right) {
        leftKind = kindOf(*left);
        rightKind = kindOf(*right);
    }
    numberRoad = NumberRoad::Combine;
    switch (getType()) {
    case ADD_NODE:
        arithmetic = Arithmetic::Add;
        break;
    case SUB_NODE:
        arithmetic = Arithmetic::Sub;
        break;
    case MUL_NODE:
        arithmetic = Arithmetic::Mul;
        break;
    case DIV_NODE:
        arithmetic = Arithmetic::Div;
        break;
    case MOD_NODE:
        arithmetic = Arithmetic::Mod;
        break;
    case IF_UNDER_NODE:
        arithmetic = Arithmetic::Under;
        break;
    case IF_UNDER_OR_EQUAL_NODE:
        arithmetic = Arithmetic::UnderOrEqual;
        break;
    case IF_OVER_NODE:
        arithmetic = Arithmetic::Over;
        break;
    case IF_OVER_OR_EQUAL_NODE:
        arithmetic = Arithmetic::OverOrEqual;
        break;
    case IF_EQUAL_NODE:
        arithmetic = Arithmetic::Equal;
        break;
    case IF_NOT_EQUAL_NODE:
        arithmetic = Arithmetic::NotEqual;
        break;
    default:
        numberRoad = NumberRoad::Operate;
        break;
    }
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
    const std::string_view operation = operatorText();
    const std::string rightText = right->toString();
    text += operation;
    // "--" would scan back as a decrement, so two minus signs keep a blank between them.
    if (operation == "-" && !rightText.empty() && rightText.front() == '-') {
        text += ' ';
    }
    text += rightText;
}

} // namespace OrvoInterpreter::Nodes
