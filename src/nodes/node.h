// Node: the abstract executable syntax-tree node; every construct of a script
// is a tree of these, run against a global and a local scope.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errors.h"
#include "helpers/stepbudget.h"
#include "nodes/leaf.h"
#include "nodes/nodenames.h"
#include "passable.h"
#include "variables/result.h"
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

using Variables::Result;
using Variables::Use;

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

    // Gives a value object, or the empty pointer for no value, a failure or a
    // stopping run: evaluate for a caller that keeps the object.
    virtual VariablePointer execute(const ScopePointer& globalScope, const ScopePointer& localScope);
    // The one evaluation of every node: what running it gives to a caller that
    // uses the result as use says (see Use). The entry check first: a node that
    // must stop gives stoppedResult and does no work.
    Result evaluate(const ScopePointer& globalScope, const ScopePointer& localScope, Use use)
    {
        ErrorReporting::Debug::print(getName());
        if (checksOnEntry && mustStop(localScope)) [[unlikely]] {
            return stoppedResult(localScope);
        }
        return work(globalScope, localScope, use);
    }
    // The node's work once its entry check has passed. A parent whose own check
    // has just passed, with nothing run since, calls it in place of evaluate:
    // the child's check would ask the same and pass.
    virtual Result work(const ScopePointer& globalScope, const ScopePointer& localScope, Use use) = 0;
    // A condition's evaluation: whether what evaluate gives is true, in truth;
    // false where it gives no value. evaluate and work reached through the
    // value's truth, so that a node that knows its truth at once (a comparison
    // of two numbers) gives it without a result.
    bool evaluateTruth(const ScopePointer& globalScope, const ScopePointer& localScope, bool& truth)
    {
        ErrorReporting::Debug::print(getName());
        if (checksOnEntry && mustStop(localScope)) [[unlikely]] {
            return truthOf(stoppedResult(localScope), truth);
        }
        return workTruth(globalScope, localScope, truth);
    }
    virtual bool workTruth(const ScopePointer& globalScope, const ScopePointer& localScope, bool& truth)
    {
        return truthOf(work(globalScope, localScope, Use::Value), truth);
    }
    // The subtree as compact source text for the formatter.
    virtual std::string toString() const = 0;
    // The node kind number (NodeType).
    virtual int getType() const = 0;
    virtual ~Node() = default;

    // For the parser, inside a function definition: a node that reaches a
    // variable by its name takes the slot of that name in the function's calls.
    virtual void placeInFrame(Variables::FrameLayout&) {}
    // Where a leaf keeps what its evaluation reads, for the fast tests of the
    // node that holds it (see Leaf); nothing for any other node.
    virtual Leaf leaf() const { return {}; }

    // Whether running the node may change a value in place or a variable: an
    // assignment, ++ or --, an element store or a call somewhere in it. An
    // operand evaluated before such a node must be taken as its object and read
    // once that node has run, never as the number it held before. Recorded as
    // the parser builds the tree, children first.
    bool mayChangeValues() const { return changesValues; }
    static bool mayChange(const NodePointer& node) { return node && node->changesValues; }

    const std::string& getName() const { return NodeNames::name(nameNumber); }
    const std::string& getNodeName() const { return getName(); }
    const TokenPointer& getToken() const { return token; }
    // For the parser: a statement's node made before the token it carries was read.
    void relocate(TokenPointer newToken) { token = std::move(newToken); }
    const std::shared_ptr<Passable>& getPassable() const { return passable; }

    // The entry check, also repeated by statement nodes after their children: a
    // recorded error or a return value stored in the local scope means the node
    // must not do its work. stoppedResult then gives what it returns; it is also
    // the result of a statement node after the checks that follow its children.
    bool mustStop(const ScopePointer& localScope) const
    {
        return hasErrors() || localScope->hasReturnValue() || stepBudgetExhausted();
    }
    // Out of line: only a stopping node asks.
    [[gnu::noinline]] Result stoppedResult(const ScopePointer& localScope) const;
    bool hasErrors() const { return passable->getErrorManager()->any(); }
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
    static bool truthOf(const Result& value, bool& truth)
    {
        if (value.empty()) {
            return false;
        }
        truth = value.truth();
        return true;
    }
    // Records the error in the run's list and gives the empty result: the usual
    // last step of a failing node. Kept out of line, off the hot path.
    Result fail(std::shared_ptr<ErrorReporting::Error> error) const;
    // "Invalid expression in '<nodeName>'" at the node's token.
    Result failInvalidExpression() const;
    const ErrorReporting::ErrorFactory& errorFactory() const { return *passable->getErrorFactory(); }

    TokenPointer token;
    std::shared_ptr<Passable> passable;
    // Every kind of node may, but literals, variable reads and the operators
    // and element reads whose children may not.
    bool changesValues = true;
    // False for the nodes that make their checks themselves, where and when
    // their kind needs them.
    bool checksOnEntry = true;
    // The kind's name, shared by every node of the kind (see NodeNames).
    NodeNames::Number nameNumber;
};

} // namespace OrvoInterpreter::Nodes
