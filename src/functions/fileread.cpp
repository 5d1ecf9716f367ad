#include "functions/fileread.h"

#include "functions/builtincall.h"
#include "io/io.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

FileRead::FileRead(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("fileRead");
}

// A file that cannot be read gives the empty text and no error.
Variables::Result FileRead::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                            const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (!call.exactly(1)) {
        return emptyResult;
    }
    return call.text(IO::IO::read(call.value(0)->toString()));
}

} // namespace OrvoInterpreter::Functions
