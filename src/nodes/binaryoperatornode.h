// BinaryOperatorNode: what the sixteen two-operand operator nodes share: both
// operands evaluated left then right, one error for an empty one, and the
// operation of the left value. Left-grouping chains such as a+b+c+... nest to
// the left without any bound from the parser, so they are evaluated, printed
// and released in loops along that left spine instead of by recursion.
#pragma once

#include <string>
#include <string_view>

#include "nodes/node.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Nodes {

class BinaryOperatorNode : public Node {
public:
    using Arithmetic = Variables::DoubleVariable::Arithmetic;

    ~BinaryOperatorNode() override;

    Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) final;
    // work's first inline test alone: two leaves holding plain numbers.
    bool workTruth(const ScopePointer& globalScope, const ScopePointer& localScope, bool& truth) final
    {
        if (double number = 0.0; combineLeaves(globalScope, localScope, number)) {
            truth = number != 0.0;
            return true;
        }
        return Node::workTruth(globalScope, localScope, truth);
    }
    std::string toString() const final;

    const NodePointer& getLeft() const { return left; }
    const NodePointer& getRight() const { return right; }
    Arithmetic getOperation() const { return operation; }

    static bool isBinaryOperator(int nodeType);

    // For an assignment of this node's value to the variable its left operand
    // reads (see SetVarNode), where that variable holds a plain text: the right
    // operand's value, evaluated as work evaluates it after such a left value,
    // and the rest of work once the right value is known, the left operand
    // read again, which the right one cannot have changed.
    Result rightAfterText(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        return evaluateRight(true, globalScope, localScope);
    }
    Result finishWithRight(Result rightValue, const ScopePointer& globalScope, const ScopePointer& localScope);

protected:
    BinaryOperatorNode(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token,
                       NodePointer left, NodePointer right, Arithmetic operation);

    // The value operation, on the very objects the operands gave: the general
    // path of every operator, for values of any kind.
    virtual VariablePointer operate(const VariablePointer& leftValue, const VariablePointer& rightValue) = 0;
    virtual std::string_view operatorText() const = 0;
    // Handed to the trace hook when a child is missing.
    virtual std::string_view missingOperandTrace() const = 0;

private:
    // Both operands leaves holding plain numbers, combined by their one rule;
    // false, having read nothing else, where work must take another road.
    bool combineLeaves(const ScopePointer& globalScope, const ScopePointer& localScope, double& out) const
    {
        double leftNumber = 0.0;
        double rightNumber = 0.0;
        if (leftUse == Use::Value && leftLeaf.number(globalScope, localScope, leftNumber) &&
            rightLeaf.number(globalScope, localScope, rightNumber)) {
            out = Variables::DoubleVariable::combine(operation, leftNumber, rightNumber);
            return true;
        }
        return false;
    }
    // The rest of one node's work once its left value is known: the right
    // operand, the test for empty values and the operation. Inlined: a call
    // level of its own costs every recursion through an operator one more.
    [[gnu::always_inline]] Result finish(Result leftValue, const ScopePointer& globalScope,
                                         const ScopePointer& localScope);
    // The right operand, taken as its value where the left value is a plain
    // number or text, whose operations read no more of it than that.
    Result evaluateRight(bool valueWillDo, const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        return right->evaluate(globalScope, localScope, valueWillDo ? Use::Read : Use::Object);
    }
    // The rest of finish once both values are known: the test for empty values
    // and the operation, which takes the values.
    [[gnu::always_inline]] Result complete(Result& leftValue, Result& rightValue);
    // The inline test in front of operate: two plain numbers combine by their
    // one rule, and a text that compares its bytes gives the comparison's
    // number, each without a result object; false where only operate can tell.
    bool quickly(const Result& leftValue, const Result& rightValue, double& out) const;
    // The general path: the operands evaluated, then finish.
    [[gnu::noinline]] Result evaluateOperands(const ScopePointer& globalScope, const ScopePointer& localScope);
    // finish for a left operand already read as a plain number, kept out of
    // work so that work's inline test stays small.
    [[gnu::noinline]] Result finishNumber(double leftNumber, const ScopePointer& globalScope,
                                          const ScopePointer& localScope);
    Result evaluateSpine(const ScopePointer& globalScope, const ScopePointer& localScope);
    void appendRight(std::string& text) const;

    // The one-byte members come first, where they fill the end of Node's own
    // members: a big script has a node like this one in most statements.
    Arithmetic operation;
    // How the left operand is taken: as its object where the right operand may
    // change it (g + g++), since the operation then reads it after the right
    // one has run; as a value otherwise.
    Use leftUse = Use::Value;
    // How many operator nodes the spine has below this one, up to longSpine:
    // a short spine recurses, each node with its own inline tests, and only a
    // long one needs the loop. Known when the node is built.
    unsigned char spineBelow = 0;
    static constexpr unsigned char longSpine = 16;
    NodePointer left;
    NodePointer right;
    // Where the operands keep their numbers when they are leaves.
    Leaf leftLeaf;
    Leaf rightLeaf;
    // The left child, when it is an operator node with both children and so
    // part of the spine that the loops walk: exactly when spineBelow is not 0.
    BinaryOperatorNode* spineChild() const
    {
        return spineBelow != 0 ? static_cast<BinaryOperatorNode*>(left.get()) : nullptr;
    }
};

} // namespace OrvoInterpreter::Nodes
