// CustomFunction: a function defined by the script; each call runs the body
// in a scope of its own with the parameters bound to copies of the arguments.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "functions/function.h"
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

    CustomFunction(std::shared_ptr<Passable> passable, TokenPointer token, std::string name,
                   std::vector<std::string> parameterNames, std::shared_ptr<Nodes::Node> body);

    VariablePointer execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    // "function NAME(a,b){body}".
    std::string toString(const NodeList& argumentNodes) override;

    const std::vector<std::string>& getParameterNames() const { return parameterNames; }
    const std::shared_ptr<Nodes::Node>& getBody() const { return body; }

private:
    // The call itself; execute adds only the handler for a failed allocation.
    [[gnu::always_inline]] VariablePointer call(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes);
    // Inlined: called once per call, its own call level would cost as much as the binding.
    [[gnu::always_inline]] void bindArguments(const TokenPointer& callToken, const ScopePointer& globalScope,
                                              const ScopePointer& localScope, const NodeList& argumentNodes,
                                              const ScopePointer& callScope);
    VariablePointer failWithTrace(const TokenPointer& callToken, const ScopePointer& localScope) const;
    VariablePointer failOutOfMemory(const TokenPointer& callToken, const ScopePointer& localScope) const;
    // A scope for one call, and its return when the call is over.
    ScopePointer takeScope()
    {
        if (spareScopes.empty()) {
            return newScope();
        }
        ScopePointer scope = std::move(spareScopes.back());
        spareScopes.pop_back();
        return scope;
    }
    ScopePointer newScope();
    void returnScope(ScopePointer scope) noexcept;

    std::vector<std::string> parameterNames;
    // Where each parameter lies in a call's scope; every call scope of the
    // function is built alike, so one lookup each serves them all.
    std::vector<Variables::VariableManager::Lookup> parameterLookups;
    std::shared_ptr<Nodes::Node> body;
    // The token after the definition; kept for completeness, never read.
    TokenPointer declaringToken;
    // The scopes of finished calls, emptied, for the next calls: making and
    // destroying a scope and its table at every call costs more than many a
    // function body. Nothing but this list holds them.
    std::vector<ScopePointer> spareScopes;
    // Enough for the usual recursion depths; deeper ones make new scopes.
    static constexpr std::size_t maximumSpareScopes = 256;
};

} // namespace OrvoInterpreter::Functions
