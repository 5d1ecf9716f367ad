#include "functions/print.h"

#include <iostream>
#include <string>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Print::Print(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("print");
}

// No count rule. A missing node stops the call, while an argument that gives
// no value is passed over silently; lines already written stay written.
Variables::Result Print::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                      const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    for (std::size_t index = 0; index < call.argumentCount(); ++index) {
        if (!call.node(index)) {
            return call.failInvalidArgument();
        }
        if (const VariablePointer value = call.evaluateNode(index)) {
            // Flushed per line so that output of a later shell command comes after it.
            std::string scratch;
            std::cout << value->textView(scratch) << '\n' << std::flush;
        }
    }
    return emptyResult;
}

} // namespace OrvoInterpreter::Functions
