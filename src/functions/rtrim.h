// RTrim: "rTrim", a text without its trailing blanks and tabs.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class RTrim final : public Function {
public:
    explicit RTrim(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
