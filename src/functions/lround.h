// LRound: a number rounded to the nearest 64-bit integer, halves away from zero;
// it reports under the same own name as round.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class LRound final : public Function {
public:
    explicit LRound(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    NumberRoutine numberRoutine() const override { return routine; }

private:
    static double routine(double x);
};

} // namespace OrvoInterpreter::Functions
