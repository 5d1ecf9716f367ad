/*
 * Turns the one argument of a call into JSON text by asking the value to write itself, so nothing
 * here depends on the value's type.
 */
#include "functions/jsonencodefunction.h"

#include <utility>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

JSONEncodeFunction::JSONEncodeFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("jsonEncode");
}

// Texts and keys are written unescaped, exactly as the values write them.
Variables::Result JSONEncodeFunction::execute(const TokenPointer& callToken,
                                                                const ScopePointer& globalScope,
                                                                const ScopePointer& localScope,
                                                                const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // This check must come before call.value(0) is dereferenced below; a wrong count ends with the
    // empty result.
    if (!call.exactly(1)) {
        return emptyResult;
    }
    return call.text(call.value(0)->toJSON());
}

} // namespace OrvoInterpreter::Functions
