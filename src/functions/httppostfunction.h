// HttpPostFunction: sends a POST request; without a body it posts zero bytes.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class HttpPostFunction final : public Function {
public:
    explicit HttpPostFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
