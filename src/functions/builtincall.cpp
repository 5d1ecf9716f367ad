/*
 * Takes a built-in call from unevaluated argument nodes to stored values and recorded errors. The
 * count checks run no node; evaluate then tests the nodes, runs them in order and fills the slots
 * that value, numberAt and textAt read. Failures end in fail, whose empty pointer a built-in can
 * return directly as its result.
 */
#include "functions/builtincall.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "errorreporting/errortypes.h"
#include "nodes/node.h"
#include "passable.h"
#include "variables/doublevariable.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Functions {

namespace {

// Lets node return a reference for a position past the last argument, where a local pointer would
// dangle.
const BuiltinCall::NodePointer noNode;

} // namespace

BuiltinCall::BuiltinCall(const Function& function, const TokenPointer& callToken, const ScopePointer& globalScope,
                         const ScopePointer& localScope, const NodeList& argumentNodes)
    : function(function), token(callToken), global(globalScope), local(localScope), argumentNodes(argumentNodes)
{
}

bool BuiltinCall::expectExactly(long count) const
{
    if (static_cast<long>(argumentNodes.size()) == count) {
        return true;
    }
    return countFails(count, true);
}

bool BuiltinCall::expectAtLeast(long least) const
{
    return expectAtLeast(least, least);
}

bool BuiltinCall::expectAtLeast(long least, long messageCount) const
{
    if (static_cast<long>(argumentNodes.size()) >= least) {
        return true;
    }
    return countFails(messageCount, false);
}

bool BuiltinCall::expectBetween(long least, long most, long messageCount) const
{
    const auto count = static_cast<long>(argumentNodes.size());
    // Both bounds are allowed: with least 1 and most 3, counts 1 to 3 pass, 0 and 4 fail.
    if (count >= least && count <= most) {
        return true;
    }
    return countFails(messageCount, false);
}

bool BuiltinCall::countFails(long messageCount, bool exactRule) const
{
    const ErrorReporting::ErrorFactory& errors = errorFactory();
    // The empty pointer from fail is dropped here, since the count checks report by false.
    fail(exactRule ? errors.requiresArguments(token, functionName(), "", messageCount)
                   : errors.requiresAtLeastXArguments(token, functionName(), messageCount));
    return false;
}

bool BuiltinCall::evaluate()
{
    return evaluate(argumentNodes.size());
}

bool BuiltinCall::evaluate(std::size_t used)
{
    return evaluate(used, false);
}

bool BuiltinCall::evaluate(std::size_t used, bool reading)
{
    // Asking for 3 of 2 arguments evaluates 2, and value(2) then gives the empty pointer.
    if (used > argumentNodes.size()) {
        used = argumentNodes.size();
    }
    // From the last argument that may change a value onwards, arguments come as values;
    // those before it come as their objects, which show what it did to them.
    std::size_t firstRead = reading ? 0 : used;
    // A separate pass before anything runs, so a missing third node keeps the first two from
    // having any effect.
    for (std::size_t index = 0; index < used; ++index) {
        const NodePointer& argument = argumentNodes[index];
        if (!argument) {
            failInvalidArgument();
            return false;
        }
        // The last match wins. If only the second of three arguments may change values, firstRead
        // is 1: the first comes as an object, the other two as values.
        if (reading && argument->mayChangeValues()) {
            firstRead = index;
        }
    }
    // Six arguments leave two to spill: positions 4 and 5 go to spilledValues 0 and 1.
    if (used > inlineCapacity) {
        spilledValues.resize(used - inlineCapacity);
    }
    // Every node runs, also after one gave no value; the error is recorded once.
    bool allPresent = true;
    for (std::size_t index = 0; index < used; ++index) {
        const Nodes::Use use = index < firstRead ? Nodes::Use::Object : Nodes::Use::Read;
        Variables::Result result = argumentNodes[index]->evaluate(global, local, use);
        // Read before the result is moved into its slot below. Evaluation stands outside the
        // condition, so a missing value does not stop later nodes.
        allPresent = allPresent && !result.empty();
        if (result.isBare() && index < inlineCapacity) {
            bareNumbers[index] = result.bareNumber();
            bareMask |= 1U << index;
            continue;
        }
        if (index < inlineCapacity) {
            // Clears a bit left by an earlier evaluate on this call; otherwise isBare would still
            // pick the old number over the new object.
            bareMask &= ~(1U << index);
        }
        slot(index) = std::move(result).toObject(passable());
    }
    // Set even when a value is missing, so a built-in that carries on after false can still read
    // the others.
    evaluatedCount = used;
    if (!allPresent) {
        failInvalidArgument();
    }
    return allPresent;
}

