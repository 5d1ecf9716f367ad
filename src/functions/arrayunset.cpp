/*
 * Removes one entry from a table given as the first argument. The call object checks and evaluates
 * both arguments, then the table's type is tested before its entry is unset. Success and failure
 * both return the empty result, so only the recorded error tells them apart.
 */
#include "functions/arrayunset.h"

#include <utility>

#include "errorreporting/errorfactory.h"
#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

ArrayUnset::ArrayUnset(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("arrayUnset");
}

// arrayUnset(table, key): the key is the second value's text; an absent key changes nothing.
Variables::Result ArrayUnset::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Uses exactly, not readsExactly, because the table is changed and must come as its object.
    if (!call.exactly(2)) {
        return emptyResult;
    }
    const VariablePointer& table = call.value(0);
    if (table->getType() != Types::VarType::ARRAY) {
        return call.fail(call.errorFactory().firstParameterIsNotTypeOfArray(callToken, table->getName(), getName()));
    }
    table->unset(call.value(1)->toString(), callToken);
    return emptyResult;
}

} // namespace OrvoInterpreter::Functions
