// ToLower: "toLower", a text with the letters A to Z made small.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class ToLower final : public Function {
public:
    explicit ToLower(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
