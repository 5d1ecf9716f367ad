/*
 * Gives a script the size of its one argument. execute first tries plainCount, which reads the
 * size straight from a plain table or text; any other value is asked for its own count.
 */
#include "functions/count.h"

#include <utility>

#include "functions/builtincall.h"
#include "variables/hashtablevariable.h"
#include "variables/stringvariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Count::Count(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("count");
}

// A number refuses with its own error and gives no value, which is passed on.
Variables::Result Count::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // This must come first, as value(0) is dereferenced below.
    if (!call.exactly(1)) {
        return emptyResult;
    }
    if (double counted = 0.0; plainCount(*call.value(0), counted)) {
        return call.number(counted);
    }
    return call.value(0)->count(callToken);
}

bool Count::plainCount(const Variables::Variable& value, double& out)
{
    // The casts here are unchecked, so each must stay behind its isPlain test.
    if (Variables::HashTableVariable::isPlain(value)) {
        out = static_cast<double>(static_cast<const Variables::HashTableVariable&>(value).entryCount());
        return true;
    }
    if (Variables::StringVariable::isPlain(value)) {
        out = static_cast<double>(static_cast<const Variables::StringVariable&>(value).bytes().size());
        return true;
    }
    // out is left untouched here, so a caller may use it only after true.
    return false;
}

} // namespace OrvoInterpreter::Functions
