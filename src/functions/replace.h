// Replace: the first occurrence of a text replaced by another; kept in the library but
// not registered, so no script can call it.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Replace final : public Function {
public:
    explicit Replace(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
