#include "functions/customfunction.h"

#include <new>
#include <typeinfo>
#include <utility>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "errorreporting/stacktrace.h"
#include "errorreporting/stacktracemanager.h"
#include "helpers/runstack.h"
#include "nodes/childpeek.h"
#include "nodes/getfuncnode.h"
#include "nodes/getvarnode.h"
#include "nodes/literalvalue.h"
#include "nodes/node.h"
#include "nodes/numbernode.h"
#include "nodes/runnode.h"
#include "nodes/statementchain.h"
#include "passable.h"
#include "tokens/token.h"
#include "variables/doublevariable.h"
#include "variables/framelayout.h"
#include "variables/hashtablevariable.h"
#include "variables/scope.h"
#include "variables/variable.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Functions {

namespace {


// Set while the nodes run a call whose number body gave up: the calls within
// it then run through their nodes too, so that a body that gives up deep down
// does not make every level above try again.
thread_local long numberBodiesHeldBack = 0;

class HoldBackNumberBodies {
public:
    explicit HoldBackNumberBodies(bool active) : active(active) { numberBodiesHeldBack += active ? 1 : 0; }
    HoldBackNumberBodies(const HoldBackNumberBodies&) = delete;
    HoldBackNumberBodies& operator=(const HoldBackNumberBodies&) = delete;
    ~HoldBackNumberBodies() { numberBodiesHeldBack -= active ? 1 : 0; }

private:
    bool active;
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

const NumberBody* CustomFunction::translateNumberBody()
{
    if (numberTranslation == NumberTranslation::NotYet) {
        numberTranslation = NumberTranslation::Running;
        numberTree = NumberBody::compile(*this);
        numberTranslation = NumberTranslation::Done;
    }
    return numberTranslation == NumberTranslation::Done ? numberTree.get() : nullptr;
}

bool CustomFunction::parametersInOrder() const
{
    for (std::size_t index = 0; index < parameterSlots.size(); ++index) {
        if (parameterSlots[index] != index) {
            return false;
        }
    }
    return true;
}

bool CustomFunction::slotsAreParameters() const
{
    std::vector<bool> seen(slotCount, false);
    std::size_t distinct = 0;
    for (const std::size_t slot : parameterSlots) {
        if (slot < slotCount && !seen[slot]) {
            seen[slot] = true;
            ++distinct;
        }
    }
    return distinct == slotCount;
}

const NumberBody* CustomFunction::numberBodyToRun()
{
#ifdef ORVO_FUZZING
    // Fuzzing builds count every node a run enters against their step budget.
    return nullptr;
#else
    if (numberBodiesHeldBack != 0) {
        return nullptr;
    }
    return numberBody();
#endif
}

bool CustomFunction::runNumberBody(const NumberBody& tree, const NumberBody::Value* slots, double& result,
                                   const Nodes::NumberNode*& literal, bool& gaveUp)
{
    // Where the stack nears its end the calls within give up, as a call would fail there.
    numberCallLowest = lowestCallAddress();
    if (tree.run(slots, result, literal)) {
        return true;
    }
    gaveUp = true;
    return false;
}

bool CustomFunction::runNumberBody(const ScopePointer& callScope, double& result, const Nodes::NumberNode*& literal,
                                   bool& gaveUp)
{
    const NumberBody* tree = numberBodyToRun();
    if (!tree) {
        return false;
    }
    NumberBody::Value slots[NumberBody::maximumSlots];
    for (const std::size_t slot : parameterSlots) {
        Variables::CallSlots::Slot& bound = callScope->slot(slot);
        if (double number = 0.0; Variables::CallSlots::peekNumber(bound, number)) {
            slots[slot] = NumberBody::Value::ofNumber(number);
            continue;
        }
        if (!bound.value || !Variables::HashTableVariable::isPlain(*bound.value)) {
            return false;
        }
        slots[slot] = NumberBody::Value::ofTable(static_cast<Variables::HashTableVariable*>(bound.value.get()));
    }
    return runNumberBody(*tree, slots, result, literal, gaveUp);
}

// Before any binding: where every argument can be peeked at, as a number or
// as a table that a variable or an element holds, the number body runs on
// them with no scope and no copies; the argument nodes, which would make
// nothing else happen, do not run.
bool CustomFunction::runNumberBodyOnArguments(const ScopePointer& globalScope, const ScopePointer& localScope,
                                              const NodeList& argumentNodes, double& result,
                                              const Nodes::NumberNode*& literal, bool& gaveUp)
{
    const NumberBody* tree = numberBodyToRun();
    if (!tree || passable->getErrorManager()->any() || localScope->getReturnValue()) {
        return false;
    }
    NumberBody::Value slots[NumberBody::maximumSlots];
    for (std::size_t index = 0; index < argumentNodes.size(); ++index) {
        Nodes::Node* argument = argumentNodes[index].get();
        NumberBody::Value& bound = slots[parameterSlots[index]];
        if (!argument) {
            return false;
        }
        if (double number = 0.0; Nodes::ChildPeek::number(*argument, globalScope, localScope, number, 0)) {
            bound = NumberBody::Value::ofNumber(number);
            continue;
        }
        Variables::HashTableVariable* table = Nodes::ChildPeek::table(*argument, globalScope, localScope);
        if (!table) {
            return false;
        }
        bound = NumberBody::Value::ofTable(table);
    }
    if (activeCalls >= maximumCallDepth || stackIsNearlyFull()) {
        return false;
    }
    const ActiveCall depth;
    return runNumberBody(*tree, slots, result, literal, gaveUp);
}

CustomFunction::CustomFunction(std::shared_ptr<Passable> passable, TokenPointer token, std::string name,
                               std::vector<std::string> parameterNames, std::shared_ptr<Nodes::Node> body,
                               std::size_t slotCount)
    : Function(std::move(passable)), parameterNames(std::move(parameterNames)), slotCount(slotCount),
      body(std::move(body)), declaringToken(std::move(token))
{
    setName(std::move(name));
    // The parser numbered the parameters first, in this order.
    Variables::FrameLayout parameters;
    parameterSlots.reserve(this->parameterNames.size());
    for (const std::string& parameter : this->parameterNames) {
        parameterSlots.push_back(parameters.slotOf(parameter));
    }
}

class CustomFunction::CallScope {
public:
    explicit CallScope(CustomFunction& function) : function(function), scope(&take(function)) {}
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope()
    {
        --function.activeScopes;
        // Released in the order that destroying the scope would release them.
        if (scope != &own && Variables::Scope::reuseForCall(*scope)) {
            return;
        }
        if (scope != &own) {
            // Still held elsewhere: the next call at this depth makes a new one.
            function.keptScopes[function.activeScopes].reset();
        }
    }

