// CountedPointer: a shared pointer whose count lives in the object it points
// to, for the parts that values share among themselves (a table's entries, a
// text's bytes). Such an object takes no control block beside it and no
// locked increment: the values that share one work on one thread at a time,
// as every run's values do.
//
// T keeps the count in a member `holders` (four bytes: every holder is a value
// of some eighty bytes or more, so their number never reaches 2^32) that this
// class alone changes, and is made in pooled memory by make. A T whose size
// varies makes itself, is adopted, and lets itself go by its static destroy.
#pragma once

#include <cstdint>
#include <new>
#include <utility>

#include "helpers/poolallocator.h"

namespace OrvoInterpreter::Helpers {

template <typename T>
class CountedPointer {
public:
    CountedPointer() noexcept = default;
    CountedPointer(std::nullptr_t) noexcept {}
    CountedPointer(const CountedPointer& other) noexcept : held(other.held)
    {
        if (held) {
            ++held->holders;
        }
    }
    CountedPointer(CountedPointer&& other) noexcept : held(std::exchange(other.held, nullptr)) {}
    CountedPointer& operator=(CountedPointer other) noexcept
    {
        std::swap(held, other.held);
        return *this;
    }
    ~CountedPointer() { reset(); }

    template <typename... Arguments>
    static CountedPointer make(Arguments&&... arguments)
    {
        PoolAllocator<T> pool;
        T* const memory = pool.allocate(1);
        try {
            return CountedPointer(new (memory) T(std::forward<Arguments>(arguments)...));
        } catch (...) {
            pool.deallocate(memory, 1);
            throw;
        }
    }

    // An object that T made itself, with no holder yet.
    static CountedPointer adopt(T* made) noexcept { return CountedPointer(made); }

    // Lets go first, so that whatever the last holder's release destroys
    // finds this pointer empty.
    void reset() noexcept
    {
        if (T* const old = std::exchange(held, nullptr); old && --old->holders == 0) {
            release(old);
        }
    }
    T* get() const noexcept { return held; }
    T& operator*() const noexcept { return *held; }
    T* operator->() const noexcept { return held; }
    explicit operator bool() const noexcept { return held != nullptr; }
    long use_count() const noexcept { return held ? static_cast<long>(held->holders) : 0; }

private:
    explicit CountedPointer(T* made) noexcept : held(made) { ++held->holders; }
    // Out of line, so that the holders' copies and releases stay small enough
    // to be inline where they are.
    [[gnu::noinline]] static void release(T* object) noexcept
    {
        if constexpr (requires { T::destroy(object); }) {
            T::destroy(object);
        } else {
            object->~T();
            PoolAllocator<T>().deallocate(object, 1);
        }
    }
    T* held = nullptr;
};

} // namespace OrvoInterpreter::Helpers
