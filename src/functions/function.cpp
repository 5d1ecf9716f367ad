/*
 * Stores the context shared by all functions and writes a call back as script text.
 */
#include "functions/function.h"

#include <utility>

#include "nodes/node.h"

namespace OrvoInterpreter::Functions {

Function::Function(std::shared_ptr<Passable> passable) : passable(std::move(passable)) {}

std::string Function::toString(const NodeList& argumentNodes)
{
    std::string text = getName() + "(";
    for (std::size_t index = 0; index < argumentNodes.size(); ++index) {
        if (!argumentNodes[index]) {
            continue;
        }
        text += argumentNodes[index]->toString();
        // The comma depends on position, not on what follows: nodes a, null give "f(a,)", while
        // null, a give "f(a)".
        if (index + 1 < argumentNodes.size()) {
            text += ",";
        }
    }
    return text + ")";
}

} // namespace OrvoInterpreter::Functions
