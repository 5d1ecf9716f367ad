// Year: "year", the year of a time.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Year final : public Function {
public:
    explicit Year(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
