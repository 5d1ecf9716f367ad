// Right: "right", the last bytes of a text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Right final : public Function {
public:
    explicit Right(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
