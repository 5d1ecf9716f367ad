#include "functions/unreffunction.h"

#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

UnrefFunction::UnrefFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("unRef");
}

// Hands out objects, never copies: a reference's target itself, or the argument value itself.
Variables::Result UnrefFunction::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    VariablePointer value = call.singleExpression();
    if (!value || !value->isRef()) {
        return value;
    }
    return value->getValue();
}

} // namespace OrvoInterpreter::Functions
