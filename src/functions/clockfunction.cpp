// ClockFunction: "clock", the processor time used so far, in clock ticks.
#include "functions/clockfunction.h"

#include <ctime>
#include <utility>

#include "functions/builtincall.h"

namespace OrvoInterpreter::Functions {

ClockFunction::ClockFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("clock");
}

// Ticks, not seconds (CLOCKS_PER_SEC of them per second); -1 when the processor time is unavailable.
Variables::Result ClockFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(0)) {
        return emptyResult;
    }
    return call.number(static_cast<double>(std::clock()));
}

} // namespace OrvoInterpreter::Functions
