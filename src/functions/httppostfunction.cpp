/*
 * Runs the script call httpPost by binding the call's context into a BuiltinCall and handing it to
 * HttpTransfer::request, which evaluates the body before the address.
 */
#include "functions/httppostfunction.h"

#include "functions/builtincall.h"
#include "functions/httptransfer.h"

namespace OrvoInterpreter::Functions {

HttpPostFunction::HttpPostFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("httpPost");
}

Variables::Result HttpPostFunction::execute(const TokenPointer& callToken,
                                                            const ScopePointer& globalScope,
                                                            const ScopePointer& localScope,
                                                            const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // For Post a missing body still sets the fields, as an empty text of size 0, where the other
    // methods would set none.
    return HttpTransfer::request(call, HttpTransfer::Method::Post);
}

} // namespace OrvoInterpreter::Functions
