// Year: "year", the year of a time.
#include "functions/year.h"

#include <utility>

#include "functions/timeroutines.h"

namespace OrvoInterpreter::Functions {

Year::Year(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("year");
}

Variables::Result Year::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                    const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Only the format and the narrowing mode are chosen here; the rest is left to dateField, which
    // receives the token, scopes and arguments bundled in call. %Y is the year with its century,
    // 2024 rather than 24.
    return TimeRoutines::dateField(call, "%Y", TimeRoutines::Narrowing::lowBits);
}

} // namespace OrvoInterpreter::Functions
