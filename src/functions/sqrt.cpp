// Sqrt: the square root of a number.
#include "functions/sqrt.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Sqrt::Sqrt(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("sqrt");
}

Variables::Result Sqrt::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                        const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The class supplies just its routine; the shared unary helper takes it as a plain function
    // together with the call.
    return MathsRoutines::unary(call, routine);
}

double Sqrt::routine(double x)
{
    // A negative x gives NaN rather than an exception: -1 gives NaN, 0 gives 0.
    return std::sqrt(x);
}

} // namespace OrvoInterpreter::Functions
