// IsDoubleType: whether a value is a number.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsDoubleType final : public Function {
public:
    explicit IsDoubleType(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
