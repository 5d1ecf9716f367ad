// TableEntries: the array of index keys, the hash index of the other keys, and
// the walk that merges both into byte-wise key order.
#include "variables/tableentries.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>

namespace OrvoInterpreter::Variables {

namespace {

constexpr std::uint64_t noIndex = std::numeric_limits<std::uint64_t>::max();

// Bytes as unsigned values, a prefix first: the order of every walk, as
// std::string_view's own comparison gives it.
bool keyBefore(std::string_view left, std::string_view right)
{
    return left.compare(right) < 0;
}

template <typename Word>
std::uint64_t load(const char* bytes)
{
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Both halves of the product of two words, folded: every byte of either word
// reaches the low bits that pick a bucket.
std::uint64_t mix(std::uint64_t left, std::uint64_t right)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(left) * right;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// Most keys past the array are short names and texts: their bytes fit two
// words, read in two loads that overlap for lengths between, and one multiply
// spreads them for a fraction of the library's general hash. Longer keys take
// that hash. Walks go in key order, so no output depends on the hash.
std::size_t hashOf(std::string_view key)
{
    const std::size_t size = key.size();
    const char* bytes = key.data();
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    if (size > 16) {
        return std::hash<std::string_view>{}(key);
    }
    if (size >= 8) {
        first = load<std::uint64_t>(bytes);
        second = load<std::uint64_t>(bytes + size - 8);
    } else if (size >= 4) {
        first = load<std::uint32_t>(bytes);
        second = load<std::uint32_t>(bytes + size - 4);
    } else if (size > 0) {
        first = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[size / 2]) << 8 |
                static_cast<unsigned char>(bytes[size - 1]) << 16;
    }
    return mix(first ^ 0x9E3779B97F4A7C15U, second ^ size ^ 0xC2B2AE3D27D4EB4FU);
}

// The whole numbers below limit in the byte order of their decimal texts:
// 0, 1, 10, 100, ..., 101, ..., 11, ..., 2, ...; noIndex after the last.
std::uint64_t nextInKeyOrder(std::uint64_t current, std::uint64_t limit)
{
    if (current == 0) {
        return limit > 1 ? 1 : noIndex;
    }
    if (current * 10 < limit) {
        return current * 10;
    }
    while (current % 10 == 9 || current + 1 >= limit) {
        current /= 10;
        if (current == 0) {
            return noIndex;
        }
    }
    return current + 1;
}

} // namespace

std::string_view TableEntries::indexKey(std::uint32_t index, char (&buffer)[16])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, index).ptr;
    return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}

