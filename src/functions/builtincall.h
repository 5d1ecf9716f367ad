// BuiltinCall: the calling protocol every built-in function follows, kept in
// one place so that each built-in holds only its own work.
//
// One BuiltinCall lives for one call of a built-in. It checks the count rule
// with its exact message, tests the argument nodes it uses for emptiness,
// evaluates all of them first to last in the caller's scopes, tests the
// values, and records exactly one error for the first failing step; it also
// makes the result values and runs work under the three-clause handler for
// standard exceptions.
//
//     Result Abs::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
//                                  const ScopePointer& localScope, const NodeList& argumentNodes)
//     {
//         BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
//         if (!call.exactly(1)) {
//             return emptyResult;
//         }
//         return call.number(std::fabs(call.value(0)->toDouble()));
//     }
//
// A built-in whose standard operations can throw wraps its work and result:
//
//         return call.guarded([&] { return call.number(std::stod(call.value(0)->toString())); });
//
// Built-ins that depart from the protocol combine the pieces: expectAtLeast
// or expectBetween for other count rules, evaluate(used) for the first nodes
// only, node/evaluateNode to pass over missing nodes or empty values, and
// failInvalidArgument or fail for their own records.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "functions/function.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::ErrorReporting {
class Error;
class ErrorFactory;
} // namespace OrvoInterpreter::ErrorReporting

namespace OrvoInterpreter::Variables {
class HashTableVariable;
}

namespace OrvoInterpreter::Functions {

class BuiltinCall {
public:
    using VariablePointer = Function::VariablePointer;
    using ScopePointer = Function::ScopePointer;
    using TokenPointer = Function::TokenPointer;
    using NodeList = Function::NodeList;
    using NodePointer = std::shared_ptr<Nodes::Node>;
    using ErrorPointer = std::shared_ptr<ErrorReporting::Error>;

    // Every reference must outlive the call object; built-ins make it on their stack.
    BuiltinCall(const Function& function, const TokenPointer& callToken, const ScopePointer& globalScope,
                const ScopePointer& localScope, const NodeList& argumentNodes);
    BuiltinCall(const BuiltinCall&) = delete;
    BuiltinCall& operator=(const BuiltinCall&) = delete;

    // Count rules, tested before anything is evaluated. On failure they record
    // "'<own name>' function requires <n> argument" (FUNCTION_ERROR) and give false.
    bool expectExactly(long count) const;
    // The message states least.
    bool expectAtLeast(long least) const;
    // The message states messageCount, the constant the function's rule names.
    bool expectAtLeast(long least, long messageCount) const;
    bool expectBetween(long least, long most, long messageCount) const;

    // Tests every argument node for emptiness, then evaluates all of them in
    // order (also after one gave no value), then tests the values; records
    // "Invalid argument in '<own name>'" once and gives false on any failure.
    bool evaluate();
    // The same for the first `used` argument nodes only.
    bool evaluate(std::size_t used);

    // The common case: an exact count rule, then every argument evaluated.
    bool exactly(long count) { return expectExactly(count) && evaluate(); }
    // The same for a built-in that only reads its arguments' values, and keeps,
    // changes and hands out none of their objects: an argument after which no
    // other may change a value comes as a value does (a stored number bare, an
    // element as the object its table holds). One before such an argument still
    // comes as its object, so that it shows what that argument did to it.
    bool readsExactly(long count) { return expectExactly(count) && evaluate(argumentNodes.size(), true); }
    // The departure of ref and unref: exactly one argument, whose missing node
    // or empty value records "Invalid expression in '<own name>'" (RUNTIME_ERROR)
    // instead of the invalid-argument error. The value, or empty after a failure.
    VariablePointer singleExpression() const;

