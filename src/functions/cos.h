// Cos: the cosine of a number of radians.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Cos final : public Function {
public:
    explicit Cos(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    // The same routine that execute hands to MathsRoutines::unary, so a change to it reaches both
    // ways of computing the cosine.
    NumberRoutine numberRoutine() const override { return routine; }

private:
    // Static, so it can be handed out and called without a Cos object.
    static double routine(double x);
};

} // namespace OrvoInterpreter::Functions
