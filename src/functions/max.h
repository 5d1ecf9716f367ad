// Max: the greatest of two or more numbers.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Max final : public Function {
public:
    explicit Max(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
