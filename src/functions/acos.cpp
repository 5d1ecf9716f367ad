// Acos: the arc cosine of a number, in radians.
#include "functions/acos.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Acos::Acos(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("acos");
}

Variables::Result Acos::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                        const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The call object has only stored references so far; unary receives it with no argument
    // evaluated.
    return MathsRoutines::unary(call, routine);
}

double Acos::routine(double x)
{
    // Takes -1 to 1 and gives pi down to 0; a number outside that range gives NaN, not an
    // exception.
    return std::acos(x);
}

} // namespace OrvoInterpreter::Functions
