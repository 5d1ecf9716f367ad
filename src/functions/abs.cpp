// Abs: the absolute value of a number.
#include "functions/abs.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Abs::Abs(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("abs");
}

Variables::Result Abs::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // No argument has been counted or evaluated yet when unary takes over the call; it applies the
    // same routine that numberRoutine hands out.
    return MathsRoutines::unary(call, routine);
}

double Abs::routine(double x)
{
    // Only the sign goes: -2.5 gives 2.5 and -0.0 gives 0.0.
    return std::fabs(x);
}

} // namespace OrvoInterpreter::Functions
