#include "variables/callslots.h"

namespace OrvoInterpreter::Variables {

void CallSlots::reveal(Slot& slot, const Variable::PassablePointer& passable)
{
    if (slot.spare) {
        slot.value = std::move(slot.spare);
        static_cast<DoubleVariable&>(*slot.value).setValue(slot.number);
    } else {
        slot.value = DoubleVariable::create(passable, slot.number);
    }
    slot.waits = false;
    objects = true;
}

void CallSlots::releaseObjects() noexcept
{
    objects = false;
    for (std::size_t index = 0; index < count; ++index) {
        Slot& slot = slots[index];
        if (!slot.value) {
            continue;
        }
        // Only a number nobody else can reach, and that no one could tell
        // from a new one once it has lost its name, is kept.
        VariablePointer& value = slot.value;
        if (!slot.spare && value.use_count() == 1 && DoubleVariable::isPlain(*value) && !value->getToken()) {
            if (!value->getName().empty()) {
                value->setName({});
            }
            slot.spare = std::move(value);
        } else {
            value.reset();
        }
    }
}

} // namespace OrvoInterpreter::Variables
