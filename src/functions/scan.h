// Scan: reads one line of standard input into each argument's value.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Scan final : public Function {
public:
    explicit Scan(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
