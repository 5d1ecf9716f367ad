// EmptyFunction: the placeholder that holds a name in the function tables
// while its definition is being parsed.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class EmptyFunction final : public Function {
public:
    explicit EmptyFunction(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
