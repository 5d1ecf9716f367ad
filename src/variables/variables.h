// VariableManager: the table from variable name to value of one scope. An
// entry holding no value counts as absent everywhere; the table records no
// errors, its callers report refusals.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "variables/variable.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {

class VariableManager {
public:
    using VariablePointer = std::shared_ptr<Variable>;

    // One name's place in the table. Once made it stays where it is for the
    // table's life, a name that loses its value included, so that a node that
    // keeps it reads and changes the name without looking it up again.
    struct Entry {
        std::string name;
        VariablePointer value;
    };

    // With defaults true the table starts with the nine default constants.
    VariableManager(std::shared_ptr<Passable> passable, bool defaults);

    VariableManager(const VariableManager&) = delete;
    VariableManager& operator=(const VariableManager&) = delete;
    const std::shared_ptr<Passable>& getPassable() const { return passable; }

    // The stored object itself, or an empty pointer when the name is absent.
    // The reference stays valid until the name's value is replaced.
    const VariablePointer& get(const std::string& name) const
    {
        const Entry* const entry = find(name);
        return entry ? entry->value : emptyResult;
    }
    // Exactly what get gives; callers use it as a truth value.
    const VariablePointer& exists(const std::string& name) const { return get(name); }
    const VariablePointer& exists(const VariablePointer& value) const
    {
        return value ? get(value->getName()) : emptyResult;
    }

    // Refused (false) for an empty value or a present name; otherwise the
    // value takes the variable name as its own and is stored.
    bool addVariable(const std::string& name, VariablePointer value) { return addAt(entryFor(name), std::move(value)); }
    // The same under the value's own name, which stays unchanged.
    bool addVariable(VariablePointer value);
    // No test at all: replaces, stores even an empty value, keeps the value's name.
    void fastAddVariable(const std::string& name, VariablePointer value) { entryFor(name).value = std::move(value); }
    // An empty value is ignored.
    void fastAddVariable(VariablePointer value);
    // Replaces a present entry (the value may be empty); never creates one.
    bool setVariable(const std::string& name, VariablePointer value) { return replaceAt(find(name), std::move(value)); }
    bool removeVariable(const std::string& name) { return replaceAt(find(name), nullptr); }
    bool removeVariable(const VariablePointer& value) { return value && removeVariable(value->getName()); }
    void addDefaultVariables(bool defaults);
    // Releases every value, leaving the table as a new one without defaults.
    void releaseValues() noexcept;

    // For the places of the nodes, which keep an entry: the entry of name, made
    // holding no value when the table has none, and what addVariable and
    // setVariable do at an entry found so.
    Entry& entryFor(const std::string& name);
    bool addAt(Entry& entry, VariablePointer value)
    {
        if (!value || entry.value) {
            return false;
        }
        value->setName(entry.name);
        entry.value = std::move(value);
        return true;
    }
    static bool replaceAt(Entry* entry, VariablePointer value)
    {
        if (!entry || !entry->value) {
            return false;
        }
        entry->value = std::move(value);
        return true;
    }
    // A number no other table of the process has, for a place to tell whether
    // the entry it keeps is this table's.
    std::uint64_t serial() const { return tableSerial; }

private:
    Entry* find(const std::string& name) const
    {
        const auto found = index.find(name);
        return found == index.end() ? nullptr : found->second;
    }

    std::shared_ptr<Passable> passable;
    VariablePointer emptyResult;
    // A deque never moves what it holds, so entries stay where they were made.
    std::deque<Entry> entries;
    // Keyed by views of the entries' own names.
    std::unordered_map<std::string_view, Entry*> index;
    std::uint64_t tableSerial;
};

// Less-than over two table entries by value: true only when a's value
// ifUnder b's value gives a true number; false when either value is empty.
bool compare(const std::pair<std::string, std::shared_ptr<Variable>>& a,
             const std::pair<std::string, std::shared_ptr<Variable>>& b);

} // namespace OrvoInterpreter::Variables
