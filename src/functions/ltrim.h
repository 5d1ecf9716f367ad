// LTrim: "lTrim", a text without its leading blanks and tabs.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class LTrim final : public Function {
public:
    explicit LTrim(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
