// Atan2: the arc tangent of y / x, in radians, with the quadrant of the point (x, y).
#include "functions/atan2.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Atan2::Atan2(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("atan2");
}

Variables::Result Atan2::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                         const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return MathsRoutines::binary(call, [](double y, double x) { return std::atan2(y, x); });
}

} // namespace OrvoInterpreter::Functions
