// RegexReplace: a text with every match of a pattern replaced by an expanded format.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class RegexReplace final : public Function {
public:
    explicit RegexReplace(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
