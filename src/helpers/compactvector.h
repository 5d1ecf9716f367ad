// CompactVector: a vector in pooled memory whose size and room take four bytes
// each, so that it takes sixteen bytes where std::vector takes twenty-four. A
// table's entries hold two, and a big structure is made of many small tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>

#include "helpers/poolallocator.h"

namespace OrvoInterpreter::Helpers {

template <typename T>
class CompactVector {
public:
    CompactVector() = default;
    CompactVector(const CompactVector&) = delete;
    CompactVector& operator=(const CompactVector&) = delete;
    ~CompactVector()
    {
        std::destroy_n(items, count);
        release(items, room);
    }

    std::size_t size() const { return count; }
    std::size_t capacity() const { return room; }
    bool empty() const { return count == 0; }
    T* data() { return items; }
    const T* data() const { return items; }
    T& operator[](std::size_t index) { return items[index]; }
    const T& operator[](std::size_t index) const { return items[index]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T& back() { return items[count - 1]; }

    void reserve(std::size_t wanted)
    {
        if (wanted <= room) {
            return;
        }
        if (wanted > std::numeric_limits<std::uint32_t>::max()) {
            throw std::bad_alloc();
        }
        PoolAllocator<T> allocator;
        T* const moved = allocator.allocate(wanted);
        std::uninitialized_move_n(items, count, moved);
        std::destroy_n(items, count);
        release(items, room);
        items = moved;
        room = static_cast<std::uint32_t>(wanted);
    }
    // New elements are made by T's default constructor; those past the size go.
    void resize(std::size_t size)
    {
        if (size < count) {
            std::destroy(items + size, items + count);
            count = static_cast<std::uint32_t>(size);
            return;
        }
        reserve(size);
        for (; count < size; ++count) {
            new (items + count) T();
        }
    }
    template <typename... Arguments>
    T& emplace_back(Arguments&&... arguments)
    {
        if (count == room) {
            reserve(room == 0 ? 1 : std::size_t{room} * 2);
        }
        T* const made = new (items + count) T(std::forward<Arguments>(arguments)...);
        ++count;
        return *made;
    }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back()
    {
        --count;
        std::destroy_at(items + count);
    }

private:
    // Most vectors of small tables are still empty when they first grow.
    static void release(T* memory, std::uint32_t size) noexcept
    {
        if (memory) {
            PoolAllocator<T>().deallocate(memory, size);
        }
    }

    T* items = nullptr;
    std::uint32_t count = 0;
    std::uint32_t room = 0;
};

} // namespace OrvoInterpreter::Helpers
