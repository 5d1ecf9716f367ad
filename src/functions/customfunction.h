// CustomFunction: a function defined by the script; each call runs the body
// in a scope of its own with the parameters bound to copies of the arguments.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "functions/function.h"
#include "functions/numberbody.h"
#include "variables/callslots.h"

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

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    Variables::Result call(const TokenPointer& callToken, const ScopePointer& globalScope,
                           const ScopePointer& localScope, const NodeList& argumentNodes,
                           const Nodes::Leaf* argumentLeaves = nullptr) override;
    // "function NAME(a,b){body}".
    std::string toString(const NodeList& argumentNodes) override;

    const std::vector<std::string>& getParameterNames() const { return parameterNames; }
    const std::shared_ptr<Nodes::Node>& getBody() const { return body; }
    // Keeps the memory of the tree the body was made in (see Nodes::NodeArena)
    // for as long as the function lasts: a function defined in an imported file
    // outlives the parse that made it.
    void keepTree(std::shared_ptr<const void> newTree) { tree = std::move(newTree); }

    // The body as a NumberBody, made at the first ask; null where it does more
    // than compute with its parameters' numbers, and while it is being made.
    const NumberBody* numberBody()
    {
        return numberTranslation == NumberTranslation::Done ? numberTree.get() : translateNumberBody();
    }
    bool translatingNumberBody() const { return numberTranslation == NumberTranslation::Running; }
    // The slots of each call, and the slot of the parameter at index.
    std::size_t slotTotal() const { return slotCount; }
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
    // Whether a call must fail for going too deep (see the definition).
    static bool callWouldGoTooDeep();
    // Whether number code may run now: number bodies are built in and none is
    // held back. Where it may, notes the lowest stack address its calls may
    // start at (see numberCallWouldGoTooDeep).
    static bool beginNumberRun();
    // Whether a call within a number body would pass the call-depth limit or
    // find the stack nearly full (below the lowest address a call may start
    // at, found when the body began).
    static bool numberCallWouldGoTooDeep()
    {
        const char marker = 0;
        return activeCalls >= maximumCallDepth || &marker < numberCallLowest;
    }

private:
    std::shared_ptr<const void> tree;
    // Takes the scope of one call and empties it for the next once the call is over.
    class CallScope;

    // The call itself; out of line from call for the handler of a failed allocation.
    Variables::Result run(const TokenPointer& callToken, const ScopePointer& globalScope,
                          const ScopePointer& localScope, const NodeList& argumentNodes,
                          const Nodes::Leaf* argumentLeaves);
    // Every argument evaluated in the caller's scopes, in order, and bound to its
    // parameter, by the one rule of binding.
    void bindArguments(const TokenPointer& callToken, const ScopePointer& globalScope,
                       const ScopePointer& localScope, const NodeList& argumentNodes, Variables::CallSlots& slots);
    void bind(std::size_t index, Variables::Result value, const TokenPointer& callToken,
              Variables::CallSlots& slots) const;
    // The number body to run now, if there is one, number bodies are built in
    // and none is held back.
    const NumberBody* numberBodyToRun();
    const NumberBody* translateNumberBody();
    // The call's result from its number body run on the parameters' values,
    // where every one is a plain number or a table; gaveUp says that the body
    // began and left the call to the nodes.
    bool runNumberBody(const NumberBody& tree, const ScopePointer& globalScope, NumberBody::Value* values,
                       Variables::Result& result, bool& gaveUp) const;
    bool runNumberBodyOnSlots(const NumberBody& tree, const ScopePointer& globalScope,
                              const Variables::CallSlots& slots, Variables::Result& result, bool& gaveUp);
    // Binds the arguments, or runs the number body on their values where that reads the
    // same (see the definition); true where the body gave the result, tried where it
    // was tried on the values.
    bool runNumberBodyOnValues(const NumberBody& tree, const TokenPointer& callToken,
                               const ScopePointer& globalScope, const ScopePointer& localScope,
                               const NodeList& argumentNodes, Variables::CallSlots& slots,
                               Variables::Result& result, bool& gaveUp, bool& tried);
    static bool anyMayChange(const NodeList& argumentNodes);
    bool numberValues(const Variables::Result* values, std::size_t count, NumberBody::Value* numbers) const;
    // The same before any binding, where every argument is a leaf whose value
    // can be read in place: then no scope is made and nothing copied.
    bool runNumberBodyOnArguments(const NumberBody& tree, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes,
                                  const Nodes::Leaf* argumentLeaves, Variables::Result& result, bool& gaveUp);
    Variables::Result failWithTrace(const TokenPointer& callToken, const ScopePointer& localScope) const;
    Variables::Result failOutOfMemory(const TokenPointer& callToken, const ScopePointer& localScope) const;
    Variables::Result failArgumentCount(const TokenPointer& callToken) const;
    Variables::Result failCallDepth(const TokenPointer& callToken) const;
    ScopePointer newScope();

    // The user-defined calls active on this thread. The interpreter runs one
    // script at a time per thread, and ActiveCall undoes every increment, so
    // the count is back to 0 after each run.
    static inline thread_local long activeCalls = 0;
    static inline thread_local const char* numberCallLowest = nullptr;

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
    // Making and destroying a scope at every call costs more than many a
    // function body. Room for all is reserved at the first call, so the
    // vector never moves them while calls run in them.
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
