// Min: the smallest of two or more numbers.
#include "functions/min.h"

#include <limits>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Min::Min(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("min");
}

Variables::Result Min::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Starts at the largest finite double so that an ordinary first argument replaces it. With 4
    // and 9, 4 replaces the start and 9 fails the test; an equal candidate changes nothing.
    return MathsRoutines::extreme(call, std::numeric_limits<double>::max(),
                                  [](double candidate, double smallest) { return candidate < smallest; });
}

} // namespace OrvoInterpreter::Functions
