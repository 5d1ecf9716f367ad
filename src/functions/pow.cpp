// Pow: a base raised to an exponent.
#include "functions/pow.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Pow::Pow(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("pow");
}

Variables::Result Pow::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // std::pow reports a domain error through its result, not an exception: base -8 with exponent
    // 0.5 gives NaN. An exponent of 0 gives 1 for every base, 0 and NaN included.
    return MathsRoutines::binary(call, [](double base, double exponent) { return std::pow(base, exponent); });
}

} // namespace OrvoInterpreter::Functions
