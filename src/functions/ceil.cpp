// Ceil: the smallest integral value not below a number.
#include "functions/ceil.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Ceil::Ceil(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("ceil");
}

Variables::Result Ceil::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                        const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The call object has only stored references so far; unary receives it with no argument
    // evaluated.
    return MathsRoutines::unary(call, routine);
}

double Ceil::routine(double x)
{
    // Rounds towards positive infinity: 2.1 gives 3 and -1.5 gives -1. The result stays a double,
    // so large numbers cannot overflow an integer.
    return std::ceil(x);
}

} // namespace OrvoInterpreter::Functions
