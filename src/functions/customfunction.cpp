#include "functions/customfunction.h"

#include <new>
#include <utility>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "errorreporting/stacktrace.h"
#include "errorreporting/stacktracemanager.h"
#include "helpers/runstack.h"
#include "nodes/literalvalue.h"
#include "nodes/node.h"
#include "passable.h"
#include "tokens/token.h"
#include "variables/scope.h"
#include "variables/variable.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Functions {

namespace {

// The user-defined calls active on this thread. The interpreter runs one
// script at a time per thread, and the guard below undoes every increment,
// so the count is back to 0 after each run.
thread_local long activeCalls = 0;

// Counts one active call for as long as it runs, whichever way it returns.
class CallDepthGuard {
public:
    CallDepthGuard() { ++activeCalls; }
    CallDepthGuard(const CallDepthGuard&) = delete;
    CallDepthGuard& operator=(const CallDepthGuard&) = delete;
    ~CallDepthGuard() { --activeCalls; }
};

// The lowest stack address a call may start at on this thread. The quarter of
// the stack below it stays free for what one call level can use without
// entering another call: expressions nested as deep as the parser allows,
// and the built-ins they run. Null when the stack cannot be measured.
const char* lowestCallAddress()
{
    const char* stackLow = nullptr;
    std::size_t stackSize = 0;
    if (!Helpers::RunStack::current(stackLow, stackSize)) {
        return nullptr;
    }
    return stackLow + stackSize / 4;
}

bool stackIsNearlyFull()
{
    // Asked at every call: a run may be on a stack of its own, not the thread's.
    const char* const lowest = lowestCallAddress();
    const char marker = 0;
    return lowest && &marker < lowest;
}

} // namespace

CustomFunction::CustomFunction(std::shared_ptr<Passable> passable, TokenPointer token, std::string name,
                               std::vector<std::string> parameterNames, std::shared_ptr<Nodes::Node> body)
    : Function(std::move(passable)), parameterNames(std::move(parameterNames)),
      parameterLookups(this->parameterNames.size()), body(std::move(body)), declaringToken(std::move(token))
{
    setName(std::move(name));
}

Function::VariablePointer CustomFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    try {
        return call(callToken, globalScope, localScope, argumentNodes);
    } catch (const std::bad_alloc&) {
        return failOutOfMemory(callToken, localScope);
    }
}

inline Function::VariablePointer CustomFunction::call(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    const ErrorReporting::ErrorFactory& errors = *passable->getErrorFactory();
    if (argumentNodes.size() != parameterNames.size()) {
        passable->getErrorManager()->add(errors.unmatchedSpecifiedNumberOfArguments(callToken, ""));
        return emptyResult;
    }
    // Endless recursion must end with an error line, not by exhausting the
    // stack: the caller's calls then push their trace entries as usual.
    if (activeCalls >= maximumCallDepth || stackIsNearlyFull()) {
        passable->getErrorManager()->add(errors.maximumCallDepthExceeded(callToken, getName()));
        return emptyResult;
    }
    const CallDepthGuard depth;

    // Hands the scope back once the call is over, the result taken first.
    struct ScopeLease {
        CustomFunction& function;
        ScopePointer scope;
        ~ScopeLease() { function.returnScope(std::move(scope)); }
    } lease{*this, takeScope()};
    const ScopePointer& callScope = lease.scope;
    bindArguments(callToken, globalScope, localScope, argumentNodes, callScope);
    if (passable->getErrorManager()->any()) {
        return failWithTrace(callToken, localScope);
    }
    if (!body) {
        return emptyResult;
    }
    body->executeForEffect(globalScope, callScope);
    if (passable->getErrorManager()->any()) {
        failWithTrace(callToken, localScope);
    }
    return callScope->takeReturnValue();
}

Function::ScopePointer CustomFunction::newScope()
{
    // Room for every spare up front, so that handing one back never allocates.
    spareScopes.reserve(maximumSpareScopes);
    return Variables::Scope::forCall(getName(), passable);
}

void CustomFunction::returnScope(ScopePointer scope) noexcept
{
    if (spareScopes.size() < spareScopes.capacity() && Variables::Scope::reuseForCall(scope)) {
        spareScopes.push_back(std::move(scope));
    }
}

inline void CustomFunction::bindArguments(const TokenPointer& callToken, const ScopePointer& globalScope,
                                   const ScopePointer& localScope, const NodeList& argumentNodes,
                                   const ScopePointer& callScope)
{
    Variables::VariableManager& variables = *callScope->getVariableManager();
    for (std::size_t position = 0; position < parameterNames.size(); ++position) {
        // Arguments see the caller's scopes, never a parameter bound before them.
        const auto& argument = argumentNodes[position];
        // A number argument is bound as the new number its copy would be.
        double number = 0.0;
        if (argument && argument->mayPeek(localScope) && argument->peekNumber(globalScope, localScope, number, 0)) {
            variables.fastAddNumber(parameterNames[position], parameterLookups[position], number);
            continue;
        }
        VariablePointer value = argument ? argument->execute(globalScope, localScope) : VariablePointer{};
        if (!value) {
            continue;
        }
        // A reference is shared as it is, so the function works on its target.
        if (!value->isRef()) {
            value = Variables::Variable::storedCopy(std::move(value), callToken);
        }
        variables.fastAddVariable(parameterNames[position], parameterLookups[position], std::move(value));
    }
}

Function::VariablePointer CustomFunction::failWithTrace(const TokenPointer& callToken,
                                                        const ScopePointer& localScope) const
{
    passable->getStackTraceManager()->push(std::make_shared<ErrorReporting::StackTrace>(
        localScope->getFunctionName(), callToken ? callToken->getLineInfo() : nullptr));
    return emptyResult;
}

// By now the call's scope and everything its body made are released, so the
// records usually find memory again; where they do not, the failure goes on to
// the caller's call, which has released more, and finally to the run itself.
Function::VariablePointer CustomFunction::failOutOfMemory(const TokenPointer& callToken,
                                                          const ScopePointer& localScope) const
{
    passable->getErrorManager()->addOutOfMemory(*passable->getErrorFactory());
    return failWithTrace(callToken, localScope);
}

std::string CustomFunction::toString(const NodeList&)
{
    std::string text = "function " + Nodes::LiteralValue::name(getName()) + "(";
    for (std::size_t position = 0; position < parameterNames.size(); ++position) {
        if (position > 0) {
            text += ",";
        }
        text += Nodes::LiteralValue::name(parameterNames[position]);
    }
    text += "){";
    if (body) {
        text += body->toString();
    }
    return text + "}";
}

} // namespace OrvoInterpreter::Functions
