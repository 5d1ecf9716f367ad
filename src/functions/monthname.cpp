// MonthName: "monthName", the full month name of a time.
#include "functions/monthname.h"

#include <utility>

#include "functions/timeroutines.h"

namespace OrvoInterpreter::Functions {

MonthName::MonthName(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("monthName");
}

Variables::Result MonthName::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                              const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Takes the same path as Month with another format: in strftime's notation %B is the full
    // name, which follows the locale in force, so March gives "March" in the C locale.
    return TimeRoutines::dateField(call, "%B", TimeRoutines::Narrowing::lowBits);
}

} // namespace OrvoInterpreter::Functions
