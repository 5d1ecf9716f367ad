/*
 * Turns waiting numbers into objects on demand and drops the objects on release, with the objects
 * flag recording whether any slot needs a visit.
 */
#include "variables/callslots.h"

namespace OrvoInterpreter::Variables {

void CallSlots::reveal(Slot& slot, const Variable::PassablePointer& passable)
{
    slot.value = DoubleVariable::create(passable, slot.number);
    slot.waits = false;
    objects = true;
}

void CallSlots::releaseObjects() noexcept
{
    objects = false;
    for (std::size_t index = 0; index < count; ++index) {
        slots[index].value.reset();
    }
}

} // namespace OrvoInterpreter::Variables
