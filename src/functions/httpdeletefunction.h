// HttpDeleteFunction: sends a DELETE request, with the body when one is given.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class HttpDeleteFunction final : public Function {
public:
    explicit HttpDeleteFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
