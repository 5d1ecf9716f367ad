// HashTableVariable: the table value, a map from key text to value whose
// byte-wise key order shows in every listing, JSON text and sort.
//
// A copy of a table shares its entries until one of the two changes them or
// hands an element out: copying a table that is then only read costs nothing.
// Entries are shared only where no holder could tell: every object in them
// must be held there alone and be what its own copy would be (no name, no
// constant, no reference to a table), in the tables among them as well;
// elements of a shared table are read in place, and whatever may change or
// keep an element first takes a copy of the entries for the table it works on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "variables/containerregistry.h"
#include "variables/tableentries.h"
#include "variables/result.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class HashTableVariable final : public Variable, private ContainerRegistry::Member {
public:
    explicit HashTableVariable(PassablePointer passable);
    HashTableVariable(PassablePointer passable, std::string name);
    HashTableVariable(PassablePointer passable, TokenPointer token);
    HashTableVariable(PassablePointer passable, TokenPointer token, std::string name);
    ~HashTableVariable() override;

    // True for a table itself, not a constant or a reference around one (a
    // comparison of type addresses, which may say false, never true wrongly).
    static bool isPlain(const Variable& value) { return &typeid(value) == &typeid(HashTableVariable); }
    // A new table, in pooled memory: the way every table of a run is made.
    static std::shared_ptr<HashTableVariable> create(const PassablePointer& passable);
    static std::shared_ptr<HashTableVariable> create(const PassablePointer& passable, std::string name);

    VariablePointer getValue() override;
    void setValue(double number) override;
    void setValue(const std::string& text) override;
    void setValue(long long number) override;
    void setValue(const VariablePointer& other) override;
    double toDouble() override;
    long long toInt() override;
    std::string toString() override;
    std::string toJSON() override;
    bool toBool() override { return false; }
    Types::VarType getType() override { return Types::VarType::ARRAY; }
    bool isNumber() override { return false; }
    bool isConst() override { return false; }
    bool isArray() override { return true; }
    bool isRef() override { return false; }
    VariablePointer pow(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mul(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer div(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mod(const VariablePointer& other, const TokenPointer& token) override;
    // Appends other itself (not a copy) and gives the empty result.
    VariablePointer add(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sub(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifUnder(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifOver(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifOverOrEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer ifNotEqual(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer increment(const TokenPointer& token) override;
    VariablePointer decrement(const TokenPointer& token) override;
    VariablePointer count(const TokenPointer& token) override;
    // The stored element itself; an absent key gives the empty result and adds nothing.
    VariablePointer get(const std::string& key, const TokenPointer& token) override;
    // Stores the element itself (not a copy); an empty element stores nothing.
    void set(const std::string& key, const VariablePointer& element, const TokenPointer& token) override;
    void unset(const std::string& key, const TokenPointer& token) override;
    VariablePointer clone(const TokenPointer& token) override;
    VariablePointer bitwiseAnd(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseOr(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseXOR(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseComplement(const TokenPointer& token) override;
    VariablePointer leftShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer rightShift(const VariablePointer& other, const TokenPointer& token) override;
    // A new table with the same keys and the same element objects in ascending
    // order; the empty result once a comparison records an error.
    VariablePointer sort() override;
    VariablePointer size() override;

    // The entries in key order; the values are shared with the table.
    std::vector<std::pair<std::string, VariablePointer>> toVector();
    // The number of entries, which count and size give.
    std::size_t entryCount() const { return entries ? entries->size() : 0; }
    // Whether a copy would share this table's entries: then a table that nothing
    // else holds is its own copy.
    bool copyWouldShare();

    // The element reads and stores of the indexing nodes, for a number index and
    // for a key text: what get and set give and do with the index's text as the
    // key. A caller that reads a number element's value gets it bare, read in
    // place, the table left as it is; any other element comes as get hands it out.
    Result readAt(double index, Use use);
    Result readAt(std::string_view key, Use use);
    // The same for a node that reads one key again and again: hint keeps where
    // the key was found, for a probe in place of a search (see TableEntries).
    Result readAt(std::string_view key, Use use, std::uint32_t& hint)
    {
        return readSlot(takesValue(use) ? peekAt(key, hint) : nullptr, key, use);
    }
    // An element assignment: a copy of value under the key, a plain number as a
    // number, inline, and any other value as its copy.
    void storeAt(double index, Result value, const TokenPointer& token)
    {
        if (double number = 0.0; value.plainNumber(number)) {
            storeNumberAt(index, number);
            return;
        }
        keepAt(index, storedCopy(std::move(value).toObject(passable), token));
    }
    void storeAt(std::string_view key, Result value, const TokenPointer& token, std::uint32_t* hint = nullptr)
    {
        if (double number = 0.0; value.plainNumber(number)) {
            storeNumber(key, number, hint);
            return;
        }
        keep(key, storedCopy(std::move(value).toObject(passable), token));
    }
    VariablePointer getAt(double index);
    VariablePointer getAt(std::string_view key);
    void storeNumberAt(double index, double number)
    {
        std::uint32_t position = 0;
        if (!ownsEntries() || !isExactIndex(index, position) || !entries->storeDenseNumber(position, number)) {
            storeNumberAtKey(index, number);
        }
    }
    // For a store that may have to be taken back, storeNumberAt's inline test
    // where the element is a number held in place: that number is given in
    // old; false, changing nothing, where restorableAt and storeNumberAt must
    // judge the element.
    bool exchangeNumberAt(double index, double number, double& old)
    {
        std::uint32_t position = 0;
        return ownsEntries() && isExactIndex(index, position) && entries->exchangeDenseNumber(position, number, old);
    }
    // The same under a key, found by the node's hint.
    bool exchangeNumber(std::string_view key, double number, double& old, std::uint32_t& hint)
    {
        return ownsEntries() && TableEntries::exchangeNumber(entries->findHinted(key, hint), number, old);
    }
    void storeNumber(std::string_view key, double number, std::uint32_t* hint = nullptr)
    {
        TableEntries& own = ownEntries();
        own.storeNumber(hint ? own.placeHinted(key, *hint) : own.place(key), number);
    }
    // set for an element that the caller hands over and holds no other pointer
    // to, such as a fresh copy: a number is then kept as a number.
    void keep(std::string_view key, VariablePointer element);
    void keepAt(double index, VariablePointer element);
    // The slot an index or key reads, for a look that neither changes the
    // table nor hands its element out; null for an absent key, and for one
    // whose element was handed out of shared entries (get reads that).
    [[gnu::always_inline]] const TableSlot* peekAt(double index)
    {
        std::uint32_t position = 0;
        if (entries && !handedOut && isExactIndex(index, position)) {
            if (const TableSlot* slot = entries->denseSlot(position)) {
                return slot;
            }
        }
        return peekAtKey(index);
    }
    const TableSlot* peekAt(std::string_view key);
    const TableSlot* peekAt(std::string_view key, std::uint32_t& hint)
    {
        return entries && !handedOut ? entries->findHinted(key, hint) : peekAt(key);
    }
    // For a store that may have to be taken back: whether the element under
    // the index or key is a number held in place (given in number) or absent
    // (absent set), which storing that number again or removing the key
    // restores; false for anything else.
    bool restorableAt(double index, double& number, bool& absent)
    {
        return !handedOut && restorable(peekAt(index), number, absent);
    }
    // The same for a node that stores under one key again and again (see readAt).
    bool restorableAt(std::string_view key, double& number, bool& absent, std::uint32_t& hint)
    {
        return !handedOut && restorable(peekAt(key, hint), number, absent);
    }
    // Removes the element an index stores to, as unset removes its key.
    void unsetAt(double index);
    // The plain number an index or key reads, read in place; false for anything else.
    bool peekNumberAt(double index, double& number) { return numberIn(peekAt(index), number); }
    bool peekNumberAt(std::string_view key, double& number);
    bool peekNumberAt(std::string_view key, double& number, std::uint32_t& hint)
    {
        return numberIn(peekAt(key, hint), number);
    }
    // For a store into the table an element holds: that table, handed out as
    // getAt hands it out; null, changing nothing, where the element is no plain
    // table. This table keeps the element, so the pointer stays good while this
    // table is not changed. The inline test takes an element in this table's
    // own entries, where handing it out only marks them.
    HashTableVariable* handOutTableAt(double index)
    {
        std::uint32_t position = 0;
        if (ownsEntries() && isExactIndex(index, position)) {
            if (const TableSlot* slot = entries->denseSlot(position)) {
                return markedHandedOut(tableIn(slot));
            }
        }
        return peekTableAt(index) ? plainTable(getAt(index)) : nullptr;
    }
    HashTableVariable* handOutTableAt(std::string_view key, std::uint32_t& hint)
    {
        if (ownsEntries()) {
            if (const TableSlot* slot = entries->findHinted(key, hint)) {
                return markedHandedOut(tableIn(slot));
            }
        }
        return peekTableAt(key, hint) ? plainTable(getAt(key)) : nullptr;
    }
    // The table an index reads, for a read of its elements that neither changes
    // this table nor hands the element out; null for anything else.
    HashTableVariable* peekTableAt(double index) { return tableIn(peekAt(index)); }
    HashTableVariable* peekTableAt(std::string_view key) { return tableIn(peekAt(key)); }
    HashTableVariable* peekTableAt(std::string_view key, std::uint32_t& hint) { return tableIn(peekAt(key, hint)); }

    // Outside the value interface; nothing in the interpreter calls them.
    VariablePointer equal(const VariablePointer& other, const TokenPointer& token);
    VariablePointer addEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer subEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer mulEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer divEqual(const VariablePointer& other, const TokenPointer& token);
    double getDoubleValue() const { return 0.0; }

private:
    static bool restorable(const TableSlot* slot, double& number, bool& absent)
    {
        absent = slot == nullptr;
        if (slot && slot->isNumber()) {
            number = slot->number();
        }
        return !slot || slot->isNumber();
    }
    // The number of an element that a read may give bare: a number slot, or a
    // number object the table holds.
    static bool numberIn(const TableSlot* slot, double& number)
    {
        if (!slot) {
            return false;
        }
        if (slot->isNumber()) {
            number = slot->number();
            return true;
        }
        const Variable& element = *slot->object();
        if (!DoubleVariable::isPlain(element)) {
            return false;
        }
        number = static_cast<const DoubleVariable&>(element).getDoubleValue();
        return true;
    }
    // An element read where it lies: a number bare for a caller that takes its
    // value, and any other element as the object the table holds for a caller
    // that only reads it; otherwise as get hands it out.
    template <typename Key>
    Result readElement(Key key, Use use)
    {
        return readSlot(takesValue(use) ? peekAt(key) : nullptr, key, use);
    }
    // The read once the slot is looked up (null where the caller's use needs none).
    template <typename Key>
    Result readSlot(const TableSlot* slot, Key key, Use use)
    {
        if (slot) {
            if (double number = 0.0; numberIn(slot, number)) {
                return Result::ofNumber(number);
            }
            if (use == Use::Read && slot->isObject()) {
                return Result(slot->object());
            }
        }
        return getAt(key);
    }
    // Entries that no copy shares and that nothing was handed out of: their
    // slots are this table's to change and read in place.
    bool ownsEntries() const { return entries && entries.use_count() == 1 && !handedOut; }
    HashTableVariable* markedHandedOut(HashTableVariable* table)
    {
        if (table) {
            entries->noteHandedOut();
        }
        return table;
    }
    static HashTableVariable* plainTable(const VariablePointer& value)
    {
        return value && isPlain(*value) ? static_cast<HashTableVariable*>(value.get()) : nullptr;
    }
    static HashTableVariable* tableIn(const TableSlot* slot)
    {
        if (!slot || !slot->isObject() || !isPlain(*slot->object())) {
            return nullptr;
        }
        return static_cast<HashTableVariable*>(slot->object().get());
    }
    // The entries to change or hand elements out from: this table's own, made
    // or copied from those a copy still shares first.
    TableEntries& ownEntries();
    VariablePointer handOut(TableSlot& slot);
    VariablePointer handOutKey(std::string_view key);
    VariablePointer handOutIndex(std::uint32_t index);
    // The element for a key from a table whose entries a copy shares: the one
    // handed out before, or this table's own copy of the shared one.
    VariablePointer handOutShared(std::string_view key, TableSlot& shared);
    const VariablePointer* handedOutElement(std::string_view key) const;
    void mergeHandedOut();
    void storeElement(TableSlot& slot, const VariablePointer& element);
    void keepIn(TableSlot& slot, VariablePointer element);
    // The copy of the entries for one holder once a copy shares them: their
    // objects have been checked to be what their copies would be, so each is
    // copied (a table by sharing its own entries in turn).
    TableEntries::Pointer privateCopy(TableEntries& shared);
    void copyDeeply(const std::shared_ptr<HashTableVariable>& root);
    static bool sharable(TableEntries& entries);
    static bool objectsPass(TableEntries& level, std::vector<TableEntries*>& inner);
    static bool objectPasses(const VariablePointer& object, TableEntries*& inner);
    static bool levelDecides(TableEntries& level, bool& passes);
    // The check of sharing now running (see sharable); a copy keeps one
    // throughout, so that what it found of a level holds while it copies.
    static inline std::uint64_t checkStamp = 0;
    static bool indexOf(double number, std::uint32_t& index);
    // indexOf's road for the whole numbers that loops count with.
    static bool isExactIndex(double number, std::uint32_t& index)
    {
        if (number >= 0.0 && number < 2147483647.0) {
            index = static_cast<std::uint32_t>(number);
            return static_cast<double>(index) == number;
        }
        return false;
    }
    void storeNumberAtKey(double index, double number);
    const TableSlot* peekAtKey(double index);
    VariablePointer refuseMethod(const char* method, const char* detail, const TokenPointer& token);
    VariablePointer refuseComparison(const char* operation, const VariablePointer& other, const TokenPointer& token);
    void refuseConversion(const char* operation, const char* detail);
    VariablePointer newCount() const;
    std::string appendKey() const;
    std::string walkText(bool json);
    static HashTableVariable* tableBehind(Variable* element);
    friend class ContainerRegistry;
    void visitHeld(ContainerRegistry::HeldVisitor& visitor);
    ContainerRegistry::Member* containerMember() noexcept override { return this; }

    // Set while a listing, JSON text or copy is inside this table: a table
    // met again below itself is a cycle (a table appended to itself).
    // First of the members, where it fits in the padding of the registry's hook.
    bool walking = false;
    // Null while the table has never held an entry.
    TableEntries::Pointer entries;
    // Elements handed out while a copy still shared the entries: this table's
    // own objects for their keys, which every read prefers. They join the
    // entries when the table takes a copy of its own, so that reading a few
    // elements of a shared table does not copy all of them.
    struct HandedOut {
        // Past this many the table takes its own copy of all the entries at once.
        static constexpr std::size_t capacity = 4;
        std::size_t count = 0;
        std::pair<std::string, VariablePointer> elements[capacity];
        std::pair<std::string, VariablePointer>* begin() { return elements; }
        std::pair<std::string, VariablePointer>* end() { return elements + count; }
        const std::pair<std::string, VariablePointer>* begin() const { return elements; }
        const std::pair<std::string, VariablePointer>* end() const { return elements + count; }
        ~HandedOut();
    };
    // In pooled memory: a passed table that is read once makes one.
    struct HandedOutRelease {
        void operator()(HandedOut* handed) const noexcept;
    };
    std::unique_ptr<HandedOut, HandedOutRelease> handedOut;
};

} // namespace OrvoInterpreter::Variables
