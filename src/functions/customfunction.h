// CustomFunction: a function defined by the script; each call runs the body
// in a scope of its own with the parameters bound to copies of the arguments.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "functions/function.h"
#include "functions/numberbody.h"
#include "variables/variables.h"

namespace OrvoInterpreter::Functions {

class CustomFunction final : public Function {
public:
    // Active user-defined calls allowed at once. The interpreter runs on a
    // 1 GiB stack; a simple call costs a few KiB of it (several times more in
    // the sanitizer build), so this many fit with room to spare while deep
    // enough for any sensible recursion. A separate check on the remaining
    // stack catches calls whose bodies nest unusually deep.
    static constexpr long maximumCallDepth = 20000;

    // A function whose variable nodes were placed in a FrameLayout of
    // slotCount slots that begins with the parameters, as the parser does.
    CustomFunction(std::shared_ptr<Passable> passable, TokenPointer token, std::string name,
                   std::vector<std::string> parameterNames, std::shared_ptr<Nodes::Node> body,
                   std::size_t slotCount);

    VariablePointer execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    bool executeNumber(const TokenPointer& callToken, const ScopePointer& globalScope, const ScopePointer& localScope,
                       const NodeList& argumentNodes, double& number, VariablePointer& result) override;
    // "function NAME(a,b){body}".
    std::string toString(const NodeList& argumentNodes) override;

    const std::vector<std::string>& getParameterNames() const { return parameterNames; }
    const std::shared_ptr<Nodes::Node>& getBody() const { return body; }

    // The body as a NumberBody, made at the first ask; null where it does more
    // than compute with its parameters' numbers, and while it is being made.
    const NumberBody* numberBody()
    {
        return numberTranslation == NumberTranslation::Done ? numberTree.get() : translateNumberBody();
    }
    bool translatingNumberBody() const { return numberTranslation == NumberTranslation::Running; }
    // The slots of each call, whether each of them is a parameter's, and the
    // slot of the parameter at index.
    std::size_t slotTotal() const { return slotCount; }
    bool slotsAreParameters() const;
    std::size_t parameterSlot(std::size_t index) const { return parameterSlots[index]; }
    // Whether the parameter at each index has the slot of that index.
    bool parametersInOrder() const;

    // One more active user-defined call, for as long as it runs: every call
    // counts, whichever way it runs, against maximumCallDepth.
    class ActiveCall {
    public:
        ActiveCall() { ++activeCalls; }
        ActiveCall(const ActiveCall&) = delete;
        ActiveCall& operator=(const ActiveCall&) = delete;
        ~ActiveCall() { --activeCalls; }
    };
    // Whether a call within a number body would pass the call-depth limit or
    // find the stack nearly full (below the lowest address a call may start
    // at, found when the body began).
    static bool numberCallWouldGoTooDeep()
    {
        const char marker = 0;
        return activeCalls >= maximumCallDepth || &marker < numberCallLowest;
    }

private:
    // The call itself, as executeNumber gives it where wantNumber is set, and
    // otherwise with its result always in result; execute and executeNumber
    // add only the handler for a failed allocation.
    template <bool wantNumber>
    [[gnu::always_inline]] bool call(const TokenPointer& callToken, const ScopePointer& globalScope,
                                     const ScopePointer& localScope, const NodeList& argumentNodes, double& number,
                                     VariablePointer& result);
    // Inlined: called once per call, its own call level would cost as much as the binding.
    // bind.number(index, number) binds the copy of a plain number, bind.value(index, value)
    // any other value, to the parameter at index.
    template <class Binder>
    [[gnu::always_inline]] void bindArguments(const TokenPointer& callToken, const ScopePointer& globalScope,
                                              const ScopePointer& localScope, const NodeList& argumentNodes,
                                              Binder&& bind);
    // Into the call's slots.
    [[gnu::always_inline]] void bindToSlots(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes,
                                            const ScopePointer& callScope);
    // What the argument's executeNumber gives; checked when its entry check would pass.
    [[gnu::always_inline]] static bool evaluateArgument(Nodes::Node& argument, bool checked,
                                                        const ScopePointer& globalScope,
                                                        const ScopePointer& localScope, double& number,
                                                        VariablePointer& value);
    // What the argument's peekNumber gives.
    [[gnu::always_inline]] static bool peekArgument(Nodes::Node& argument, const ScopePointer& globalScope,
                                                    const ScopePointer& localScope, double& number);
    // The call's result from its number body, when it has one and every
    // parameter holds a plain number; gaveUp says that the body began and
    // left the call to the nodes.
    bool runNumberBody(const ScopePointer& callScope, double& result, const Nodes::NumberNode*& literal,
                       bool& gaveUp);
    bool runNumberBodyOnArguments(const ScopePointer& globalScope, const ScopePointer& localScope,
                                  const NodeList& argumentNodes, double& result, const Nodes::NumberNode*& literal,
                                  bool& gaveUp);
    bool runNumberBody(const NumberBody& tree, const NumberBody::Value* slots, double& result,
                       const Nodes::NumberNode*& literal, bool& gaveUp);
    // The number body to run now, if there is one and none is held back.
    const NumberBody* numberBodyToRun();
    template <bool wantNumber>
    bool numberBodyResult(double value, const Nodes::NumberNode* literal, double& number,
                          VariablePointer& result) const;
    const NumberBody* translateNumberBody();
    // The user-defined calls active on this thread. The interpreter runs one
    // script at a time per thread, and ActiveCall undoes every increment, so
    // the count is back to 0 after each run.
    static inline thread_local long activeCalls = 0;
    static inline thread_local const char* numberCallLowest = nullptr;
    VariablePointer failWithTrace(const TokenPointer& callToken, const ScopePointer& localScope) const;
    VariablePointer failOutOfMemory(const TokenPointer& callToken, const ScopePointer& localScope) const;
    VariablePointer failArgumentCount(const TokenPointer& callToken) const;
    VariablePointer failCallDepth(const TokenPointer& callToken) const;
    ScopePointer newScope();
    // Takes the scope of one call and empties it for the next once the call is over.
    class CallScope;

    std::vector<std::string> parameterNames;
    // How many slots each call has, and the slot of each parameter (a name
    // given twice has one).
    std::size_t slotCount = 0;
    std::vector<std::size_t> parameterSlots;
    std::shared_ptr<Nodes::Node> body;
    // The token after the definition; kept for completeness, never read.
    TokenPointer declaringToken;
    // The call scopes by depth of recursion: the call at depth d runs in
    // keptScopes[d], emptied when it ends, for the next call at that depth.
    // Making and destroying a scope and its table at every call costs more
    // than many a function body. Room for all is reserved at the first call,
    // so the vector never moves them while calls run in them.
    std::vector<ScopePointer> keptScopes;
    // This function's calls now running, in kept scopes or in scopes of their own.
    std::size_t activeScopes = 0;
    // Enough for the usual recursion depths; deeper calls make scopes of their own.
    static constexpr std::size_t maximumKeptScopes = 256;
    enum class NumberTranslation : unsigned char { NotYet, Running, Done };
    NumberTranslation numberTranslation = NumberTranslation::NotYet;
    std::unique_ptr<NumberBody> numberTree;
};

} // namespace OrvoInterpreter::Functions
