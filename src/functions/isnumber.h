// IsNumber: whether a value prints as a number text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsNumber final : public Function {
public:
    explicit IsNumber(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
