// IsInt: whether a value prints as an integer text (digits only).
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsInt final : public Function {
public:
    explicit IsInt(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
