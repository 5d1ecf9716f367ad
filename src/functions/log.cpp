// Log: the natural logarithm of a number.
#include "functions/log.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Log::Log(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("log");
}

Variables::Result Log::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // unary checks for exactly one argument, converts it and applies routine; a wrong count gives
    // the empty result.
    return MathsRoutines::unary(call, routine);
}

double Log::routine(double x)
{
    // Zero gives minus infinity and a negative number NaN, without an exception; 1 gives 0.
    return std::log(x);
}

} // namespace OrvoInterpreter::Functions
