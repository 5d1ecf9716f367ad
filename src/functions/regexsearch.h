// RegexSearch: whether a pattern occurs anywhere in a text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class RegexSearch final : public Function {
public:
    explicit RegexSearch(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
