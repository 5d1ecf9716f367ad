// ToNumber: the integer conversion behind the script name toInt.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class ToNumber final : public Function {
public:
    explicit ToNumber(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
