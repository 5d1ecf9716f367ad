// HashTableVariable: the table value, an ordered map from key text to value
// whose byte-wise key order shows in every listing, JSON text and sort.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "helpers/poolallocator.h"
#include "variables/containerregistry.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class HashTableVariable final : public Variable, private ContainerRegistry::Member {
public:
    // Keys order as unsigned bytes, the shorter prefix first, so "10" sorts
    // before "2" and bytes from 0x80 after all ASCII keys: what std::string's
    // own comparison gives. Keys are mostly a few digits, for which a loop
    // here is faster than its call of memcmp.
    struct KeyOrder {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const noexcept
        {
            const std::size_t common = left.size() < right.size() ? left.size() : right.size();
            for (std::size_t position = 0; position < common; ++position) {
                const auto leftByte = static_cast<unsigned char>(left[position]);
                const auto rightByte = static_cast<unsigned char>(right[position]);
                if (leftByte != rightByte) {
                    return leftByte < rightByte;
                }
            }
            return left.size() < right.size();
        }
    };
    using Entries = std::map<std::string, VariablePointer, KeyOrder,
                             Helpers::PoolAllocator<std::pair<const std::string, VariablePointer>>>;

    explicit HashTableVariable(PassablePointer passable);
    HashTableVariable(PassablePointer passable, std::string name);
    HashTableVariable(PassablePointer passable, TokenPointer token);
    HashTableVariable(PassablePointer passable, TokenPointer token, std::string name);
    ~HashTableVariable() override;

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
    std::vector<std::pair<std::string, VariablePointer>> toVector() const;
    // For a table that nothing else holds: when every element is a plain number
    // or text, replaces each by its clone, which leaves the table what clone
    // would have made of it; false, changing nothing, otherwise.
    bool cloneElementsInPlace(const TokenPointer& token);

    // Outside the value interface; nothing in the interpreter calls them.
    VariablePointer equal(const VariablePointer& other, const TokenPointer& token);
    VariablePointer addEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer subEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer mulEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer divEqual(const VariablePointer& other, const TokenPointer& token);
    double getDoubleValue() const { return 0.0; }

private:
    VariablePointer refuseMethod(const char* method, const char* detail, const TokenPointer& token);
    VariablePointer refuseComparison(const char* operation, const VariablePointer& other, const TokenPointer& token);
    void refuseConversion(const char* operation, const char* detail);
    VariablePointer newCount() const;
    std::string appendKey() const;
    std::string walkText(bool json);
    static HashTableVariable* tableBehind(Variable* element);
    void visitHeld(ContainerRegistry::HeldVisitor& visitor) override;
    ContainerRegistry::Member* containerMember() noexcept override { return this; }

    Entries values;
    // Set while a listing, JSON text or copy is inside this table: a table
    // met again below itself is a cycle (a table appended to itself).
    bool walking = false;
};

} // namespace OrvoInterpreter::Variables
