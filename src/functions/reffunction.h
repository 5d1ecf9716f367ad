// RefFunction: makes a reference, so that a value can be shared without a copy.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class RefFunction final : public Function {
public:
    explicit RefFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
