// ToString: "toString", the text form of any value as a new text value (as "str").
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class ToString final : public Function {
public:
    explicit ToString(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
