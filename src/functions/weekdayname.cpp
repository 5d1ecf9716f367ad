// WeekdayName: "weekdayName", the full weekday name of a time.
#include "functions/weekdayname.h"

#include <utility>

#include "functions/timeroutines.h"

namespace OrvoInterpreter::Functions {

WeekdayName::WeekdayName(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("weekdayName");
}

Variables::Result WeekdayName::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The day follows the local time zone: 0 gives Thursday in UTC but Wednesday west of it. With
    // saturating, a number too large for 32 bits, such as 2^31, is read as -2^31.
    return TimeRoutines::dateField(call, "%A", TimeRoutines::Narrowing::saturating);
}

} // namespace OrvoInterpreter::Functions
