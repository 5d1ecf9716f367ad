// Exp: e raised to the power of a number.
#include "functions/exp.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Exp::Exp(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("exp");
}

Variables::Result Exp::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Passes routine as a plain function pointer, so the argument handling stays in MathsRoutines.
    return MathsRoutines::unary(call, routine);
}

double Exp::routine(double x)
{
    // Above about 709.78 the result overflows to infinity; far below zero it shrinks to 0, and
    // exp(0) is exactly 1.
    return std::exp(x);
}

} // namespace OrvoInterpreter::Functions
