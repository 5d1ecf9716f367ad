// Scope: the variables of one activation (the global scope or one call of a
// user-defined function) and the slot that a return statement fills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "variables/callslots.h"
#include "variables/result.h"
#include "variables/variable.h"
#include "variables/variables.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {

class Scope {
public:
    using VariablePointer = std::shared_ptr<Variable>;

    // The global scope is ("Global scope", passable, true); a call's scope
    // is (function name, passable, false) and so starts empty.
    Scope(std::string functionName, std::shared_ptr<Passable> passable, bool defaults);
    explicit Scope(std::shared_ptr<VariableManager> variableManager);
    Scope(std::string functionName, std::shared_ptr<VariableManager> variableManager);
    Scope(std::shared_ptr<Passable> passable, bool defaults);

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // The scope of one call of a user-defined function, whose variable nodes
    // reach their names through slots: the scope holds those slots and no
    // table. Made for every call, so its memory comes from a pool.
    static std::shared_ptr<Scope> forCall(std::string functionName, std::size_t slotCount,
                                          std::shared_ptr<Passable> passable);
    Scope(std::string functionName, std::size_t slotCount, std::shared_ptr<Passable> passable);
    // Makes a call's scope that nothing else holds any more what forCall
    // would give, for the next call of the same function (a scope keeps the
    // function name it was made with); false, changing nothing, when
    // something else still holds the scope or its table.
    static bool reuseForCall(const std::shared_ptr<Scope>& scope) noexcept
    {
        if (scope.use_count() != 1) {
            return false;
        }
        if (scope->variableManager) {
            if (scope->variableManager.use_count() != 1) {
                return false;
            }
            scope->variableManager->releaseValues();
        }
        // Released in the order that destroying the scope would release them.
        scope->slots.release();
        scope->returnValue = Result{};
        scope->returned = false;
        return true;
    }

    const std::shared_ptr<VariableManager>& getVariableManager() const { return variableManager; }
    // The serial of the scope's table (see VariableManager::serial), kept here
    // so that a place asks it with one read; 0 for a scope without a table.
    std::uint64_t tableSerial() const { return serialOfTable; }
    // The slot of a call's variable; only nodes of the call's function ask,
    // with slots numbered by its FrameLayout.
    CallSlots::Slot& slot(std::size_t index) const { return slots[index]; }
    CallSlots& getSlots() { return slots; }
    void setVariableManager(std::shared_ptr<VariableManager> newVariableManager)
    {
        variableManager = std::move(newVariableManager);
        serialOfTable = variableManager ? variableManager->serial() : 0;
    }

    // The return slot, read by every node on entry, hence inline and by reference.
    const Result& getReturnResult() const { return returnValue; }
    bool hasReturnValue() const { return returned; }
    // The value a return stored, as an object (a bare number becomes one now);
    // empty while none is stored.
    VariablePointer getReturnValue() const;
    void setReturnValue(Result value)
    {
        returnValue = std::move(value);
        returned = !returnValue.empty();
    }
    // Empties the slot, giving what it held.
    Result takeReturnValue()
    {
        returned = false;
        return std::exchange(returnValue, Result{});
    }

    const std::string& getFunctionName() const { return functionName; }
    void setFunctionName(std::string newFunctionName) { functionName = std::move(newFunctionName); }

private:
    std::string functionName;
    std::shared_ptr<Passable> passable;
    Result returnValue;
    // Whether returnValue holds a value: one byte for the entry check to read.
    bool returned = false;
    std::shared_ptr<VariableManager> variableManager;
    std::uint64_t serialOfTable = 0;
    // Declared last: released first, as a call's variables are released
    // before its return value when it ends.
    CallSlots slots;
};

} // namespace OrvoInterpreter::Variables
