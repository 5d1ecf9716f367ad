// NameableObject: the table of the names in use.
#include "nameableobject.h"

#include <cstddef>
#include <functional>
#include <unordered_set>

namespace OrvoInterpreter {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const noexcept { return left == right; }
};

} // namespace

const std::string* NameableObject::intern(std::string_view text)
{
    if (text.empty()) {
        return nullptr;
    }
    // Never destroyed: values named during program exit still find it. A run
    // works on one thread at a time, so the table needs no lock.
    static auto* const names = new std::unordered_set<std::string, NameHash, NameEqual>();
    const auto found = names->find(text);
    if (found != names->end()) {
        return &*found;
    }
    return &*names->emplace(text).first;
}

} // namespace OrvoInterpreter
