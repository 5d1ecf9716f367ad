// Node: the abstract executable syntax-tree node; every construct of a script
// is a tree of these, run against a global and a local scope.
#pragma once

#include <memory>
#include <string>

#include "errorreporting/errors.h"
#include "helpers/stepbudget.h"
#include "passable.h"
#include "variables/scope.h"

namespace OrvoInterpreter::Tokens {
class Token;
}

namespace OrvoInterpreter::Variables {
class Variable;
class FrameLayout;
} // namespace OrvoInterpreter::Variables

namespace OrvoInterpreter::ErrorReporting {
class Error;
class ErrorFactory;
} // namespace OrvoInterpreter::ErrorReporting

namespace OrvoInterpreter::Nodes {

class Node {
public:
    using VariablePointer = std::shared_ptr<Variables::Variable>;
    using ScopePointer = std::shared_ptr<Variables::Scope>;
    using TokenPointer = std::shared_ptr<Tokens::Token>;
    using NodePointer = std::shared_ptr<Node>;

    // The name is the class name; it is also the nodeName that error texts quote.
    Node(const std::string& name, std::shared_ptr<Passable> passable, TokenPointer token);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Gives a value, or the empty pointer for no value, a failure or a stopping run.
    virtual VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope) = 0;
    // The subtree as compact source text for the formatter.
    virtual std::string toString() const = 0;
    // The node kind number (NodeType).
    virtual int getType() const = 0;
    virtual ~Node() = default;

    // A shortcut for the arithmetic of loops: true, with the number in out, when
    // execute would give a plain number and running it would change nothing else
    // (no error, no value, no output), so that the caller can use the number and
    // skip execute; false, having done nothing at all, otherwise. Only callers
    // whose own entry check has just passed may ask. depth bounds how far a
    // node asks its children in turn, so that a long chain costs no recursion.
    virtual bool peekNumber(const ScopePointer&, const ScopePointer&, double&, int) { return false; }
    // Runs the node where its value is not used (a statement, a loop's body):
    // what execute does, minus the result, which some nodes then need not make.
    virtual void executeForEffect(const ScopePointer& globalScope, const ScopePointer& localScope)
    {
        execute(globalScope, localScope);
    }
    // Runs the node as execute does, for a caller that uses a plain number
    // result only for its value (arithmetic, a condition, an argument that is
    // bound as a copy): true with that number in out where the node made no
    // object for it; otherwise false with what execute gives in value.
    virtual bool executeNumber(const ScopePointer& globalScope, const ScopePointer& localScope, double& out,
                               VariablePointer& value)
    {
        (void)out;
        value = execute(globalScope, localScope);
        return false;
    }
    static constexpr int peekDepth = 4;
    // For the parser, inside a function definition: a node that reaches a
    // variable by its name takes the slot of that name in the function's calls.
    virtual void placeInFrame(Variables::FrameLayout&) {}

    // Whether running the node may change a value in place or a variable: an
    // assignment, ++ or --, an element store or a call somewhere in it. An
    // operand evaluated before such a node must be read as its object once
    // that node has run, never as the number it held before. Recorded as the
    // parser builds the tree, children first.
    bool mayChangeValues() const { return changesValues; }
    static bool mayChange(const NodePointer& node) { return node && node->changesValues; }

    const std::string& getName() const { return nodeName; }
    const std::string& getNodeName() const { return nodeName; }
    const TokenPointer& getToken() const { return token; }
    const std::shared_ptr<Passable>& getPassable() const { return passable; }

    // The entry check, also repeated by statement nodes after their children: a
    // recorded error or a return value stored in the local scope means the node
    // must not do its work. stoppedResult then gives what it returns; it is also
    // the result of a statement node after the checks that follow its children.
    bool mustStop(const ScopePointer& localScope) const
    {
        return hasErrors() || localScope->getReturnValue() != nullptr || stepBudgetExhausted();
    }
    VariablePointer stoppedResult(const ScopePointer& localScope) const
    {
        if (hasErrors()) {
            return emptyResult;
        }
        return localScope->getReturnValue();
    }
    bool hasErrors() const { return passable->getErrorManager()->any(); }
    // Whether a node could pass its entry check now, for callers that peek at a
    // child's number without having made their own check just before.
    bool mayPeek(const ScopePointer& localScope) const { return !hasErrors() && !localScope->getReturnValue(); }
    // Fuzzing builds only (always false elsewhere): records one error when the run has
    // used up its step budget, which stops it like any other error.
    bool stepBudgetExhausted() const
    {
        if (!Helpers::StepBudget::exhausted()) {
            return false;
        }
        passable->getErrorManager()->add(std::string("Step budget of the fuzzing build exhausted"));
        return true;
    }

protected:
    // Records the error in the run's list and gives the empty result: the usual
    // last step of a failing node. Kept out of line, off the hot path.
    VariablePointer fail(std::shared_ptr<ErrorReporting::Error> error) const;
    // "Invalid expression in '<nodeName>'" at the node's token.
    VariablePointer failInvalidExpression() const;
    const ErrorReporting::ErrorFactory& errorFactory() const { return *passable->getErrorFactory(); }

    // Shared by every node of the kind: a big script has millions of nodes.
    const std::string& nodeName;
    static inline const VariablePointer emptyResult{};
    TokenPointer token;
    std::shared_ptr<Passable> passable;
    // Every kind of node may, but literals, variable reads and the operators
    // and element reads whose children may not.
    bool changesValues = true;
};

} // namespace OrvoInterpreter::Nodes
