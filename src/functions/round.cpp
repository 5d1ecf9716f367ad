// Round: a number rounded to the nearest integral value, halves away from zero.
#include "functions/round.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Round::Round(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("round");
}

Variables::Result Round::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                         const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return MathsRoutines::unary(call, routine);
}

double Round::routine(double x)
{
    return std::round(x);
}

} // namespace OrvoInterpreter::Functions
