// NodeArena: the memory of the nodes of one parse. A big script's tree is most of
// its memory, and a tree lives exactly as long as its parse and the functions it
// defined; so its nodes are carved from large chunks, one run of chunks per block
// size, and destroyed together when the last holder of the arena lets it go.
//
// A node made here is handed out by a pointer that owns nothing: it costs no
// count of holders, so copying it costs two pointer copies, and it costs no
// control block. Whoever keeps nodes beyond the parse that made them (a function
// defined in an imported file) keeps the arena (see CustomFunction::keepTree).
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "nodes/node.h"

namespace OrvoInterpreter::Nodes {

class NodeArena {
public:
    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena();

    template <typename T, typename... Arguments>
    std::shared_ptr<T> make(Arguments&&... arguments)
    {
        static_assert(std::is_base_of_v<Node, T>);
        static_assert(alignof(T) <= alignment);
        constexpr std::size_t size = (sizeof(T) + alignment - 1) / alignment * alignment;
        void* const memory = take(size);
        T* node = nullptr;
        try {
            node = ::new (memory) T(std::forward<Arguments>(arguments)...);
        } catch (...) {
            markEmpty(memory);
            throw;
        }
        if (static_cast<void*>(static_cast<Node*>(node)) != memory) [[unlikely]] {
            // The walk at the end finds each node's Node part at the start of its
            // block, as single inheritance from Node places it.
            node->~T();
            markEmpty(memory);
            throw std::logic_error("A node class must have Node as its first base");
        }
        return std::shared_ptr<T>(std::shared_ptr<void>(), node);
    }

private:
    static constexpr std::size_t alignment = alignof(std::max_align_t) < 8 ? alignof(std::max_align_t) : 8;
    static constexpr std::size_t chunkBytes = std::size_t{64} << 10;

    // The chunks of one block size; blocks are carved from the last one.
    struct Size {
        std::vector<char*> chunks;
        char* unused = nullptr;
        char* end = nullptr;
    };

    void* take(std::size_t size);
    static std::size_t blocksPerChunk(std::size_t size) { return size < chunkBytes ? chunkBytes / size : 1; }
    // A block whose node was never made: its first word, a live node's table of
    // virtual functions, is left empty, and the walk at the end passes over it.
    static void markEmpty(void* block) noexcept { *static_cast<void**>(block) = nullptr; }
    static bool isEmpty(const void* block) noexcept { return *static_cast<void* const*>(block) == nullptr; }

    std::vector<Size> sizes;
};

} // namespace OrvoInterpreter::Nodes
