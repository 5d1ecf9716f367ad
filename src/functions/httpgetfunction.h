// HttpGetFunction: sends a GET request, with the body when one is given.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class HttpGetFunction final : public Function {
public:
    explicit HttpGetFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
