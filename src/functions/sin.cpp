// Sin: the sine of a number of radians.
#include "functions/sin.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Sin::Sin(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("sin");
}

Variables::Result Sin::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // unary is handed the function itself, so routine works on a bare double and knows nothing of
    // the call.
    return MathsRoutines::unary(call, routine);
}

double Sin::routine(double x)
{
    // 90 is taken as radians and gives about 0.894, not 1; an infinity gives NaN.
    return std::sin(x);
}

} // namespace OrvoInterpreter::Functions
