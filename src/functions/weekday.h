// Weekday: "weekday", the day of the week of a time, Sunday 0.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Weekday final : public Function {
public:
    explicit Weekday(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