const BuiltinCall::VariablePointer& BuiltinCall::objectOfBare(std::size_t index) const
{
    // With the bit cleared, later reads through value, numberAt or textAt all use this one object,
    // so changes made to it are seen.
    bareMask &= ~(1U << index);
    inlineValues[index] = Variables::DoubleVariable::create(passable(), bareNumbers[index]);
    return inlineValues[index];
}

const BuiltinCall::NodePointer& BuiltinCall::node(std::size_t index) const
{
    return index < argumentNodes.size() ? argumentNodes[index] : noNode;
}

BuiltinCall::VariablePointer BuiltinCall::evaluateNode(std::size_t index) const
{
    const NodePointer& argument = node(index);
    // Stores nothing in the slots, so value does not show the outcome, and a second call for the
    // same position runs the node again.
    return argument ? argument->execute(global, local) : VariablePointer{};
}

BuiltinCall::VariablePointer BuiltinCall::singleExpression() const
{
    // expectExactly has already recorded the count error, so nothing is added here.
    if (!expectExactly(1)) {
        return {};
    }
    // With one node, a missing node and an empty value are the same failure.
    VariablePointer value = evaluateNode(0);
    if (!value) {
        return fail(errorFactory().invalidExpression(ErrorTypes::RUNTIME_ERROR, token, functionName()));
    }
    return value;
}

BuiltinCall::VariablePointer BuiltinCall::fail(ErrorPointer error) const
{
    // Recording does not throw or stop the built-in by itself; the caller must return after it.
    passable()->getErrorManager()->add(std::move(error));
    return {};
}

BuiltinCall::VariablePointer BuiltinCall::failInvalidArgument() const
{
    return fail(errorFactory().invalidArgument(token, ErrorTypes::RUNTIME_ERROR, functionName()));
}

BuiltinCall::VariablePointer BuiltinCall::failInvalidArgument(const std::string& what) const
{
    return fail(errorFactory().invalidArgument(token, ErrorTypes::FUNCTION_ERROR, functionName(), what));
}

BuiltinCall::VariablePointer BuiltinCall::failOutOfRange(const std::string& what) const
{
    return fail(errorFactory().outOfRange(token, functionName(), what));
}

BuiltinCall::VariablePointer BuiltinCall::failOther(const std::string& what) const
{
    return fail(errorFactory().otherFunctionError(token, functionName(), what));
}

BuiltinCall::VariablePointer BuiltinCall::text(std::string text) const
{
    return Variables::StringVariable::create(passable(), std::move(text));
}

BuiltinCall::VariablePointer BuiltinCall::textCopy(std::string_view bytes) const
{
    return Variables::StringVariable::create(passable(), bytes);
}

BuiltinCall::VariablePointer BuiltinCall::numberObject(double number) const
{
    return Variables::DoubleVariable::create(passable(), number);
}

std::shared_ptr<Variables::HashTableVariable> BuiltinCall::table() const
{
    return Variables::HashTableVariable::create(passable());
}

const ErrorReporting::ErrorFactory& BuiltinCall::errorFactory() const
{
    // Dereferenced without a test, so the passable must hold an error factory before any failure
    // is recorded.
    return *passable()->getErrorFactory();
}

} // namespace OrvoInterpreter::Functions