    std::size_t argumentCount() const { return argumentNodes.size(); }
    // The evaluated value at a position (after evaluate), empty beyond the evaluated ones.
    // Inline: the text built-ins read several per call. A number that came
    // bare becomes a new number object here, once.
    const VariablePointer& value(std::size_t index) const
    {
        if (index >= evaluatedCount) {
            return noValue;
        }
        if (isBare(index)) [[unlikely]] {
            return objectOfBare(index);
        }
        return slot(index);
    }
    // The evaluated value's number, as its object's toDouble gives it, without
    // making an object of a number that came bare. Only after evaluate succeeded.
    double numberAt(std::size_t index) const
    {
        return isBare(index) ? bareNumbers[index] : slot(index)->toDouble();
    }
    // The evaluated value's text, as its object's toString and textView give it.
    std::string textAt(std::size_t index) const
    {
        return isBare(index) ? Variables::DoubleVariable::numberText(bareNumbers[index]) : slot(index)->toString();
    }
    std::string_view textViewAt(std::size_t index, std::string& scratch) const
    {
        if (isBare(index)) {
            scratch = Variables::DoubleVariable::numberText(bareNumbers[index]);
            return scratch;
        }
        return slot(index)->textView(scratch);
    }
    // The unevaluated node at a position, empty beyond the last one.
    const NodePointer& node(std::size_t index) const;
    // Evaluates one node in the caller's scopes; a missing node gives the empty pointer.
    VariablePointer evaluateNode(std::size_t index) const;

    // Records the error and gives the empty result.
    VariablePointer fail(ErrorPointer error) const;
    // "Invalid argument in '<own name>'", RUNTIME_ERROR.
    VariablePointer failInvalidArgument() const;
    // The three records of the exception handler, for built-ins that catch on their own.
    VariablePointer failInvalidArgument(const std::string& what) const;
    VariablePointer failOutOfRange(const std::string& what) const;
    VariablePointer failOther(const std::string& what) const;

    // Results: a new number (bare: nothing else holds it), 1 or 0, a new text with an empty name (textCopy:
    // holding the bytes a view shows), a new empty table.
    Variables::Result number(double number) const { return Variables::Result::ofNumber(number); }
    // A new number object, for a built-in that puts it into a table it makes.
    VariablePointer numberObject(double number) const;
    Variables::Result truth(bool truth) const { return number(truth ? 1.0 : 0.0); }
    VariablePointer text(std::string text) const;
    VariablePointer textCopy(std::string_view bytes) const;
    std::shared_ptr<Variables::HashTableVariable> table() const;

    // Runs work (returning a VariablePointer) under the handler of three
    // clauses, tried in this order; each records one FUNCTION_ERROR with the
    // exception's own text and gives the empty result. A failed allocation is
    // passed on: it ends the run with the out-of-memory error, not as this
    // built-in's failure.
    template <typename Work>
    auto guarded(Work&& work) const -> decltype(work())
    {
        try {
            return work();
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::invalid_argument& exception) {
            return failInvalidArgument(std::string(exception.what()));
        } catch (const std::out_of_range& exception) {
            return failOutOfRange(exception.what());
        } catch (const std::exception& exception) {
            return failOther(exception.what());
        }
    }

    const std::string& functionName() const { return function.getName(); }
    const std::shared_ptr<Passable>& passable() const { return function.getPassable(); }
    const TokenPointer& callToken() const { return token; }
    const ScopePointer& globalScope() const { return global; }
    const ScopePointer& localScope() const { return local; }
    const ErrorReporting::ErrorFactory& errorFactory() const;

private:
    // Most built-ins take at most this many arguments; more spill into a vector.
    static constexpr std::size_t inlineCapacity = 4;
    static inline const VariablePointer noValue{};

    bool countFails(long messageCount, bool exactRule) const;
    bool evaluate(std::size_t used, bool reading);
    const VariablePointer& slot(std::size_t index) const
    {
        return index < inlineCapacity ? inlineValues[index] : spilledValues[index - inlineCapacity];
    }
    VariablePointer& slot(std::size_t index)
    {
        return index < inlineCapacity ? inlineValues[index] : spilledValues[index - inlineCapacity];
    }
    bool isBare(std::size_t index) const { return index < inlineCapacity && (bareMask >> index & 1U) != 0; }
    [[gnu::noinline]] const VariablePointer& objectOfBare(std::size_t index) const;

    const Function& function;
    const TokenPointer& token;
    const ScopePointer& global;
    const ScopePointer& local;
    const NodeList& argumentNodes;
    std::size_t evaluatedCount = 0;
    // A number that came bare stays a number in bareNumbers, its bit set in
    // bareMask, until value() is asked for its object (hence mutable). Numbers
    // beyond the inline ones come as objects.
    mutable std::array<VariablePointer, inlineCapacity> inlineValues;
    std::vector<VariablePointer> spilledValues;
    std::array<double, inlineCapacity> bareNumbers;
    mutable unsigned bareMask = 0;
};

} // namespace OrvoInterpreter::Functions
