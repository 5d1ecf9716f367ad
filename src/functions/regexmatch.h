// RegexMatch: the texts of a pattern's groups when it matches a whole text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class RegexMatch final : public Function {
public:
    explicit RegexMatch(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
