// HttpHeadFunction: sends a HEAD request; a body is evaluated but never sent.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class HttpHeadFunction final : public Function {
public:
    explicit HttpHeadFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
