// ToUpper: "toUpper", a text with the letters a to z made capital.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class ToUpper final : public Function {
public:
    explicit ToUpper(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
