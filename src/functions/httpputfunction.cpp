/*
 * Runs the script call httpPut through HttpTransfer::request, the procedure shared with the other
 * HTTP built-ins.
 */
#include "functions/httpputfunction.h"

#include "functions/builtincall.h"
#include "functions/httptransfer.h"

namespace OrvoInterpreter::Functions {

HttpPutFunction::HttpPutFunction(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("httpPut");
}

Variables::Result HttpPutFunction::execute(const TokenPointer& callToken,
                                                          const ScopePointer& globalScope,
                                                          const ScopePointer& localScope,
                                                          const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // Put goes out as a custom request name; a second argument that has a value travels as posted
    // fields under that name, and without one no fields are set at all.
    return HttpTransfer::request(call, HttpTransfer::Method::Put);
}

} // namespace OrvoInterpreter::Functions
