/*
 * Hands out dense slot numbers from 0, in first-request order.
 */
#include "variables/framelayout.h"

namespace OrvoInterpreter::Variables {

std::size_t FrameLayout::slotOf(const std::string& name)
{
    // The size is read before inserting; a known name keeps its slot.
    return slots.try_emplace(name, slots.size()).first->second;
}

} // namespace OrvoInterpreter::Variables
