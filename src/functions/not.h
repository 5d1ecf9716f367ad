// Not: the negated truth value of a value, as 1 or 0.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Not final : public Function {
public:
    explicit Not(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
