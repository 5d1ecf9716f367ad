/*
 * Runs the script call httpHead by binding its token, scopes and argument nodes into a BuiltinCall
 * and leaving argument checks, transfer and result table to HttpTransfer::request.
 */
#include "functions/httpheadfunction.h"

#include "functions/builtincall.h"
#include "functions/httptransfer.h"

namespace OrvoInterpreter::Functions {

HttpHeadFunction::HttpHeadFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("httpHead");
}

Variables::Result HttpHeadFunction::execute(const TokenPointer& callToken,
                                                            const ScopePointer& globalScope,
                                                            const ScopePointer& localScope,
                                                            const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Head makes the transfer set CURLOPT_NOBODY, so on success header_string is filled while
    // response_string stays empty.
    return HttpTransfer::request(call, HttpTransfer::Method::Head);
}

} // namespace OrvoInterpreter::Functions
