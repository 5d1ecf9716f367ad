#include "nodes/nodearena.h"

#include <new>

namespace OrvoInterpreter::Nodes {

void* NodeArena::take(std::size_t size)
{
    const std::size_t index = size / alignment;
    if (index >= sizes.size()) {
        sizes.resize(index + 1);
    }
    Size& blocks = sizes[index];
    if (blocks.unused == blocks.end) {
        const std::size_t bytes = blocksPerChunk(size) * size;
        // Room for the chunk's entry first, so that keeping a chunk once had cannot fail.
        if (blocks.chunks.size() == blocks.chunks.capacity()) {
            blocks.chunks.reserve(2 * blocks.chunks.size() + 1);
        }
        char* const chunk = static_cast<char*>(::operator new(bytes));
        blocks.chunks.push_back(chunk);
        blocks.unused = chunk;
        blocks.end = chunk + bytes;
    }
    void* const block = blocks.unused;
    blocks.unused += size;
    return block;
}

// Nodes hold one another by pointers that own nothing, so no destructor here
// reaches another node of the arena, and the order does not matter.
NodeArena::~NodeArena()
{
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        Size& blocks = sizes[index];
        const std::size_t size = index * alignment;
        for (char* const chunk : blocks.chunks) {
            const bool last = chunk == blocks.chunks.back();
            char* const stop = last ? blocks.unused : chunk + blocksPerChunk(size) * size;
            for (char* block = chunk; block != stop; block += size) {
                if (!isEmpty(block)) {
                    std::launder(reinterpret_cast<Node*>(block))->~Node();
                }
            }
            ::operator delete(chunk);
        }
    }
}

} // namespace OrvoInterpreter::Nodes