bool TableEntries::readIndexKey(std::string_view key, std::uint32_t& index)
{
    if (key.size() > 10 || (key[0] == '0' && key.size() > 1)) {
        return false;
    }
    std::uint64_t value = 0;
    for (const char character : key) {
        if (character < '0' || character > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint64_t>(character - '0');
    }
    if (value > maxIndex) {
        return false;
    }
    index = static_cast<std::uint32_t>(value);
    return true;
}

TableSlot* TableEntries::find(std::string_view key, std::uint32_t* hint)
{
    std::uint32_t index = 0;
    if (isIndexKey(key, index)) {
        return findIndex(index);
    }
    SparseEntry* entry = findSparse(key);
    if (entry && hint) {
        *hint = static_cast<std::uint32_t>(entry - sparse.data());
    }
    return entry && !entry->slot.isAbsent() ? &entry->slot : nullptr;
}

TableSlot* TableEntries::findIndex(std::uint32_t index)
{
    if (index < dense.size()) {
        TableSlot& slot = dense[index];
        return slot.isAbsent() ? nullptr : &slot;
    }
    if (sparseIndexKeys == 0) {
        return nullptr;
    }
    char buffer[16];
    const std::string_view key = indexKey(index, buffer);
    SparseEntry* entry = findSparse(key);
    return entry && !entry->slot.isAbsent() ? &entry->slot : nullptr;
}

TableSlot& TableEntries::place(std::string_view key, std::uint32_t* hint)
{
    std::uint32_t index = 0;
    if (isIndexKey(key, index)) {
        return placeIndex(index);
    }
    SparseEntry* entry = findSparse(key);
    TableSlot& slot = entry ? entry->slot : addSparse(key);
    if (hint) {
        *hint = static_cast<std::uint32_t>((entry ? entry : &sparse.back()) - sparse.data());
    }
    return slot;
}

TableSlot& TableEntries::placeIndex(std::uint32_t index)
{
    if (index >= dense.size() && denseMayGrowTo(index)) {
        growDense(index + 1);
    }
    if (index < dense.size()) {
        return dense[index];
    }
    char buffer[16];
    const std::string_view key = indexKey(index, buffer);
    if (SparseEntry* entry = findSparse(key)) {
        return entry->slot;
    }
    return addSparse(key);
}

// The array stays at least about half full: an index may extend it when the
// slots it adds are few beside those in use, as when a table is filled from 0
// or 1 upwards; a far index (a table filled from the top down) hashes instead.
bool TableEntries::denseMayGrowTo(std::uint32_t index) const
{
    constexpr std::size_t slack = 8;
    return index <= maxIndex && index - dense.size() <= denseCount + slack;
}

void TableEntries::growDense(std::uint32_t size)
{
    const std::size_t oldSize = dense.size();
    // The first array holds a few elements at once: a small table would
    // otherwise be moved at its second and third store.
    constexpr std::size_t firstCapacity = 4;
    if (dense.capacity() < size) {
        dense.reserve(std::max({std::size_t{size}, dense.capacity() * 2, firstCapacity}));
    }
    dense.resize(size);
    if (sparseIndexKeys == 0) {
        return;
    }
    // Index keys hashed while the array was shorter move into it.
    char buffer[16];
    for (std::size_t index = oldSize; index < size && sparseIndexKeys > 0; ++index) {
        const std::string_view key = indexKey(static_cast<std::uint32_t>(index), buffer);
        SparseEntry* entry = findSparse(key);
        if (!entry) {
            continue;
        }
        dense[index] = std::move(entry->slot);
        ++denseCount;
        removeSparse(static_cast<std::size_t>(entry - sparse.data()));
    }
}

void TableEntries::storeNumber(TableSlot& slot, double number)
{
    if (slot.isAbsent()) {
        if (&slot >= dense.data() && &slot < dense.data() + dense.size()) {
            ++denseCount;
        }
    } else if (slot.isObject()) {
        --objectCount;
    }
    slot.setNumber(number);
}

void TableEntries::storeObject(TableSlot& slot, VariablePointer object)
{
    verified = false;
    if (slot.isAbsent()) {
        if (&slot >= dense.data() && &slot < dense.data() + dense.size()) {
            ++denseCount;
        }
        ++objectCount;
    } else if (!slot.isObject()) {
        ++objectCount;
    }
    slot.setObject(std::move(object));
}

bool TableEntries::erase(std::string_view key)
{
    std::uint32_t index = 0;
    if (isIndexKey(key, index) && index < dense.size()) {
        TableSlot& slot = dense[index];
        if (slot.isAbsent()) {
            return false;
        }
        objectCount -= slot.isObject() ? 1 : 0;
        slot.clear();
        --denseCount;
        return true;
    }
    SparseEntry* entry = findSparse(key);
    if (!entry) {
        return false;
    }
    objectCount -= entry->slot.isObject() ? 1 : 0;
    removeSparse(static_cast<std::size_t>(entry - sparse.data()));
    return true;
}

TableEntries::Pointer TableEntries::make()
{
    return Pointer::make();
}

// A few keys are compared one by one, without hashing the key; more are hashed.
TableEntries::SparseEntry* TableEntries::findSparse(std::string_view key)
{
    if (!hashing()) {
        for (SparseEntry& entry : sparse) {
            if (entry.key.is(key)) {
                return &entry;
            }
        }
        return nullptr;
    }
    const std::size_t hash = hashOf(key);
    const std::vector<std::uint32_t>& buckets = lookup->buckets;
    const std::size_t mask = buckets.size() - 1;
    for (std::size_t bucket = hash & mask;; bucket = (bucket + 1) & mask) {
        const std::uint32_t held = buckets[bucket];
        if (held == emptyBucket) {
            return nullptr;
        }
        if (held != deletedBucket) {
            SparseEntry& entry = sparse[held - 1];
            if (entry.key.is(key)) {
                return &entry;
            }
        }
    }
}

TableSlot& TableEntries::addSparse(std::string_view key)
{
    if (sparse.empty()) {
        sparse.reserve(4);
    }
    sparse.push_back(SparseEntry{TableKey(key), TableSlot()});
    noteSparseKey(key, +1);
    const std::size_t used = sparse.size() + (lookup ? lookup->deletedBuckets : 0);
    if (sparse.size() > linearLimit && used * 2 > (lookup ? lookup->buckets.size() : 0)) {
        rebuildIndex();
    } else if (hashing()) {
        indexEntry(sparse.size() - 1);
    }
    return sparse.back().slot;
}

// Swaps the last entry into the gap, so that the entries stay packed.
void TableEntries::removeSparse(std::size_t position)
{
    noteSparseKey(sparse[position].key.view(), -1);
    const std::size_t last = sparse.size() - 1;
    if (hashing()) {
        lookup->buckets[bucketOf(position)] = deletedBucket;
        ++lookup->deletedBuckets;
        if (position != last) {
            lookup->buckets[bucketOf(last)] = static_cast<std::uint32_t>(position + 1);
        }
    }
    if (position != last) {
        sparse[position] = std::move(sparse[last]);
    }
    sparse.pop_back();
    if (hashing() && (sparse.size() <= linearLimit || lookup->deletedBuckets * 4 > lookup->buckets.size())) {
        rebuildIndex();
    }
}

void TableEntries::noteSparseKey(std::string_view key, int change)
{
    std::uint32_t index = 0;
    if (isIndexKey(key, index)) {
        sparseIndexKeys += static_cast<std::uint32_t>(change);
    }
    sparseOrderValid = false;
}

TableEntries::SparseLookup& TableEntries::madeLookup()
{
    if (!lookup) {
        lookup = std::make_unique<SparseLookup>();
    }
    return *lookup;
}

void TableEntries::rebuildIndex()
{
    if (sparse.size() <= linearLimit) {
        if (lookup) {
            lookup->buckets = {};
            lookup->deletedBuckets = 0;
        }
        return;
    }
    SparseLookup& made = madeLookup();
    made.deletedBuckets = 0;
    std::size_t capacity = 16;
    while (capacity < sparse.size() * 4) {
        capacity *= 2;
    }
    made.buckets.assign(capacity, emptyBucket);
    for (std::size_t position = 0; position < sparse.size(); ++position) {
        indexEntry(position);
    }
}

void TableEntries::indexEntry(std::size_t position)
{
    std::vector<std::uint32_t>& buckets = lookup->buckets;
    const std::size_t mask = buckets.size() - 1;
    std::size_t bucket = hashOf(sparse[position].key.view()) & mask;
    while (buckets[bucket] != emptyBucket && buckets[bucket] != deletedBucket) {
        bucket = (bucket + 1) & mask;
    }
    if (buckets[bucket] == deletedBucket) {
        --lookup->deletedBuckets;
    }
    buckets[bucket] = static_cast<std::uint32_t>(position + 1);
}

std::size_t TableEntries::bucketOf(std::size_t position) const
{
    const std::vector<std::uint32_t>& buckets = lookup->buckets;
    const std::size_t mask = buckets.size() - 1;
    for (std::size_t bucket = hashOf(sparse[position].key.view()) & mask;; bucket = (bucket + 1) & mask) {
        if (buckets[bucket] == position + 1) {
            return bucket;
        }
    }
}

void TableEntries::sortSparse()
{
    std::vector<std::uint32_t>& sparseOrder = madeLookup().order;
    if (!sparseOrderValid) {
        sparseOrder.resize(sparse.size());
        putInKeyOrder(sparseOrder.data());
        sparseOrderValid = true;
    }
}

void TableEntries::putInKeyOrder(std::uint32_t* order) const
{
    for (std::size_t position = 0; position < sparse.size(); ++position) {
        order[position] = static_cast<std::uint32_t>(position);
    }
    std::sort(order, order + sparse.size(), [this](std::uint32_t left, std::uint32_t right) {
        return keyBefore(sparse[left].key.view(), sparse[right].key.view());
    });
}

TableEntries::Cursor::Cursor(TableEntries& entries) : entries(&entries), denseNext(entries.dense.empty() ? noIndex : 0)
{
    static_assert(std::extent_v<decltype(smallOrder)> == linearLimit);
    sparseCount = entries.sparse.size();
    ownOrder = sparseCount <= linearLimit;
    if (ownOrder) {
        entries.putInKeyOrder(smallOrder);
    } else {
        entries.sortSparse();
    }
    if (denseNext != noIndex && entries.dense[0].isAbsent()) {
        advanceDense();
    }
}

void TableEntries::Cursor::advanceDense()
{
    const std::uint64_t limit = entries->dense.size();
    do {
        denseNext = nextInKeyOrder(denseNext, limit);
    } while (denseNext != noIndex && entries->dense[denseNext].isAbsent());
}

bool TableEntries::Cursor::next(std::string_view& key, TableSlot*& slot)
{
    // The order the walk began with: keys stored since then are not visited.
    const std::uint32_t* const order = ownOrder ? smallOrder : entries->lookup->order.data();
    const bool sparseLeft = sparseNext < sparseCount;
    if (denseNext == noIndex && !sparseLeft) {
        return false;
    }
    if (denseNext != noIndex) {
        const std::string_view denseKey = indexKey(static_cast<std::uint32_t>(denseNext), denseBuffer);
        if (!sparseLeft || keyBefore(denseKey, entries->sparse[order[sparseNext]].key.view())) {
            key = denseKey;
            slot = &entries->dense[denseNext];
            advanceDense();
            return true;
        }
    }
    SparseEntry& entry = entries->sparse[order[sparseNext++]];
    key = entry.key.view();
    slot = &entry.slot;
    return true;
}

} // namespace OrvoInterpreter::Variables
