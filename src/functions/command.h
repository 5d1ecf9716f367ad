// Command: runs a command line through the system shell and gives its raw wait status.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Command final : public Function {
public:
    explicit Command(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
