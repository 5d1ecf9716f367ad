// Len: "len", the size of a text in bytes or of a table in entries.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Len final : public Function {
public:
    explicit Len(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    bool countsTables() const override { return true; }
};

} // namespace OrvoInterpreter::Functions
