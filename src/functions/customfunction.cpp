#include "functions/customfunction.h"

#include <new>
#include <utility>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "errorreporting/stacktrace.h"
#include "errorreporting/stacktracemanager.h"
#include "helpers/runstack.h"
#include "nodes/leaf.h"
#include "nodes/literalvalue.h"
#include "nodes/numbernode.h"
#include "nodes/node.h"
#include "passable.h"
#include "tokens/token.h"
#include "variables/framelayout.h"
#include "variables/hashtablevariable.h"
#include "variables/scope.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

using Variables::Result;

namespace {

// The values of a call's arguments, at most a number body's slots of them; only
// those given are made and destroyed, as a call is often on one or two.
class ArgumentValues {
public:
    ArgumentValues() = default;
    ArgumentValues(const ArgumentValues&) = delete;
    ArgumentValues& operator=(const ArgumentValues&) = delete;
    ~ArgumentValues()
    {
        for (std::size_t index = 0; index < count; ++index) {
            at(index).~Result();
        }
    }
    void add(Result value)
    {
        new (storage + count * sizeof(Result)) Result(std::move(value));
        ++count;
    }
    Result& at(std::size_t index) { return std::launder(reinterpret_cast<Result*>(storage))[index]; }
    Result* data() { return &at(0); }

private:
    alignas(Result) unsigned char storage[sizeof(Result) * NumberBody::maximumSlots];
    std::size_t count = 0;
};

// A table argument as a number body reads it: a plain table, read where it lies;
// false for any other value.
bool tableValue(const Variables::VariablePointer& object, NumberBody::Value& out)
{
    if (!object || !Variables::HashTableVariable::isPlain(*object)) {
        return false;
    }
    out = NumberBody::Value::ofTable(static_cast<Variables::HashTableVariable*>(object.get()));
    return true;
}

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

// Set while the nodes run a call whose number body gave up: the calls within
// it then run through their nodes too, so that a body that gives up deep down
// does not make every level above try again.
thread_local long numberBodiesHeldBack = 0;

bool numberCodeAllowed()
{
#if defined(ORVO_FUZZING) || !ORVO_NUMBER_BODIES
    // Fuzzing builds count every node a run enters against their step budget;
    // a build without number bodies runs every call through its nodes.
    return false;
#else
    return numberBodiesHeldBack == 0;
#endif
}

class HoldBackNumberBodies {
public:
    explicit HoldBackNumberBodies(bool active) : active(active) { numberBodiesHeldBack += active ? 1 : 0; }
    HoldBackNumberBodies(const HoldBackNumberBodies&) = delete;
    HoldBackNumberBodies& operator=(const HoldBackNumberBodies&) = delete;
    ~HoldBackNumberBodies() { numberBodiesHeldBack -= active ? 1 : 0; }

private:
    bool active;
};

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

// The one call-depth rule: a call fails, rather than go on, at the call-depth limit
// or where the stack is nearly full.
bool CustomFunction::callWouldGoTooDeep()
{
    return activeCalls >= maximumCallDepth || stackIsNearlyFull();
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

const NumberBody* CustomFunction::numberBodyToRun()
{
    return numberCodeAllowed() ? numberBody() : nullptr;
}

bool CustomFunction::beginNumberRun()
{
    if (!numberCodeAllowed()) {
        return false;
    }
    numberCallLowest = lowestCallAddress();
    return true;
}

bool CustomFunction::runNumberBody(const NumberBody& tree, const ScopePointer& globalScope, NumberBody::Value* values,
                                   Result& result, bool& gaveUp) const
{
    // Where the stack nears its end the calls within give up, as a call would fail there.
    numberCallLowest = lowestCallAddress();
    double number = 0.0;
    const Nodes::NumberNode* literal = nullptr;
    if (!tree.run(&globalScope, values, number, literal)) {
        gaveUp = true;
        return false;
    }
    // The nodes hand out a returned literal's own object.
    result = literal ? Result(literal->getValue()) : Result::ofNumber(number);
    return true;
}

bool CustomFunction::runNumberBodyOnSlots(const NumberBody& tree, const ScopePointer& globalScope,
                                          const Variables::CallSlots& slots, Result& result,
                                          bool& gaveUp)
{
    NumberBody::Value values[NumberBody::maximumSlots];
    for (const std::size_t slot : parameterSlots) {
        const Variables::CallSlots::Slot& bound = slots[slot];
        if (double number = 0.0; Variables::CallSlots::peekNumber(bound, number)) {
            values[slot] = NumberBody::Value::ofNumber(number);
            continue;
        }
        if (!tableValue(bound.value, values[slot])) {
            return false;
        }
    }
    return runNumberBody(tree, globalScope, values, result, gaveUp);
}

// The caller's entry check has just passed and nothing has run since, so the
// leaves among the arguments read as their evaluations would (see Nodes::Leaf).
// A body that changes nothing reads a table argument as it would read its copy.
bool CustomFunction::runNumberBodyOnArguments(const NumberBody& tree, const ScopePointer& globalScope,
                                              const ScopePointer& localScope, const NodeList& argumentNodes,
                                              const Nodes::Leaf* argumentLeaves, Result& result, bool& gaveUp)
{
    NumberBody::Value values[NumberBody::maximumSlots];
    for (std::size_t index = 0; index < argumentNodes.size(); ++index) {
        const Nodes::Leaf& leaf = argumentLeaves[index];
        NumberBody::Value& bound = values[parameterSlots[index]];
        if (double number = 0.0; leaf.number(globalScope, localScope, number)) {
            bound = NumberBody::Value::ofNumber(number);
            continue;
        }
        const Variables::VariablePlace* const place = leaf.place();
        Variables::HashTableVariable* table = place ? place->peekTable(globalScope, localScope) : nullptr;
        if (!table) {
            return false;
        }
        bound = NumberBody::Value::ofTable(table);
    }
    if (callWouldGoTooDeep()) {
        return false;
    }
    const ActiveCall depth;
    return runNumberBody(tree, globalScope, values, result, gaveUp);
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

Variables::Result CustomFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    return call(callToken, globalScope, localScope, argumentNodes);
}

Result CustomFunction::call(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes,
                            const Nodes::Leaf* argumentLeaves)
{
    try {
        return run(callToken, globalScope, localScope, argumentNodes, argumentLeaves);
    } catch (const std::bad_alloc&) {
        return failOutOfMemory(callToken, localScope);
    }
}

Result CustomFunction::run(const TokenPointer& callToken, const ScopePointer& globalScope,
                           const ScopePointer& localScope, const NodeList& argumentNodes,
                           const Nodes::Leaf* argumentLeaves)
{
    if (argumentNodes.size() != parameterNames.size()) {
        return failArgumentCount(callToken);
    }
    // Asked once: nothing a call's arguments run can change it for this call, as
    // whatever holds number bodies back is released before they return.
    const NumberBody* const tree = numberBodyToRun();
    bool gaveUp = false;
    if (Result result; tree && argumentLeaves &&
                       runNumberBodyOnArguments(*tree, globalScope, localScope, argumentNodes, argumentLeaves,
                                                result, gaveUp)) {
        return result;
    }
    // Endless recursion must end with an error line, not by exhausting the
    // stack: the caller's calls then push their trace entries as usual.
    if (callWouldGoTooDeep()) {
        return failCallDepth(callToken);
    }
    const ActiveCall depth;
    // Released once the result has been taken.
    const CallScope lease(*this);
    const ScopePointer& callScope = lease.get();
    bool triedValues = false;
    if (!tree || gaveUp) {
        bindArguments(callToken, globalScope, localScope, argumentNodes, callScope->getSlots());
    } else if (Result result; runNumberBodyOnValues(*tree, callToken, globalScope, localScope, argumentNodes,
                                                    callScope->getSlots(), result, gaveUp, triedValues)) {
        return result;
    }
    const ErrorReporting::ErrorManager& errors = *passable->getErrorManager();
    if (errors.any()) {
        return failWithTrace(callToken, localScope);
    }
    if (!body) {
        return {};
    }
    if (Result result;
        tree && !gaveUp && !triedValues && runNumberBodyOnSlots(*tree, globalScope, callScope->getSlots(), result, gaveUp)) {
        return result;
    }
    const HoldBackNumberBodies holdBack(gaveUp);
    body->evaluate(globalScope, callScope, Nodes::Use::Value);
    if (errors.any()) {
        failWithTrace(callToken, localScope);
    }
    return callScope->takeReturnValue();
}

// Where no argument can change anything, the arguments are evaluated first and the
// number body runs on their values, so that a table argument is read where it lies
// instead of being copied; the values are bound only if the body does not run. That
// keeps every binding as it would be made at once: no argument can change what an
// earlier one gave. Otherwise each argument is bound as soon as it is evaluated.
bool CustomFunction::runNumberBodyOnValues(const NumberBody& tree, const TokenPointer& callToken,
                                           const ScopePointer& globalScope, const ScopePointer& localScope,
                                           const NodeList& argumentNodes, Variables::CallSlots& slots,
                                           Result& result, bool& gaveUp, bool& tried)
{
    if (argumentNodes.size() > NumberBody::maximumSlots || anyMayChange(argumentNodes)) {
        bindArguments(callToken, globalScope, localScope, argumentNodes, slots);
        return false;
    }
    tried = true;
    ArgumentValues values;
    for (const auto& argument : argumentNodes) {
        values.add(argument ? argument->evaluate(globalScope, localScope, Nodes::Use::Read) : Result{});
    }
    if (NumberBody::Value numbers[NumberBody::maximumSlots];
        !passable->getErrorManager()->any() && numberValues(values.data(), argumentNodes.size(), numbers) &&
        runNumberBody(tree, globalScope, numbers, result, gaveUp)) {
        return true;
    }
    for (std::size_t index = 0; index < argumentNodes.size(); ++index) {
        bind(index, std::move(values.at(index)), callToken, slots);
    }
    return false;
}

bool CustomFunction::anyMayChange(const NodeList& argumentNodes)
{
    for (const auto& argument : argumentNodes) {
        if (Nodes::Node::mayChange(argument)) {
            return true;
        }
    }
    return false;
}

// The values of the parameters' slots as the number body reads them, the later of
// two arguments for one name winning as it does in binding; false where one is not
// a plain number or a table.
bool CustomFunction::numberValues(const Result* values, std::size_t count, NumberBody::Value* numbers) const
{
    for (std::size_t index = 0; index < count; ++index) {
        NumberBody::Value& bound = numbers[parameterSlots[index]];
        if (double number = 0.0; values[index].plainNumber(number)) {
            bound = NumberBody::Value::ofNumber(number);
            continue;
        }
        if (!tableValue(values[index].heldObject(), bound)) {
            return false;
        }
    }
    return true;
}

void CustomFunction::bindArguments(const TokenPointer& callToken, const ScopePointer& globalScope,
                                   const ScopePointer& localScope, const NodeList& argumentNodes,
                                   Variables::CallSlots& slots)
{
    // The count was checked: one parameter per argument node. Arguments see the
    // caller's scopes, never a parameter bound before them.
    for (std::size_t index = 0; index < argumentNodes.size(); ++index) {
        const auto& argument = argumentNodes[index];
        bind(index, argument ? argument->evaluate(globalScope, localScope, Nodes::Use::Read) : Result{}, callToken,
             slots);
    }
}

// The one rule of binding a parameter: a plain number as the new number its copy
// would be, a reference as it is, so that the function works on its target, any
// other value as its copy.
void CustomFunction::bind(std::size_t index, Result value, const TokenPointer& callToken,
                          Variables::CallSlots& slots) const
{
    Variables::CallSlots::Slot& slot = slots[parameterSlots[index]];
    if (value.empty()) {
        // The parameter is absent, unless its name was given before: the earlier
        // argument then stays, as it does for a table of names.
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (parameterSlots[earlier] == parameterSlots[index]) {
                return;
            }
        }
        Variables::CallSlots::clear(slot);
        return;
    }
    if (double number = 0.0; value.plainNumber(number)) {
        Variables::CallSlots::bindNumber(slot, number);
        return;
    }
    VariablePointer object = std::move(value).toObject(passable);
    if (!object->isRef()) {
        object = Variables::Variable::storedCopy(std::move(object), callToken);
    }
    slots.store(slot, std::move(object));
}

Function::ScopePointer CustomFunction::newScope()
{
    return Variables::Scope::forCall(getName(), slotCount, passable);
}

Result CustomFunction::failArgumentCount(const TokenPointer& callToken) const
{
    passable->getErrorManager()->add(passable->getErrorFactory()->unmatchedSpecifiedNumberOfArguments(callToken, ""));
    return {};
}

Result CustomFunction::failCallDepth(const TokenPointer& callToken) const
{
    passable->getErrorManager()->add(passable->getErrorFactory()->maximumCallDepthExceeded(callToken, getName()));
    return {};
}

Result CustomFunction::failWithTrace(const TokenPointer& callToken, const ScopePointer& localScope) const
{
    passable->getStackTraceManager()->push(std::make_shared<ErrorReporting::StackTrace>(
        localScope->getFunctionName(), callToken ? callToken->getLineInfo() : nullptr));
    return {};
}

// By now the call's scope and everything its body made are released, so the
// records usually find memory again; where they do not, the failure goes on to
// the caller's call, which has released more, and finally to the run itself.
Result CustomFunction::failOutOfMemory(const TokenPointer& callToken, const ScopePointer& localScope) const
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
