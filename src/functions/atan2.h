// Atan2: the arc tangent of y / x, in radians, with the quadrant of the point (x, y).
#pragma once

#include "functions/function.h"

namespace OrvoInterpreter::Functions {

class Atan2 final : public Function {
public:
    explicit Atan2(std::shared_ptr<Passable> passable);

    Variables::Result execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                            const ScopePointer& localScope, const NodeList& argumentNodes) override;
};

} // namespace OrvoInterpreter::Functions
