// IsIntType: whether a value is of the integer kind, which no value reports.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsIntType final : public Function {
public:
    explicit IsIntType(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
