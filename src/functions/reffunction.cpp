#include "functions/reffunction.h"

#include <utility>

#include "functions/builtincall.h"
#include "variables/refvariable.h"

namespace OrvoInterpreter::Functions {

RefFunction::RefFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("ref");
}

// The reference targets the very object the argument yields, so ref(v) shares
// v's stored value rather than a copy.
Variables::Result RefFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    VariablePointer target = call.singleExpression();
    if (!target) {
        return emptyResult;
    }
    return Variables::RefVariable::create(passable, std::move(target));
}

} // namespace OrvoInterpreter::Functions
