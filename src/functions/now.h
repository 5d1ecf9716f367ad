// Now: "now", the current time in seconds since 1970.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Now final : public Function {
public:
    explicit Now(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
