#include "functions/scan.h"

#include <iostream>
#include <string>

#include "functions/builtincall.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Functions {

Scan::Scan(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("scan");
}

// No count rule. Unlike print, a missing node is passed over without reading a
// line, while an argument that gives no value stops the call.
Variables::Result Scan::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                    const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    std::string line;
    for (std::size_t index = 0; index < call.argumentCount(); ++index) {
        if (!call.node(index)) {
            continue;
        }
        const VariablePointer target = call.evaluateNode(index);
        if (!target) {
            return call.failInvalidArgument();
        }
        // Once the end of input is reached getline no longer touches the line, so the
        // text of the last line read would be handed on again.
        line.clear();
        std::getline(std::cin, line);
        // The node's own value object takes the line: a variable, a table element
        // or even a literal changes; a number records its own conversion error.
        target->setValue(line);
    }
    return emptyResult;
}

} // namespace OrvoInterpreter::Functions
