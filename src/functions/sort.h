// Sort: gives a sorted copy of a table, sharing its values.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Sort final : public Function {
public:
    explicit Sort(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
