#include "functions/len.h"

#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Len::Len(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("len");
}

// A number has no size: the empty result, and deliberately no error.
Len::VariablePointer Len::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    return call.value(0)->size();
}

} // namespace OrvoInterpreter::Functions
