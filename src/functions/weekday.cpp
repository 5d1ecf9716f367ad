// Weekday: "weekday", the day of the week of a time, Sunday 0.
#include "functions/weekday.h"

#include <utility>

#include "functions/timeroutines.h"

namespace OrvoInterpreter::Functions {

Weekday::Weekday(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("weekday");
}

Variables::Result Weekday::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return TimeRoutines::dateField(call, "%w", TimeRoutines::Narrowing::saturating);
}

} // namespace OrvoInterpreter::Functions
