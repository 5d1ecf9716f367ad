// ClockFunction: "clock", the processor time used so far, in clock ticks.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class ClockFunction final : public Function {
public:
    explicit ClockFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
