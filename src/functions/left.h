// Left: "left", the first bytes of a text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Left final : public Function {
public:
    explicit Left(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