    const ScopePointer& get() const { return *scope; }

private:
    // The scope for the call at the next depth; counted only once it exists,
    // so that a failed allocation leaves the count as it was.
    const ScopePointer& take(CustomFunction& owner)
    {
        std::vector<ScopePointer>& kept = owner.keptScopes;
        const std::size_t depth = owner.activeScopes;
        if (depth < kept.size() && kept[depth]) {
            ++owner.activeScopes;
            return kept[depth];
        }
        return takeNew(owner, depth);
    }
    const ScopePointer& takeNew(CustomFunction& owner, std::size_t depth)
    {
        std::vector<ScopePointer>& kept = owner.keptScopes;
        ScopePointer fresh = owner.newScope();
        ScopePointer* place = &own;
        if (depth < kept.size()) {
            place = &kept[depth];
        } else if (depth < maximumKeptScopes) {
            kept.reserve(maximumKeptScopes);
            kept.emplace_back();
            place = &kept.back();
        }
        *place = std::move(fresh);
        ++owner.activeScopes;
        return *place;
    }

    CustomFunction& function;
    // Only for calls deeper than the kept scopes reach.
    ScopePointer own;
    const ScopePointer* scope;
};

Function::VariablePointer CustomFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    try {
        double number = 0.0;
        VariablePointer result;
        call<false>(callToken, globalScope, localScope, argumentNodes, number, result);
        return result;
    } catch (const std::bad_alloc&) {
        return failOutOfMemory(callToken, localScope);
    }
}

bool CustomFunction::executeNumber(const TokenPointer& callToken, const ScopePointer& globalScope,
                                   const ScopePointer& localScope, const NodeList& argumentNodes, double& number,
                                   VariablePointer& result)
{
    try {
        return call<true>(callToken, globalScope, localScope, argumentNodes, number, result);
    } catch (const std::bad_alloc&) {
        result = failOutOfMemory(callToken, localScope);
        return false;
    }
}

template <bool wantNumber>
inline bool CustomFunction::call(const TokenPointer& callToken, const ScopePointer& globalScope,
                                 const ScopePointer& localScope, const NodeList& argumentNodes, double& number,
                                 VariablePointer& result)
{
    if (argumentNodes.size() != parameterNames.size()) {
        result = failArgumentCount(callToken);
        return false;
    }
    bool gaveUp = false;
    const Nodes::NumberNode* literal = nullptr;
    if (double value = 0.0;
        runNumberBodyOnArguments(globalScope, localScope, argumentNodes, value, literal, gaveUp)) {
        return numberBodyResult<wantNumber>(value, literal, number, result);
    }
    // Endless recursion must end with an error line, not by exhausting the
    // stack: the caller's calls then push their trace entries as usual.
    if (activeCalls >= maximumCallDepth || stackIsNearlyFull()) {
        result = failCallDepth(callToken);
        return false;
    }
    const ActiveCall depth;
    // Released once the result has been taken.
    const CallScope lease(*this);
    const ScopePointer& callScope = lease.get();
    bindToSlots(callToken, globalScope, localScope, argumentNodes, callScope);
    const ErrorReporting::ErrorManager& errors = *passable->getErrorManager();
    if (errors.any()) {
        result = failWithTrace(callToken, localScope);
        return false;
    }
    if (!body) {
        result = emptyResult;
        return false;
    }
    if (double value = 0.0; !gaveUp && runNumberBody(callScope, value, literal, gaveUp)) {
        return numberBodyResult<wantNumber>(value, literal, number, result);
    }
    const HoldBackNumberBodies holdBack(gaveUp);
    callScope->setWantsNumber(wantNumber);
    // A body of several statements is a chain, entered here without the call
    // of its first link.
    if (&typeid(*body) == &typeid(Nodes::RunNode)) {
        Nodes::StatementChain::executeForEffect(*body, globalScope, callScope);
    } else {
        body->executeForEffect(globalScope, callScope);
    }
    if (errors.any()) {
        failWithTrace(callToken, localScope);
    }
    result = callScope->takeReturnValue();
    if constexpr (wantNumber) {
        return callScope->takeReturnNumber(result, number);
    }
    return false;
}

template <bool wantNumber>
inline bool CustomFunction::numberBodyResult(double value, const Nodes::NumberNode* literal, double& number,
                                             VariablePointer& result) const
{
    if constexpr (wantNumber) {
        number = value;
        return true;
    }
    // The nodes hand out a returned literal's own object.
    result = literal ? literal->getValue() : Variables::DoubleVariable::create(passable, value);
    return false;
}

Function::ScopePointer CustomFunction::newScope()
{
    return Variables::Scope::forCall(getName(), slotCount);
}

Function::VariablePointer CustomFunction::failArgumentCount(const TokenPointer& callToken) const
{
    passable->getErrorManager()->add(passable->getErrorFactory()->unmatchedSpecifiedNumberOfArguments(callToken, ""));
    return emptyResult;
}

Function::VariablePointer CustomFunction::failCallDepth(const TokenPointer& callToken) const
{
    passable->getErrorManager()->add(passable->getErrorFactory()->maximumCallDepthExceeded(callToken, getName()));
    return emptyResult;
}

template <class Binder>
inline void CustomFunction::bindArguments(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes,
                                          Binder&& bind)
{
    const ErrorReporting::ErrorManager& errors = *passable->getErrorManager();
    // Only an argument's run can record an error, and none can store a return
    // value in the caller's scope, whose node checked that before the call, so
    // the check is asked again only after an argument has run.
    bool mayPeek = !errors.any();
    // The count was checked: one parameter per argument node.
    std::size_t index = 0;
    for (const auto& argumentNode : argumentNodes) {
        // Arguments see the caller's scopes, never a parameter bound before them.
        Nodes::Node* const argument = argumentNode.get();
        // A number argument is bound as the new number its copy would be.
        double number = 0.0;
        VariablePointer value;
        if (!argument) {
            mayPeek = !errors.any();
            bind.nothing(index);
        } else if (mayPeek && peekArgument(*argument, globalScope, localScope, number)) {
            bind.number(index, number);
        } else if (evaluateArgument(*argument, mayPeek, globalScope, localScope, number, value)) {
            mayPeek = !errors.any();
            bind.number(index, number);
        } else if (value) {
            mayPeek = !errors.any();
            // A reference is shared as it is, so the function works on its target.
            if (!Variables::DoubleVariable::isPlain(*value) && !value->isRef()) {
                value = Variables::Variable::storedCopy(std::move(value), callToken);
            }
            bind.value(index, std::move(value));
        } else {
            mayPeek = !errors.any();
            bind.nothing(index);
        }
        ++index;
    }
}

inline void CustomFunction::bindToSlots(const TokenPointer& callToken, const ScopePointer& globalScope,
                                        const ScopePointer& localScope, const NodeList& argumentNodes,
                                        const ScopePointer& callScope)
{
    struct Binder {
        const std::size_t* parameters;
        Variables::CallSlots& slots;
        void number(std::size_t index, double number)
        {
            Variables::CallSlots::bindNumber(slots[parameters[index]], number);
        }
        void value(std::size_t index, VariablePointer value)
        {
            Variables::CallSlots::Slot& slot = slots[parameters[index]];
            if (Variables::DoubleVariable::isPlain(*value)) {
                const double number = static_cast<const Variables::DoubleVariable&>(*value).getDoubleValue();
                Variables::CallSlots::bindNumber(slot, number);
                return;
            }
            slots.store(slot, std::move(value));
        }
        // The parameter is absent, unless its name was given before: the
        // earlier argument then stays, as it does for a table of names.
        void nothing(std::size_t index)
        {
            for (std::size_t earlier = 0; earlier < index; ++earlier) {
                if (parameters[earlier] == parameters[index]) {
                    return;
                }
            }
            Variables::CallSlots::clear(slots[parameters[index]]);
        }
    };
    bindArguments(callToken, globalScope, localScope, argumentNodes,
                  Binder{parameterSlots.data(), callScope->getSlots()});
}

inline bool CustomFunction::evaluateArgument(Nodes::Node& argument, bool checked, const ScopePointer& globalScope,
                                             const ScopePointer& localScope, double& number, VariablePointer& value)
{
    // With no error recorded the argument's own entry check would pass, so a
    // call or a variable skips it; both classes are final.
    if (checked && &typeid(argument) == &typeid(Nodes::GetFuncNode)) {
        return static_cast<Nodes::GetFuncNode&>(argument).callNumber(globalScope, localScope, number, value);
    }
    if (checked && &typeid(argument) == &typeid(Nodes::GetVarNode)) {
        value = static_cast<Nodes::GetVarNode&>(argument).readValue(globalScope, localScope);
        return false;
    }
    return argument.executeNumber(globalScope, localScope, number, value);
}

inline bool CustomFunction::peekArgument(Nodes::Node& argument, const ScopePointer& globalScope,
                                         const ScopePointer& localScope, double& number)
{
    // A variable is the most common argument; its kind is told without a call.
    if (&typeid(argument) == &typeid(Nodes::GetVarNode)) {
        return static_cast<Nodes::GetVarNode&>(argument).peekPlain(globalScope, localScope, number);
    }
    return argument.peekNumber(globalScope, localScope, number, 0);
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
