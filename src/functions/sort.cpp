#include "functions/sort.h"

#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Sort::Sort(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("sort");
}

// The argument table stays as it is; a number or a text refuses with its own error.
Variables::Result Sort::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                    const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    return call.value(0)->sort();
}

} // namespace OrvoInterpreter::Functions
