// Array: makes a new empty table, whatever the call holds.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Array final : public Function {
public:
    explicit Array(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
