// Abs: the absolute value of a number.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Abs final : public Function {
public:
    explicit Abs(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    // Offers the calculation without a call object or argument nodes. It is the routine execute
    // uses, so both ways agree.
    NumberRoutine numberRoutine() const override { return routine; }

private:
    // Static, so it can be passed on without an Abs object.
    static double routine(double x);
};

} // namespace OrvoInterpreter::Functions
