#include "functions/count.h"

#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Count::Count(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("count");
}

// A number refuses with its own error and gives no value, which is passed on.
Count::VariablePointer Count::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    return call.value(0)->count(callToken);
}

} // namespace OrvoInterpreter::Functions
