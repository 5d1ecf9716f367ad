// UnrefFunction: gives the value behind a reference, or any other value itself.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class UnrefFunction final : public Function {
public:
    explicit UnrefFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
