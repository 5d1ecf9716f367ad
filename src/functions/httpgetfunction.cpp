/*
 * Makes a script call into a GET request by wrapping its token, scopes and argument nodes in a
 * BuiltinCall for HttpTransfer::request to work on.
 */
#include "functions/httpgetfunction.h"

#include "functions/builtincall.h"
#include "functions/httptransfer.h"

namespace OrvoInterpreter::Functions {

HttpGetFunction::HttpGetFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("httpGet");
}

Variables::Result HttpGetFunction::execute(const TokenPointer& callToken,
                                                          const ScopePointer& globalScope,
                                                          const ScopePointer& localScope,
                                                          const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The Method value is what sets this call apart from httpDelete, so a change inside request
    // affects both.
    return HttpTransfer::request(call, HttpTransfer::Method::Get);
}

} // namespace OrvoInterpreter::Functions
