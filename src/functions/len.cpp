/*
 * Gives a size in two tries: the counting shared with Count comes first, and the value's own
 * size() answers for whatever that declines.
 */
#include "functions/len.h"

#include <utility>

#include "functions/builtincall.h"
#include "functions/count.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Len::Len(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("len");
}

// A number has no size: the empty result, and deliberately no error.
Variables::Result Len::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.readsExactly(1)) {
        return emptyResult;
    }
    // counted is used only when plainCount gives true; otherwise its 0 is dropped and the call
    // falls through to size().
    if (double counted = 0.0; Count::plainCount(*call.value(0), counted)) {
        return call.number(counted);
    }
    return call.value(0)->size();
}

} // namespace OrvoInterpreter::Functions
