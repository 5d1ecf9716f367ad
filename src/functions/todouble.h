// ToDouble: the number conversion; a number is handed back as the very object.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class ToDouble final : public Function {
public:
    explicit ToDouble(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
