// InStrRev: "inStrRev", the position of the last byte of a text that occurs in a set of bytes.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class InStrRev final : public Function {
public:
    explicit InStrRev(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
