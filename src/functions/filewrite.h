// FileWrite: replaces a file's content with a text and tells whether it worked.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class FileWrite final : public Function {
public:
    explicit FileWrite(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
