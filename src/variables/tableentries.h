// TableEntries: the entries of a table. Keys that are the decimal text of a
// small whole number (0, 1, 2, ... written without sign or leading zero) live
// in an array at that index, as scripts use tables as arrays; every other key
// lives in a hash index. Look-ups and stores cost the same at any size, and a
// walk still gives the keys in their byte-wise order.
//
// Tables share one TableEntries between their copies until one of them
// changes (HashTableVariable decides when); this class only keeps entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/compactvector.h"
#include "helpers/countedpointer.h"
#include "variables/tablekey.h"
#include "variables/tableslot.h"

namespace OrvoInterpreter::Variables {

class TableEntries {
public:
    using VariablePointer = std::shared_ptr<Variable>;

    // The holder of entries that tables share (see CountedPointer).
    using Pointer = Helpers::CountedPointer<TableEntries>;

    TableEntries() = default;
    TableEntries(const TableEntries&) = delete;
    TableEntries& operator=(const TableEntries&) = delete;

    std::size_t size() const { return denseCount + sparse.size(); }
    bool empty() const { return size() == 0; }

    // The array's own roads, inline for the loops that fill and read arrays:
    // the slot at an index within the array (null where absent or beyond it),
    // and storing a number there (false, changing nothing, beyond it).
    TableSlot* denseSlot(std::uint32_t index)
    {
        if (index >= dense.size() || dense[index].isAbsent()) {
            return nullptr;
        }
        return &dense[index];
    }
    // storeDenseNumber where the array holds a number at the index: that
    // number is given in old; false, changing nothing, for anything else.
    bool exchangeDenseNumber(std::uint32_t index, double number, double& old)
    {
        return exchangeNumber(index < dense.size() ? &dense[index] : nullptr, number, old);
    }
    // The number a slot holds in place exchanged for another, the old one given
    // in old; false, changing nothing, where there is no slot or it holds no number.
    static bool exchangeNumber(TableSlot* slot, double number, double& old)
    {
        if (!slot || !slot->isNumber()) {
            return false;
        }
        old = slot->number();
        slot->assignNumber(number);
        return true;
    }
    bool storeDenseNumber(std::uint32_t index, double number)
    {
        if (index >= dense.size()) {
            // The array grows by one at its end, as a loop fills it; an index
            // key hashed beyond it would have to move in first.
            if (index != dense.size() || index >= maxIndex || sparseIndexKeys != 0) {
                return false;
            }
            dense.emplace_back();
        }
        TableSlot& slot = dense[index];
        if (slot.isAbsent()) {
            ++denseCount;
        } else if (slot.isObject()) {
            --objectCount;
            slot.clear();
        }
        slot.assignNumber(number);
        return true;
    }

    // The present element under a key, or null. A hint, where given, is set to
    // where a hashed key lies, for findHinted.
    TableSlot* find(std::string_view key, std::uint32_t* hint = nullptr);
    // find's probe: a look-up of the same key that left hint sees first whether
    // the key still lies there, as it does until keys are added or removed.
    TableSlot* findHinted(std::string_view key, std::uint32_t& hint)
    {
        if (hint < sparse.size() && sparse[hint].key.is(key)) {
            TableSlot& slot = sparse[hint].slot;
            return slot.isAbsent() ? nullptr : &slot;
        }
        return find(key, &hint);
    }
    TableSlot* findIndex(std::uint32_t index);
    // The slot under a key, made absent where there was none; the caller fills it
    // at once through store or storeObject.
    TableSlot& place(std::string_view key, std::uint32_t* hint = nullptr);
    // place's probe, as findHinted is find's.
    TableSlot& placeHinted(std::string_view key, std::uint32_t& hint)
    {
        if (hint < sparse.size() && sparse[hint].key.is(key)) {
            return sparse[hint].slot;
        }
        return place(key, &hint);
    }
    TableSlot& placeIndex(std::uint32_t index);
    void storeNumber(TableSlot& slot, double number);
    void storeObject(TableSlot& slot, VariablePointer object);
    // Removes the entry of the key; false where there was none.
    bool erase(std::string_view key);

    // Whether every object held here, and in the tables among them, was found
    // held here alone and to be what its copy would be, and nothing has been
    // stored or handed out since; tables that copy by sharing these entries
    // keep that mark (HashTableVariable sets and checks it).
    bool isVerified() const { return verified || objectCount == 0; }
    void setVerified() { verified = true; }
    // An object was handed out of these entries: whoever took it may keep it.
    void noteHandedOut() { verified = false; }
    // The check of sharing that last reached these entries, and what it found
    // here: a failure holds for the rest of that check, so that a copy asks
    // each level once, however deep the failing object lies below it.
    enum class Check : unsigned char { Running, Passed, Failed };

    // The key of an array index: its decimal text, written into buffer.
    static std::string_view indexKey(std::uint32_t index, char (&buffer)[16]);
    // Whether a key is an array index: "0" or a decimal without leading zero below maxIndex.
    static bool isIndexKey(std::string_view key, std::uint32_t& index)
    {
        return !key.empty() && key[0] >= '0' && key[0] <= '9' && readIndexKey(key, index);
    }

    // Every slot that holds an object, in storage order: visit(slot).
    template <typename Visit>
    void forEachObject(Visit&& visit)
    {
        if (objectCount == 0) {
            return;
        }
        for (TableSlot& slot : dense) {
            if (slot.isObject()) {
                visit(slot);
            }
        }
        for (SparseEntry& entry : sparse) {
            if (entry.slot.isObject()) {
                visit(entry.slot);
            }
        }
    }

