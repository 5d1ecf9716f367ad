// Scope: the variables of one activation (the global scope or one call of a
// user-defined function) and the slot that a return statement fills.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "variables/callslots.h"
#include "variables/variable.h"
#include "variables/variables.h"

namespace OrvoInterpreter {
class Passable;
}

namespace OrvoInterpreter::Variables {

class Scope {
public:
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
    static std::shared_ptr<Scope> forCall(std::string functionName, std::size_t slotCount);
    Scope(std::string functionName, std::size_t slotCount);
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
        scope->returnValue.reset();
        return true;
    }

    const std::shared_ptr<VariableManager>& getVariableManager() const { return variableManager; }
    // The slot of a call's variable; only nodes of the call's function ask,
    // with slots numbered by its FrameLayout.
    CallSlots::Slot& slot(std::size_t index) const { return slots[index]; }
    CallSlots& getSlots() { return slots; }
    void setVariableManager(std::shared_ptr<VariableManager> newVariableManager)
    {
        variableManager = std::move(newVariableManager);
    }

    // Read by every node on entry, hence inline and by reference.
    const std::shared_ptr<Variable>& getReturnValue() const { return returnValue; }
    void setReturnValue(std::shared_ptr<Variable> value) { returnValue = std::move(value); }
    // Empties the slot, giving what it held.
    std::shared_ptr<Variable> takeReturnValue() { return std::move(returnValue); }
    // Whether the caller of the call this scope runs takes only the number of
    // a plain number result; then a return stores such a result with
    // setReturnNumber, which makes no object for it.
    bool wantsNumber() const { return numberWanted; }
    void setWantsNumber(bool wanted) { numberWanted = wanted; }
    // A plain number as the return value, in an object that the scope keeps
    // for its returns and that only travels by moves; nobody but the caller,
    // who reads only the number and gives the object back, sees it.
    void setReturnNumber(double number, const std::shared_ptr<Passable>& passable)
    {
        if (!returnNumber) {
            returnNumber = DoubleVariable::create(passable, number);
            returnNumberObject = returnNumber.get();
        }
        static_cast<DoubleVariable&>(*returnNumber).setValue(number);
        returnValue = std::move(returnNumber);
    }
    // For the caller of a scope that wants a number: true with the number of
    // a plain number result, whose object goes back to the scope when it is
    // the one setReturnNumber lent.
    bool takeReturnNumber(std::shared_ptr<Variable>& result, double& number)
    {
        if (!result || !DoubleVariable::isPlain(*result)) {
            return false;
        }
        number = static_cast<const DoubleVariable&>(*result).getDoubleValue();
        if (result.get() == returnNumberObject) {
            returnNumber = std::move(result);
        } else {
            result.reset();
        }
        return true;
    }

    const std::string& getFunctionName() const { return functionName; }
    void setFunctionName(std::string newFunctionName) { functionName = std::move(newFunctionName); }

private:
    std::string functionName;
    std::shared_ptr<Variable> returnValue;
    std::shared_ptr<Variable> returnNumber;
    const Variable* returnNumberObject = nullptr;
    bool numberWanted = false;
    std::shared_ptr<VariableManager> variableManager;
    // Declared last: released first, as a call's variables are released
    // before its return value when it ends.
    CallSlots slots;
};

} // namespace OrvoInterpreter::Variables
