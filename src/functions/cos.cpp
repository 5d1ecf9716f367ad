// Cos: the cosine of a number of radians.
#include "functions/cos.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Cos::Cos(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("cos");
}

Variables::Result Cos::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Only the cosine itself is supplied here; MathsRoutines::unary gets the whole call and its
    // result is returned unchanged.
    return MathsRoutines::unary(call, routine);
}

double Cos::routine(double x)
{
    // Radians, so 0 gives 1 and 180 gives about -0.598, not -1; an infinite x gives NaN.
    return std::cos(x);
}

} // namespace OrvoInterpreter::Functions
