// Tan: the tangent of a number of radians.
#include "functions/tan.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Tan::Tan(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("tan");
}

Variables::Result Tan::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The shared helper receives the routine itself, so no tangent is computed at this point.
    return MathsRoutines::unary(call, routine);
}

double Tan::routine(double x)
{
    // x counts as radians, so 90 gives about -1.995; pi/2 has no exact double, so near it the
    // result is huge but finite.
    return std::tan(x);
}

} // namespace OrvoInterpreter::Functions
