// IsStringType: whether a value is a text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsStringType final : public Function {
public:
    explicit IsStringType(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
