// Trim: "trim", a text without its leading and trailing blanks and tabs.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Trim final : public Function {
public:
    explicit Trim(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
