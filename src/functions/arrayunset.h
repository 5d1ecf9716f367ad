// ArrayUnset: removes one entry from a table; kept in the library, never registered.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class ArrayUnset final : public Function {
public:
    explicit ArrayUnset(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
