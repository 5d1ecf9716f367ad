/*
 * Gives keys longer than fifteen bytes their own pooled buffer and returns it.
 */
#include "variables/tablekey.h"

#include "helpers/poolallocator.h"

namespace OrvoInterpreter::Variables {

void TableKey::holdLarge(std::string_view bytes)
{
    char* const held = Helpers::PoolAllocator<char>().allocate(bytes.size());
    std::memcpy(held, bytes.data(), bytes.size());
    // The size's top byte, zero for 20 say, is the count byte, so isSmall turns false.
    storage.large = Large{held, bytes.size()};
}

void TableKey::release() noexcept
{
    // A moved-from key reads as small, so its buffer is freed only once.
    if (!isSmall()) {
        Helpers::PoolAllocator<char>().deallocate(storage.large.bytes, storage.large.size);
    }
}

} // namespace OrvoInterpreter::Variables
