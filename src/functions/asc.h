// Asc: "asc", the byte of a one-byte text as a signed 8-bit number.
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Asc final : public Function {
public:
    explicit Asc(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
    bool givesLetterCodes() const override { return true; }
    // The number a one-letter text gives.
    static double code(char letter) { return static_cast<signed char>(letter); }
};

} // namespace OrvoInterpreter::Functions
