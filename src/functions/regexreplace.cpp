// RegexReplace: a text with every match of a pattern replaced by an expanded format.
#include "functions/regexreplace.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "functions/regexroutines.h"

namespace OrvoInterpreter::Functions {

RegexReplace::RegexReplace(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("regexReplace");
}

// Text between matches is copied, so a subject without a match comes back unchanged. In the format
// $1 is the first group and $& the whole match: "a-b" with pattern (a)-(b) and format $2-$1 gives
// "b-a".
Variables::Result RegexReplace::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                    const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return RegexRoutines::run(call, 3, [&](std::string_view subject, const std::regex& pattern,
                                           const std::string& format) {
        std::string replaced;
        // A view need not end in a null character, so its size sets the end of the range.
        const char* const start = subject.data();
        std::regex_replace(std::back_inserter(replaced), start, start + subject.size(), pattern, format);
        return call.text(std::move(replaced));
    });
}

} // namespace OrvoInterpreter::Functions
