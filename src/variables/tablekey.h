// TableKey: the bytes of a key past a table's array, in sixteen bytes: up to
// fifteen of them in place, longer ones in memory of their own.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace OrvoInterpreter::Variables {

class TableKey {
public:
    static constexpr std::size_t smallCapacity = 15;

    // Inline for the short keys of records, which need no memory of their own.
    explicit TableKey(std::string_view bytes)
    {
        const std::size_t size = bytes.size();
        if (size > smallCapacity) {
            holdLarge(bytes);
            return;
        }
        storage.large = Large{nullptr, 0};
        for (std::size_t position = 0; position < size; ++position) {
            storage.small[position] = bytes[position];
        }
        storage.small[smallCapacity] = static_cast<char>(smallTag | size);
    }
    TableKey(const TableKey& other) : TableKey(other.view()) {}
    TableKey(TableKey&& other) noexcept : storage(other.storage) { other.storage = emptyStorage(); }
    TableKey& operator=(TableKey other) noexcept
    {
        std::swap(storage, other.storage);
        return *this;
    }
    ~TableKey() { release(); }

    std::string_view view() const
    {
        if (isSmall()) {
            return std::string_view(storage.small, countByte() & ~smallTag);
        }
        return std::string_view(storage.large.bytes, storage.large.size);
    }
    // Whether the key holds these bytes. A short key's count byte tells its form
    // and its length at once. A record's field names often share their length
    // and first letters ("vx", "vy"): the last byte tells most of them apart,
    // and short names compare byte by byte without a call.
    bool is(std::string_view key) const
    {
        const std::size_t size = key.size();
        if (size <= smallCapacity) {
            return countByte() == (smallTag | size) && sameBytes(storage.small, key.data(), size);
        }
        return !isSmall() && storage.large.size == size && sameBytes(storage.large.bytes, key.data(), size);
    }

private:
    struct Large {
        char* bytes;
        // Below 2^56, so that its last byte, the one a small key's count takes, is zero.
        std::uint64_t size;
    };
    union Storage {
        Large large;
        char small[smallCapacity + 1];
    };
    static_assert(sizeof(Large) == smallCapacity + 1);
    static_assert(std::endian::native == std::endian::little, "a large key's size ends in its last byte");
    static constexpr unsigned char smallTag = 0x80;

    static Storage emptyStorage()
    {
        Storage empty{};
        empty.small[smallCapacity] = static_cast<char>(smallTag);
        return empty;
    }
    // The last of the sixteen bytes, read as bytes of whichever form is held.
    unsigned char countByte() const
    {
        return reinterpret_cast<const unsigned char*>(&storage)[smallCapacity];
    }
    bool isSmall() const { return (countByte() & smallTag) != 0; }
    void holdLarge(std::string_view bytes);
    void release() noexcept;
    static bool sameBytes(const char* held, const char* key, std::size_t size)
    {
        if (size == 0) {
            return true;
        }
        if (held[size - 1] != key[size - 1]) {
            return false;
        }
        if (size > smallCapacity + 1) {
            return std::memcmp(held, key, size - 1) == 0;
        }
        for (std::size_t position = 0; position + 1 < size; ++position) {
            if (held[position] != key[position]) {
                return false;
            }
        }
        return true;
    }

    Storage storage;
};

} // namespace OrvoInterpreter::Variables
