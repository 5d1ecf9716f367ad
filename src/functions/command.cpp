#include "functions/command.h"

#include <cstdlib>
#include <string>

#include "errorreporting/debug.h"
#include "functions/builtincall.h"
#include "io/io.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

namespace {

// What system gives when no shell could be started.
constexpr double commandNotRun = -1;

} // namespace

Command::Command(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("command");
}

// Only the first argument node that is present is evaluated; the rest are
// neither evaluated nor used.
Variables::Result Command::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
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
        // A command line cut at a zero byte would be another command: none runs,
        // and the result is what system gives when it cannot start a shell.
        const std::string text = commandLine->toString();
        if (!IO::IO::isWholeForSystem(text)) {
            return call.number(commandNotRun);
        }
        // The raw wait status, deliberately not decoded: exit code c gives c * 256.
        return call.number(std::system(text.c_str()));
    }
    return emptyResult;
}

} // namespace OrvoInterpreter::Functions
