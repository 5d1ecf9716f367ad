// RegexCache: the compiled patterns of one run's last regular-expression
// calls, so that a loop applying the same few patterns compiles each once.
#pragma once

#include <cstddef>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "functions/regexstackestimate.h"

namespace OrvoInterpreter::Functions {

class RegexCache {
public:
    using Flags = std::regex_constants::syntax_option_type;

    struct Entry {
        std::string text;
        Flags flags;
        std::regex pattern;
        // What matching it takes of the stack, read from the text once.
        RegexStackEstimate estimate;
    };

    RegexCache() = default;
    RegexCache(const RegexCache&) = delete;
    RegexCache& operator=(const RegexCache&) = delete;

    // The kept pattern compiled from text with flags, which becomes the most
    // recently used; null when it is not kept. The entry stays valid until the
    // next keep.
    const Entry* find(std::string_view text, Flags flags);
    // Keeps a newly compiled pattern as the most recently used, dropping the
    // least recently used one when the cache is full. Only patterns that
    // compiled are kept, so one that fails is compiled, and fails, every time.
    const Entry& keep(std::string text, Flags flags, std::regex pattern, RegexStackEstimate estimate);

    std::size_t size() const { return entries.size(); }

    // Enough for the patterns the loops of a script use at once; the bound keeps
    // a script that builds a new pattern at every step from keeping them all.
    static constexpr std::size_t capacity = 64;

private:
    // Most recently used first. Entries live on the heap, so moving them up
    // the order leaves every handed-out entry where it is.
    std::vector<std::unique_ptr<Entry>> entries;
};

} // namespace OrvoInterpreter::Functions
