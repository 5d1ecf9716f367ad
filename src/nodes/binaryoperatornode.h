// BinaryOperatorNode: what the sixteen two-operand operator nodes share: both
// operands evaluated left then right, one error for an empty one, and the
// operation of the left value. Left-grouping chains such as a+b+c+... nest to
// the left without any bound from the parser, so they are evaluated, printed
// and released in loops along that left spine instead of by recursion.
#pragma once

#include <string>
#include <string_view>

#include "nodes/node.h"
#include "nodes/numberresult.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

class BinaryOperatorNode : public Node {
public:
    ~BinaryOperatorNode() override;

    VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) final;
    std::string toString() const final;
    // Inline, so that a caller holding an operator node reaches the peeker in one call.
    bool peekNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out, int depth) final
    {
        return peeker(*this, globalScope, localScope, out, depth);
    }
    bool executeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                       VariablePointer& value) final;

    const NodePointer& getLeft() const { return left; }
    const NodePointer& getRight() const { return right; }

    static bool isBinaryOperator(int nodeType);
    // Whether the operation on two plain numbers depends on their values alone
    // (what DoubleVariable::combine does with operation), as for the
    // arithmetic but powers and the six comparisons.
    bool numberOperation(Variables::DoubleVariable::Arithmetic& operation) { return combinesNumbers(operation); }

protected:
    BinaryOperatorNode(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token,
                       NodePointer left, NodePointer right);

    // The value operation, on the very objects the operands gave.
    virtual VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) = 0;
    virtual std::string_view operatorText() const = 0;
    // Handed to the trace hook when a child is missing.
    virtual std::string_view missingOperandTrace() const = 0;

private:
    // The rest of one node's work once its left value is known: the right
    // operand, the tests for empty values and the operation. Inlined: a call
    // level of its own costs every recursion through an operator one more.
    [[gnu::always_inline]] VariablePointer finish(VariablePointer leftValue, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope);
    // The left child, when it is an operator node with both children and so
    // part of the spine that the loops walk. The children never change, so
    // the answer is worked out once.
    // What executeNumber gives once the entry check, the test for missing
    // children and the peek have passed, for a node off the spine. Inlined
    // into execute and executeNumber.
    [[gnu::always_inline]] bool evaluate(const ScopePointer& globalScope, const ScopePointer& localScope,
                                         double& out, VariablePointer& value);
    // The operation of a plain number left operand, given as its object or
    // only as its number, with a right operand that is not a plain number.
    bool compareText(VariablePointer leftValue, const ScopePointer& globalScope, const ScopePointer& localScope,
                     double& out, VariablePointer& value);
    VariablePointer operateOnNumber(VariablePointer leftValue, double leftNumber, const VariablePointer& rightValue);
    BinaryOperatorNode* spineChild() const
    {
        if (!spineKnown) {
            spine = findSpineChild();
            spineKnown = true;
        }
        return spine;
    }
    BinaryOperatorNode* findSpineChild() const;
    VariablePointer executeSpine(const ScopePointer& globalScope, const ScopePointer& localScope);
    void appendRight(std::string& text) const;
    // The operation of two plain numbers done here, for the node kinds whose
    // value operation depends on the numbers alone; false for the others.
    bool combinesNumbers(Variables::DoubleVariable::Arithmetic& operation)
    {
        if (numberRoad == NumberRoad::Unknown) {
            chooseNumberRoad();
        }
        operation = arithmetic;
        return numberRoad == NumberRoad::Combine;
    }
    void chooseNumberRoad();
    [[gnu::always_inline]] VariablePointer numberResult(double number) { return result.give(passable, number); }

    NodePointer left;
    NodePointer right;
    // Worked out on the first run: the kind is not known while constructing.
    enum class NumberRoad : unsigned char { Unknown, Combine, Operate };
    NumberRoad numberRoad = NumberRoad::Unknown;
    // The kinds of operand for peekNumber: read without a virtual call, asked in
    // turn, or never a number to peek at (a call, a table access, ...).
    enum class Operand : unsigned char { Variable, Number, Nested, Other };
    static Operand kindOf(const Node& operand);
    // Used by peekNumber alone, and inlined there: a call of its own would cost
    // what skipping the virtual call saves.
    [[gnu::always_inline]] static bool peekOperand(Node& operand, Operand kind, const ScopePointer& globalScope,
                            const ScopePointer& localScope, double& out, int depth);
    Operand leftKind = Operand::Other;
    Operand rightKind = Operand::Other;
    // Beside the small fields above, so that a big script's millions of
    // operator nodes waste no padding.
    mutable bool spineKnown = false;
    Variables::DoubleVariable::Arithmetic arithmetic = Variables::DoubleVariable::Arithmetic::Add;
    // peekNumber's work, chosen at its first call: for a variable or a literal
    // on each side, a small function made for exactly those kinds and this
    // operation, with no test left to make but the operands' own.
    using Peeker = bool (*)(BinaryOperatorNode&, const ScopePointer&, const ScopePointer&, double&, int);
    Peeker peeker = &BinaryOperatorNode::choosePeeker;
    static bool choosePeeker(BinaryOperatorNode& node, const ScopePointer& globalScope,
                             const ScopePointer& localScope, double& out, int depth);
    static bool peekAny(BinaryOperatorNode& node, const ScopePointer& globalScope, const ScopePointer& localScope,
                        double& out, int depth);
    // Both operands' numbers combined; inlined into the peekers, which fix its
    // kinds and operation.
    [[gnu::always_inline]] static bool peekBoth(BinaryOperatorNode& node, Operand leftOperand, Operand rightOperand,
                                                Variables::DoubleVariable::Arithmetic operation,
                                                const ScopePointer& globalScope, const ScopePointer& localScope,
                                                double& out, int depth);
    template <Operand leftOperand, Operand rightOperand>
    static Peeker leavesPeeker(Variables::DoubleVariable::Arithmetic operation);
    template <Operand leftOperand, Operand rightOperand, Variables::DoubleVariable::Arithmetic operation>
    static bool peekLeaves(BinaryOperatorNode& node, const ScopePointer& globalScope, const ScopePointer& localScope,
                           double& out, int depth);
    // Whether both operands are of kinds that can give a number to peek at.
    bool peekable() const { return leftKind != Operand::Other && rightKind != Operand::Other; }
    NumberResult result;
    mutable BinaryOperatorNode* spine = nullptr;
};

} // namespace OrvoInterpreter::Nodes
