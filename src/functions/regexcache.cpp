// RegexCache: a short list in order of use, searched from its front, where the
// patterns of the running loop stay.
#include "functions/regexcache.h"

#include <algorithm>
#include <utility>

namespace OrvoInterpreter::Functions {

const RegexCache::Entry* RegexCache::find(std::string_view text, Flags flags)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const std::unique_ptr<Entry>& entry) {
        return entry->flags == flags && entry->text == text;
    });
    if (found == entries.end()) {
        return nullptr;
    }
    std::rotate(entries.begin(), found, found + 1);
    return entries.front().get();
}

const RegexCache::Entry& RegexCache::keep(std::string text, Flags flags, std::regex pattern,
                                         RegexStackEstimate estimate)
{
    if (entries.size() >= capacity) {
        entries.pop_back();
    }
    entries.insert(entries.begin(), std::make_unique<Entry>(Entry{ std::move(text), flags, std::move(pattern), estimate }));
    return *entries.front();
}

} // namespace OrvoInterpreter::Functions
