#include "variables/tablekey.h"

#include "helpers/poolallocator.h"

namespace OrvoInterpreter::Variables {

TableKey::TableKey(std::string_view bytes) : storage(emptyStorage())
{
    if (bytes.size() <= smallCapacity) {
        if (!bytes.empty()) {
            std::memcpy(storage.small, bytes.data(), bytes.size());
        }
        storage.small[smallCapacity] = static_cast<char>(smallTag | bytes.size());
        return;
    }
    char* const held = Helpers::PoolAllocator<char>().allocate(bytes.size());
    std::memcpy(held, bytes.data(), bytes.size());
    storage.large = Large{held, bytes.size()};
}

void TableKey::release() noexcept
{
    if (!isSmall()) {
        Helpers::PoolAllocator<char>().deallocate(storage.large.bytes, storage.large.size);
    }
}

} // namespace OrvoInterpreter::Variables
