// CurrentTimeFunction: "currentTime", 0 without an argument, the current time with one.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class CurrentTimeFunction final : public Function {
public:
    explicit CurrentTimeFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
