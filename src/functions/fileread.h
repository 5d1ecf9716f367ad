// FileRead: gives the whole content of a file as a text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class FileRead final : public Function {
public:
    explicit FileRead(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
