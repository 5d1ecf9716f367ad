// LRound: a number rounded to the nearest 64-bit integer, halves away from zero;
// it reports under the same own name as round.
#include "functions/lround.h"

#include <cmath>

#include "functions/mathsroutines.h"
#include "helpers/numberconversion.h"

namespace OrvoInterpreter::Functions {

LRound::LRound(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("round");
}

Variables::Result LRound::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Rounded, then converted with the checked conversion, so NaN, the infinities
    // and magnitudes from 2^63 up give -2^63 instead of an unspecified integer.
    return MathsRoutines::unary(call, routine);
}

double LRound::routine(double x)
{
    return static_cast<double>(Helpers::NumberConversion::toInt64(std::round(x)));
}

} // namespace OrvoInterpreter::Functions
