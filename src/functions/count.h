// Count: gives the entry count of a table or the byte length of a text.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Count final : public Function {
public:
    explicit Count(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                              const ScopePointer& localScope, const NodeList& argumentNodes) override;
    bool countsTables() const override { return true; }
    // The inline test of count and len: a table's entries or a text's bytes,
    // as their own count gives them, without a number object.
    static bool plainCount(const Variables::Variable& value, double& out);
};

} // namespace OrvoInterpreter::Functions
