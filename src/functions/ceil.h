// Ceil: the smallest integral value not below a number.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Ceil final : public Function {
public:
    explicit Ceil(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    NumberRoutine numberRoutine() const override { return routine; }

private:
    static double routine(double x);
};

} // namespace OrvoInterpreter::Functions
