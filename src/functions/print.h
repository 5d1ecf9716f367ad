// Print: writes each argument's text form on a line of its own to standard output.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Print final : public Function {
public:
    explicit Print(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
