// IsArrayType: whether a value is a table; it reports under the own name isArray.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class IsArrayType final : public Function {
public:
    explicit IsArrayType(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
