// CustomFunction: a function defined by the script; each call runs the body
// in a scope of its own with the parameters bound to copies of the arguments.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "functions/function.h"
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

    VariablePointer execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    Variables::Result call(const TokenPointer& callToken, const ScopePointer& globalScope,
                           const ScopePointer& localScope, const NodeList& argumentNodes) override;
    // "function NAME(a,b){body}".
    std::string toString(const NodeList& argumentNodes) override;

    const std::vector<std::string>& getParameterNames() const { return parameterNames; }
    const std::shared_ptr<Nodes::Node>& getBody() const { return body; }

private:
    // One more active user-defined call, for as long as it runs: every call
    // counts against maximumCallDepth.
    class ActiveCall {
    public:
        ActiveCall() { ++activeCalls; }
        ActiveCall(const ActiveCall&) = delete;
        ActiveCall& operator=(const ActiveCall&) = delete;
        ~ActiveCall() { --activeCalls; }
    };
    // Takes the scope of one call and empties it for the next once the call is over.
    class CallScope;

    // The call itself; out of line from call for the handler of a failed allocation.
    Variables::Result run(const TokenPointer& callToken, const ScopePointer& globalScope,
                          const ScopePointer& localScope, const NodeList& argumentNodes);
    // Every argument evaluated in the caller's scopes, in order, and bound to its
    // parameter, by the one rule of binding.
    void bindArguments(const TokenPointer& callToken, const ScopePointer& globalScope,
                       const ScopePointer& localScope, const NodeList& argumentNodes, Variables::CallSlots& slots);
    void bind(std::size_t index, Variables::Result value, const TokenPointer& callToken,
              Variables::CallSlots& slots) const;
    Variables::Result failWithTrace(const TokenPointer& callToken, const ScopePointer& localScope) const;
    Variables::Result failOutOfMemory(const TokenPointer& callToken, const ScopePointer& localScope) const;
    Variables::Result failArgumentCount(const TokenPointer& callToken) const;
    Variables::Result failCallDepth(const TokenPointer& callToken) const;
    ScopePointer newScope();

    // The user-defined calls active on this thread. The interpreter runs one
    // script at a time per thread, and ActiveCall undoes every increment, so
    // the count is back to 0 after each run.
    static inline thread_local long activeCalls = 0;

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
};

} // namespace OrvoInterpreter::Functions
