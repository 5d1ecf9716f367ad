// Atan: the arc tangent of a number, in radians.
#include "functions/atan.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Atan::Atan(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("atan");
}

Variables::Result Atan::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                        const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The call object has only stored references so far; unary receives it with no argument
    // evaluated.
    return MathsRoutines::unary(call, routine);
}

double Atan::routine(double x)
{
    // Accepts every number: 1 gives about 0.7854, and the infinities give plus or minus pi/2.
    return std::atan(x);
}

} // namespace OrvoInterpreter::Functions
