// Floor: the largest integral value not above a number.
#include "functions/floor.h"

#include <cmath>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Floor::Floor(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("floor");
}

Variables::Result Floor::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                         const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return MathsRoutines::unary(call, routine);
}

double Floor::routine(double x)
{
    // Rounds towards minus infinity: 2.5 gives 2 but -2.5 gives -3, where a cast to an integer
    // would give -2. The result stays a double, so large values do not overflow.
    return std::floor(x);
}

} // namespace OrvoInterpreter::Functions
