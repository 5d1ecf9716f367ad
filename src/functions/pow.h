// Pow: a base raised to an exponent.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Pow final : public Function {
public:
    explicit Pow(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
