// Max: the greatest of two or more numbers.
#include "functions/max.h"

#include <limits>

#include "functions/mathsroutines.h"

namespace OrvoInterpreter::Functions {

Max::Max(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("max");
}

Variables::Result Max::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                       const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Starts at lowest(), the most negative finite double, because min() is the smallest positive
    // one and would beat negative arguments. With -3 and -7, -3 replaces the start and -7 does not
    // replace -3.
    return MathsRoutines::extreme(call, std::numeric_limits<double>::lowest(),
                                  [](double candidate, double greatest) { return candidate > greatest; });
}

} // namespace OrvoInterpreter::Functions
