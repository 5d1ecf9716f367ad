// RegexReplace: a text with every match of a pattern replaced by an expanded format.
#include "functions/regexreplace.h"

#include <utility>

#include "functions/regexroutines.h"

namespace OrvoInterpreter::Functions {

RegexReplace::RegexReplace(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("regexReplace");
}

RegexReplace::VariablePointer RegexReplace::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                    const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return RegexRoutines::run(call, 3, [&](const std::string& subject, const std::regex& pattern,
                                           const std::string& format) {
        return call.text(std::regex_replace(subject, pattern, format));
    });
}

} // namespace OrvoInterpreter::Functions
