// Count: gives the entry count of a table or the byte length of a text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Count final : public Function {
public:
    explicit Count(std::shared_ptr<Passable> passable);

    VariablePointer execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
