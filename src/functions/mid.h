// Mid: "mid", at most a count of bytes of a text from a position.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Mid final : public Function {
public:
    explicit Mid(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
