// RegexMatch: the texts of a pattern's groups when it matches a whole text.
#include "functions/regexmatch.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/regexroutines.h"
#include "variables/hashtablevariable.h"

namespace OrvoInterpreter::Functions {

RegexMatch::RegexMatch(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("regexMatch");
}

// Keys "0" (the whole text) to the group count; a group that took no part holds the empty text.
Variables::Result RegexMatch::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    return RegexRoutines::run(
        call, 2, [&](std::string_view subject, const std::regex& pattern, const std::string&) -> VariablePointer {
            const auto groups = call.table();
            std::cmatch match;
            if (std::regex_match(subject.data(), subject.data() + subject.size(), match, pattern)) {
                for (std::size_t index = 0; index < match.size(); ++index) {
                    groups->set(std::to_string(index), call.text(match[index].str()), callToken);
                }
            }
            return groups;
        });
}

} // namespace OrvoInterpreter::Functions
