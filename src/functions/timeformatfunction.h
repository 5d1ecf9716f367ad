// TimeFormatFunction: "timeFormat", a time written as local calendar time in a strftime format.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class TimeFormatFunction final : public Function {
public:
    explicit TimeFormatFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
