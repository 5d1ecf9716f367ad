// IsNumberType: whether a value is a number, read through constants and references.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsNumberType final : public Function {
public:
    explicit IsNumberType(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
