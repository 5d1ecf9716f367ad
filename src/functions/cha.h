// Cha: "cha", the one-byte text of a byte number.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Cha final : public Function {
public:
    explicit Cha(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
