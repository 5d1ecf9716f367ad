// InStr: "inStr", the position of the first occurrence of a text in another.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class InStr final : public Function {
public:
    explicit InStr(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
