// FunctionManager: the run's table from script name to function, filled with
// the built-ins by init and with user-defined functions by the parser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Functions {

class Function;

class FunctionManager {
public:
    explicit FunctionManager(std::shared_ptr<Passable> passable);
    FunctionManager(const FunctionManager&) = delete;
    FunctionManager& operator=(const FunctionManager&) = delete;

    // Registers every built-in under its script name (the registry table).
    void init();

    // What one call site keeps between its look-ups of one name: while the
    // table has not changed since, the answer stands and costs no hashing.
    class Lookup {
        friend class FunctionManager;
        const FunctionManager* table = nullptr;
        std::uint64_t version = 0;
        const std::shared_ptr<Function>* function = nullptr;
    };

    // The function under exactly this name, or the empty pointer; never inserts.
    const std::shared_ptr<Function>& get(const std::string& name) const;
    // The same through the caller's lookup for this name (and only this name).
    const std::shared_ptr<Function>& get(const std::string& name, Lookup& lookup) const
    {
        if (lookup.table != this || lookup.version != version) {
            lookup.table = this;
            lookup.version = version;
            lookup.function = &get(name);
        }
        return *lookup.function;
    }
    bool exists(const std::string& name) const;
    // Registers an EmptyFunction placeholder unless the name is taken.
    bool addFunction(const std::string& name);
    // Stores function under name, renamed to it, when its current own name is registered.
    bool setFunction(const std::string& name, const std::shared_ptr<Function>& function);
    bool removeFunction(const std::string& name);
    // Every function's text, concatenated, in the order the names were first registered.
    std::string toString() const;

private:
    // One registration of the built-in table: a fresh instance replaces any earlier one.
    template <typename BuiltinClass>
    void registerBuiltin(const std::string& name);
    void store(const std::string& name, std::shared_ptr<Function> function);

    std::shared_ptr<Passable> passable;
    std::unordered_map<std::string, std::shared_ptr<Function>> table;
    // Registration order, so that the formatter lists user-defined functions as
    // they stand in the script rather than in the hash map's arbitrary order.
    std::vector<std::string> order;
    std::shared_ptr<Function> emptyResult;
    // Changes with every change of the table; no two tables share a number.
    std::uint64_t version = newVersion();

    static std::uint64_t newVersion();
};

} // namespace OrvoInterpreter::Functions
