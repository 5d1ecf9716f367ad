// Asin: the arc sine of a number, in radians.
#include "functions/asin.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Asin::Asin(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("asin");
}

Variables::Result Asin::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                        const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The call object has only stored references so far; unary receives it with no argument
    // evaluated.
    return MathsRoutines::unary(call, routine);
}

double Asin::routine(double x)
{
    // Takes -1 to 1 and gives -pi/2 to pi/2; a number outside that range gives NaN, not an
    // exception.
    return std::asin(x);
}

} // namespace OrvoInterpreter::Functions
