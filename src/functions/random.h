// Random: "random", a pseudo-random integer from a generator reseeded on every call.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Random final : public Function {
public:
    explicit Random(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
