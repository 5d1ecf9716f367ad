// SleepFunction: blocks the run for a number of milliseconds.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class SleepFunction final : public Function {
public:
    explicit SleepFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
