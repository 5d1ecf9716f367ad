// StrComp: "strCmp", the three-way byte comparison of two texts.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class StrComp final : public Function {
public:
    explicit StrComp(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
