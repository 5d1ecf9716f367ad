// Now: "now", the current time in seconds since 1970.
#include "functions/now.h"

#include <ctime>
#include <utility>

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

Now::Now(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("now");
}

Variables::Result Now::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // No argument is accepted: even one gives the empty result, and the clock is not read.
    if (!call.exactly(0)) {
        return emptyResult;
    }
    // Whole seconds only; a double holds them exactly up to 2^53, so the cast loses nothing for
    // present times.
    return call.number(static_cast<double>(std::time(nullptr)));
}

} // namespace OrvoInterpreter::Functions
