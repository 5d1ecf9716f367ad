#include "functions/filewrite.h"

#include <string>

#include "functions/builtincall.h"
#include "io/io.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

FileWrite::FileWrite(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("fileWrite");
}

// Every failure after the count check answers 0 rather than the empty
// result, so a script can test the outcome directly.
Variables::Result FileWrite::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                              const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.expectExactly(2)) {
        return emptyResult;
    }
    if (!call.evaluate()) {
        return call.number(0);
    }
    // A write that does not reach the file (missing directory, full disk) is a failure too.
    // The text is written from where it is stored: a large one is not copied first.
    const std::string path = call.value(0)->toString();
    std::string scratch;
    if (!IO::IO::write(path, call.value(1)->textView(scratch))) {
        call.failInvalidArgument();
        return call.number(0);
    }
    return call.number(1);
}

} // namespace OrvoInterpreter::Functions
