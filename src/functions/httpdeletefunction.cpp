/*
 * Binds the script call to the shared HTTP code: token, scopes and unevaluated argument nodes are
 * wrapped in a BuiltinCall and handed to HttpTransfer::request.
 */
#include "functions/httpdeletefunction.h"

#include "functions/builtincall.h"
#include "functions/httptransfer.h"

namespace OrvoInterpreter::Functions {

HttpDeleteFunction::HttpDeleteFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("httpDelete");
}

Variables::Result HttpDeleteFunction::execute(const TokenPointer& callToken,
                                                                const ScopePointer& globalScope,
                                                                const ScopePointer& localScope,
                                                                const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // No argument count is checked here; the result of request goes back to the script unchanged.
    return HttpTransfer::request(call, HttpTransfer::Method::Delete);
}

} // namespace OrvoInterpreter::Functions