    // A new TableEntries with the same keys and numbers, whose object slots
    // copyObject(object, copy, slot) fills through copy.storeNumber or
    // copy.storeObject.
    template <typename CopyObject>
    Pointer copyWith(CopyObject&& copyObject)
    {
        Pointer copy = make();
        copy->dense.resize(dense.size());
        for (std::size_t index = 0; index < dense.size(); ++index) {
            // A number goes over as it is: the slot is new and in the array.
            if (const TableSlot& from = dense[index]; from.isNumber()) {
                copy->dense[index].assignNumber(from.number());
                ++copy->denseCount;
            } else {
                copySlot(dense[index], *copy, copy->dense[index], copyObject);
            }
        }
        if (sparse.empty()) {
            return copy;
        }
        copy->sparse.reserve(sparse.size());
        for (SparseEntry& entry : sparse) {
            copy->sparse.push_back(SparseEntry{entry.key, TableSlot()});
            copySlot(entry.slot, *copy, copy->sparse.back().slot, copyObject);
        }
        if (lookup) {
            copy->lookup = std::make_unique<SparseLookup>(*lookup);
        }
        copy->sparseIndexKeys = sparseIndexKeys;
        copy->sparseOrderValid = sparseOrderValid;
        return copy;
    }
    // A new empty TableEntries, in pooled memory.
    static Pointer make();

    // Whether every key that is not an array index passes test (array indexes
    // are digits alone).
    template <typename Test>
    bool everyOtherKey(Test&& test) const
    {
        for (const SparseEntry& entry : sparse) {
            if (!test(entry.key.view())) {
                return false;
            }
        }
        return true;
    }

    // The entries in byte-wise key order, one at a time, so that a walk of
    // nested tables can keep one cursor per level. Valid while the entries
    // keep their keys (values may change).
    class Cursor {
    public:
        explicit Cursor(TableEntries& entries);
        // The next entry, or false at the end.
        bool next(std::string_view& key, TableSlot*& slot);

    private:
        void advanceDense();
        TableEntries* entries;
        // The next array index in key order, or none once past the last.
        std::uint64_t denseNext;
        std::size_t sparseNext = 0;
        // A few hashed keys are put in order by the walk itself: a small table
        // walked once, as a JSON text walks each record, then keeps no order.
        bool ownOrder = false;
        // The keys past the array when the walk began.
        std::size_t sparseCount = 0;
        std::uint32_t smallOrder[8];
        char denseBuffer[16];
    };

private:
    template <typename CopyObject>
    static void copySlot(TableSlot& from, TableEntries& copy, TableSlot& to, CopyObject& copyObject)
    {
        if (from.isNumber()) {
            copy.storeNumber(to, from.number());
        } else if (from.isObject()) {
            copyObject(from.object(), copy, to);
        }
    }

    // No hash is kept beside the key: most tables hold too few keys to hash
    // them, and the index finds a key's bucket by hashing it again.
    struct SparseEntry {
        TableKey key;
        TableSlot slot;
    };

    // Keys up to here may live in the array; larger ones hash.
    static constexpr std::uint32_t maxIndex = 0x7FFF'FFFF;
    // Up to this many hashed keys are searched one by one, without an index.
    static constexpr std::size_t linearLimit = 8;
    static constexpr std::uint32_t emptyBucket = 0;
    static constexpr std::uint32_t deletedBucket = 0xFFFF'FFFF;

    static bool readIndexKey(std::string_view key, std::uint32_t& index);
    bool denseMayGrowTo(std::uint32_t index) const;
    void growDense(std::uint32_t size);
    SparseEntry* findSparse(std::string_view key);
    TableSlot& addSparse(std::string_view key);
    void removeSparse(std::size_t position);
    void rebuildIndex();
    void indexEntry(std::size_t position);
    std::size_t bucketOf(std::size_t position) const;
    void noteSparseKey(std::string_view key, int change);
    // Puts the sparse positions in key order in the lookup, for a walk of more
    // keys than a cursor orders itself; sorted again only after keys change.
    void sortSparse();
    // The sparse positions, 0 to size - 1, in the byte-wise order of their keys.
    void putInKeyOrder(std::uint32_t* order) const;

    Helpers::CompactVector<TableSlot> dense;
    Helpers::CompactVector<SparseEntry> sparse;
    // What only many keys or a walk in key order need, made at the first such
    // need: most tables hold a few keys and are never walked, and a big
    // structure is made of many such tables.
    struct SparseLookup {
        // Open addressing over sparse: position + 1, emptyBucket or deletedBucket.
        std::vector<std::uint32_t> buckets;
        std::size_t deletedBuckets = 0;
        // The sparse positions in key order, for walks; rebuilt after keys change.
        std::vector<std::uint32_t> order;
    };
    std::unique_ptr<SparseLookup> lookup;
    bool hashing() const { return lookup && !lookup->buckets.empty(); }
    SparseLookup& madeLookup();
    // The counts take four bytes each: a table never holds 2^32 entries, as
    // its array stops at 2^31 and each other entry takes twenty-four bytes or more;
    // a big structure is made of many small tables, whose size these members
    // are most of.
    std::uint32_t denseCount = 0;
    // Sparse keys that read as array indexes (beyond the array when stored).
    std::uint32_t sparseIndexKeys = 0;
    std::uint32_t objectCount = 0;
    // The tables that hold these entries.
    std::uint32_t holders = 0;
    friend class Helpers::CountedPointer<TableEntries>;

public:
    std::uint64_t checkedStamp = 0;
    // The collection pass that last visited these entries, so that entries
    // shared by several tables count once.
    unsigned visitedPass = 0;
    Check checkState = Check::Running;

private:
    bool sparseOrderValid = true;
    bool verified = true;
};

} // namespace OrvoInterpreter::Variables
