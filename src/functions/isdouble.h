// IsDouble: whether a value prints as a number text that is not an integer text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsDouble final : public Function {
public:
    explicit IsDouble(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
