// PoolAllocator: an allocator (for std::allocate_shared and the tables' entries) that
// recycles the memory of objects made and dropped at a high rate (every arithmetic result
// is a new number), so that each one costs a push and a pop on a list instead of a trip
// through malloc, and no allocator header.
//
// Only memory is recycled, never an object: a block is reused once the object in it has
// been destroyed, so no holder can tell a pooled object from any other. Each thread keeps
// its own list; a block may be freed on another thread than the one that took it, since
// all blocks are plain memory of one size, and the chunks they are carved from stay with
// the process. Sanitizer builds bypass the pool, so that their checks still see every
// object's memory come and go.
#pragma once

#include <cstddef>
#include <new>

namespace OrvoInterpreter::Helpers {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool poolingEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool poolingEnabled = false;
#else
inline constexpr bool poolingEnabled = true;
#endif
#else
inline constexpr bool poolingEnabled = true;
#endif

// Keeps every chunk that any pool carved blocks from, for the life of the process: a
// block freed on another thread than the one that took it, or after that thread ended,
// must still be memory. Only taking a new chunk locks.
class PoolChunks {
public:
    static void* take(std::size_t bytes);
};

// The free blocks of one size on one thread, and the rest of the chunk that new
// blocks are carved from: a block costs no header of the system allocator.
template <std::size_t BlockSize>
class BlockPool {
public:
    static void* take()
    {
        FreeList& list = freeList();
        if (Block* const block = list.head) {
            list.head = block->next;
            return block;
        }
        if (list.unused == list.end) {
            list.unused = static_cast<char*>(PoolChunks::take(blocksPerChunk * BlockSize));
            list.end = list.unused + blocksPerChunk * BlockSize;
        }
        void* const block = list.unused;
        list.unused += BlockSize;
        return block;
    }

    static void give(void* memory) noexcept
    {
        FreeList& list = freeList();
        auto* const block = static_cast<Block*>(memory);
        block->next = list.head;
        list.head = block;
    }

private:
    struct Block {
        Block* next;
    };
    static_assert(BlockSize >= sizeof(Block));
    static_assert(BlockSize % alignof(Block) == 0);
    static constexpr std::size_t blocksPerChunk = (std::size_t{64} << 10) / BlockSize;

    struct FreeList {
        Block* head = nullptr;
        char* unused = nullptr;
        char* end = nullptr;
    };

    static FreeList& freeList()
    {
        thread_local FreeList list;
        return list;
    }
};

// Blocks of up to limit bytes for allocations of several objects at once (the
// first elements of a small table), one pool per multiple of 16 bytes.
class SmallBlocks {
public:
    static constexpr std::size_t limit = 256;

    template <std::size_t Size = 16>
    static void* take(std::size_t bytes)
    {
        if constexpr (Size < limit) {
            if (bytes > Size) {
                return take<Size + 16>(bytes);
            }
        }
        return BlockPool<Size>::take();
    }
    template <std::size_t Size = 16>
    static void give(void* memory, std::size_t bytes) noexcept
    {
        if constexpr (Size < limit) {
            if (bytes > Size) {
                give<Size + 16>(memory, bytes);
                return;
            }
        }
        BlockPool<Size>::give(memory);
    }
};

template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <typename Other>
    PoolAllocator(const PoolAllocator<Other>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (!poolingEnabled || count == 0 || count > SmallBlocks::limit / sizeof(T)) {
            return static_cast<T*>(::operator new(count * sizeof(T)));
        }
        if (count == 1) {
            return static_cast<T*>(BlockPool<blockSize>::take());
        }
        return static_cast<T*>(SmallBlocks::take(count * sizeof(T)));
    }

    void deallocate(T* memory, std::size_t count) noexcept
    {
        if (!poolingEnabled || count == 0 || count > SmallBlocks::limit / sizeof(T)) {
            ::operator delete(memory);
            return;
        }
        if (count == 1) {
            BlockPool<blockSize>::give(memory);
            return;
        }
        SmallBlocks::give(memory, count * sizeof(T));
    }

    template <typename Other>
    bool operator==(const PoolAllocator<Other>&) const noexcept
    {
        return true;
    }

private:
    // Types of nearly the same size share one list. A block keeps the alignment its
    // type needs, and at least a pointer's: the blocks of one list follow each other
    // from a chunk's start, which the system allocator aligns for any type.
    static constexpr std::size_t blockAlignment = alignof(T) > alignof(void*) ? alignof(T) : alignof(void*);
    static constexpr std::size_t blockSize = (sizeof(T) + blockAlignment - 1) / blockAlignment * blockAlignment;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
};

} // namespace OrvoInterpreter::Helpers
