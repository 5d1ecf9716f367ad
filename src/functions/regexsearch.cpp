// RegexSearch: whether a pattern occurs anywhere in a text.
#include "functions/regexsearch.h"

#include <string>
#include <string_view>
#include <utility>

#include "functions/regexroutines.h"

namespace OrvoInterpreter::Functions {

RegexSearch::RegexSearch(std::shared_ptr<Passable> passable) : Function(std::move(passable))
{
    setName("regexSearch");
}

Variables::Result RegexSearch::execute(const TokenPointer& callToken, const ScopePointer& globalScope,
                                                  const ScopePointer& localScope, const NodeList& argumentNodes)
{
    BuiltinCall call(*this, callToken, globalScope, localScope, argumentNodes);
    // The lambda borrows call by reference, so it must not outlive this execute; a search ignores
    // the third parameter.
    return RegexRoutines::run(call, 2, [&](std::string_view subject, const std::regex& pattern, const std::string&) {
        // The pointer pair bounds the search to the view, which need not end in a null byte; a
        // partial match suffices, so b+ is found in abbc.
        return call.truth(std::regex_search(subject.data(), subject.data() + subject.size(), pattern));
    });
}

} // namespace OrvoInterpreter::Functions
