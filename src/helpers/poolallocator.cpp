#include "helpers/poolallocator.h"

#include <mutex>
#include <new>
#include <vector>

namespace OrvoInterpreter::Helpers {

void* PoolChunks::take(std::size_t bytes)
{
    // Never destroyed, so that the chunks stay reachable to the end, whatever the order
    // in which threads and static objects go.
    static std::mutex* const guard = new std::mutex;
    static std::vector<void*>* const chunks = new std::vector<void*>;
    void* const chunk = ::operator new(bytes);
    try {
        const std::lock_guard<std::mutex> lock(*guard);
        chunks->push_back(chunk);
    } catch (...) {
        ::operator delete(chunk);
        throw;
    }
    return chunk;
}

} // namespace OrvoInterpreter::Helpers
