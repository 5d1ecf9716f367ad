// FileExists: tells whether a path opens for reading.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class FileExists final : public Function {
public:
    explicit FileExists(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
