// WeekdayName: "weekdayName", the full weekday name of a time.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class WeekdayName final : public Function {
public:
    explicit WeekdayName(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
