// Month: "month", the two-digit month number of a time.
#include "functions/month.h"

#include <utility>

#include "functions/timeroutines.h"

namespace OrvoInterpreter::Functions {

Month::Month(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("month");
}

Variables::Result Month::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The format alone picks the field: in strftime's notation %m runs from 01 to 12, so a time in
    // March gives 03 with its leading zero. Argument handling is left to dateField.
    return TimeRoutines::dateField(call, "%m", TimeRoutines::Narrowing::lowBits);
}

} // namespace OrvoInterpreter::Functions
