// TableSlot: the cells that hold a slot's value object, in pooled memory.
#include "variables/tableslot.h"

#include <new>

#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

static_assert(sizeof(void*) == 8, "a cell's address must fit beside the slot's tag");

TableSlot::Cell* TableSlot::newCell(VariablePointer object)
{
    Helpers::PoolAllocator<Cell> allocator;
    Cell* cell = allocator.allocate(1);
    return new (cell) Cell{std::move(object)};
}

void TableSlot::deleteCell(Cell* cell) noexcept
{
    Variable::releaseNested(cell->object);
    cell->~Cell();
    Helpers::PoolAllocator<Cell> allocator;
    allocator.deallocate(cell, 1);
}

} // namespace OrvoInterpreter::Variables
