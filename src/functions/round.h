// Round: a number rounded to the nearest integral value, halves away from zero.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Round final : public Function {
public:
    explicit Round(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    NumberRoutine numberRoutine() const override { return routine; }

private:
    static double routine(double x);
};

} // namespace OrvoInterpreter::Functions
