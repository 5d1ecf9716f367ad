// Month: "month", the two-digit month number of a time.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Month final : public Function {
public:
    explicit Month(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
