#include "functions/command.h"

#include <cstdlib>

#include "errorreporting/debug.h"
#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Command::Command(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("command");
}

// Only the first argument node that is present is evaluated; the rest are
// neither evaluated nor used.
Command::VariablePointer Command::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                          const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    if (call.argumentCount() == 0) {
        ErrorReporting::Debug::print("Command function requires at least 1 argument");
    }
    if (!call.expectAtLeast(1)) {
        return emptyResult;
    }
    for (std::size_t index = 0; index < call.argumentCount(); ++index) {
        if (!call.node(index)) {
            continue;
        }
        const VariablePointer commandLine = call.evaluateNode(index);
        if (!commandLine) {
            return call.failInvalidArgument();
        }
        // The raw wait status, deliberately not decoded: exit code c gives c * 256.
        return call.number(std::system(commandLine->toString().c_str()));
    }
    return emptyResult;
}

} // namespace OrvoInterpreter::Functions
