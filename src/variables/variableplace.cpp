/*
 * Resolves a variable name at run time and changes what it holds. placeInFrame may fix a slot
 * beforehand; each operation then tests the slot and otherwise uses the global table's entry,
 * which the place caches. What find returns tells replace where to write, so both need the same
 * scopes. heldLocally, replaceLocally and declareLocally stop at an empty slot, where find goes on
 * to the global table.
 */
#include "variables/variableplace.h"

#include <utility>

#include "variables/framelayout.h"

namespace OrvoInterpreter::Variables {

// Entry and serial change together, as globalEntry trusts the entry only while the serials match.
// entryFor makes a valueless entry for an unknown name, so entry is not null afterwards.
void VariablePlace::findGlobalEntry(const ScopePointer& globalScope) const
{
    VariableManager& table = globalTable(globalScope);
    entry = &table.entryFor(*variableName);
    entrySerial = table.serial();
}

void VariablePlace::placeInFrame(FrameLayout& frame)
{
    slot = static_cast<std::uint32_t>(frame.slotOf(*variableName));
}

VariablePlace::Found VariablePlace::find(const ScopePointer& globalScope, const ScopePointer& localScope,
                                         const PassablePointer& passable) const
{
    if (slot != noSlot) {
        CallSlots::Slot& own = localScope->slot(slot);
        if (CallSlots::holds(own)) {
            return {localScope->getSlots().value(own, passable).get(), &own};
        }
    }
    return {globalValue(globalScope).get(), nullptr};
}

void VariablePlace::replace(const Found& found, const ScopePointer& globalScope, const ScopePointer& localScope,
                            VariablePointer value) const
{
    if (found.slot) {
        localScope->getSlots().store(*found.slot, std::move(value));
        return;
    }
    // Where neither scope holds the name, replaceAt refuses the valueless entry, so an assignment
    // creates no global.
    VariableManager::replaceAt(&globalEntry(globalScope), std::move(value));
}

bool VariablePlace::heldLocally(const ScopePointer& globalScope, const ScopePointer& localScope) const
{
    if (slot != noSlot) {
        return CallSlots::holds(localScope->slot(slot));
    }
    return globalValue(globalScope) != nullptr;
}

void VariablePlace::replaceLocally(const ScopePointer& globalScope, const ScopePointer& localScope,
                                   VariablePointer value) const
{
    if (slot != noSlot) {
        localScope->getSlots().store(localScope->slot(slot), std::move(value));
        return;
    }
    VariableManager::replaceAt(&globalEntry(globalScope), std::move(value));
}

bool VariablePlace::declareLocally(const ScopePointer& globalScope, const ScopePointer& localScope,
                                   VariablePointer value) const
{
    if (slot == noSlot) {
        return globalTable(globalScope).addAt(globalEntry(globalScope), std::move(value));
    }
    CallSlots::Slot& own = localScope->slot(slot);
    if (!value || CallSlots::holds(own)) {
        return false;
    }
    // Named before the move below, which leaves value empty.
    value->adoptName(*variableName);
    localScope->getSlots().store(own, std::move(value));
    return true;
}

} // namespace OrvoInterpreter::Variables
