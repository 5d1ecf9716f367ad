// PoolAllocator: an allocator for std::allocate_shared that recycles the memory of
// objects made and dropped at a high rate (every arithmetic result is a new number), so
// that each one costs a push and a pop on a list instead of a trip through malloc.
//
// Only memory is recycled, never an object: a block is reused once the object in it has
// been destroyed, so no holder can tell a pooled object from any other. Each thread keeps
// its own list; a block may be freed on another thread than the one that took it, since
// all blocks are plain memory of one size. Sanitizer builds bypass the pool, so that their
// checks still see every object's memory come and go.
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

// The free blocks of one size on one thread.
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
        return ::operator new(BlockSize);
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

    // Hands every block it holds back to the system when its thread ends.
    struct FreeList {
        FreeList() = default;
        FreeList(const FreeList&) = delete;
        FreeList& operator=(const FreeList&) = delete;
        ~FreeList()
        {
            while (head) {
                Block* const next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
        Block* head = nullptr;
    };

    static FreeList& freeList()
    {
        thread_local FreeList list;
        return list;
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
        if (!poolingEnabled || count != 1) {
            return static_cast<T*>(::operator new(count * sizeof(T)));
        }
        return static_cast<T*>(BlockPool<blockSize>::take());
    }

    void deallocate(T* memory, std::size_t count) noexcept
    {
        if (!poolingEnabled || count != 1) {
            ::operator delete(memory);
            return;
        }
        BlockPool<blockSize>::give(memory);
    }

    template <typename Other>
    bool operator==(const PoolAllocator<Other>&) const noexcept
    {
        return true;
    }

private:
    // Types of nearly the same size share one list.
    static constexpr std::size_t blockSize = (sizeof(T) + 15) / 16 * 16;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
};

} // namespace OrvoInterpreter::Helpers
