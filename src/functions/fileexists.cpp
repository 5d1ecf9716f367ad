#include "functions/fileexists.h"

#include "functions/builtincall.h"
#include "io/io.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

FileExists::FileExists(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("fileExists");
}

// A wrong count answers 0, not the empty result; a missing or empty argument
// gives the empty result.
Variables::Result FileExists::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.expectExactly(1)) {
        return call.number(0);
    }
    if (!call.evaluate()) {
        return emptyResult;
    }
    return call.truth(IO::IO::fileExists(call.value(0)->toString()));
}

} // namespace OrvoInterpreter::Functions
