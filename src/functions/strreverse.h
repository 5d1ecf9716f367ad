// StrReverse: "strRev", the bytes of a text in reverse order.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class StrReverse final : public Function {
public:
    explicit StrReverse(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
