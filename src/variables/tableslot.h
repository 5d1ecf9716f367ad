// TableSlot: one element place of a table in eight bytes: a number kept as its
// bits, or a held value object, or nothing. A table of a million numbers then
// costs eight bytes an element instead of a value object each.
//
// Numbers are stored as doubles; the other two states are NaN patterns that no
// stored number has, since a NaN is stored as the one quiet NaN of its sign
// (only the sign of a NaN ever shows: it prints as nan or -nan).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "helpers/poolallocator.h"

namespace OrvoInterpreter::Variables {

class Variable;

class TableSlot {
public:
    using VariablePointer = std::shared_ptr<Variable>;

    TableSlot() = default;
    // Slots move between places of one table, never copy: the object cell they
    // may own goes with them.
    TableSlot(TableSlot&& other) noexcept : bits(other.bits) { other.bits = absentBits; }
    TableSlot& operator=(TableSlot&& other) noexcept
    {
        std::swap(bits, other.bits);
        return *this;
    }
    TableSlot(const TableSlot&) = delete;
    TableSlot& operator=(const TableSlot&) = delete;
    ~TableSlot() { clear(); }

    bool isAbsent() const { return bits == absentBits; }
    bool isObject() const { return (bits & tagMask) == objectTag; }
    bool isNumber() const { return !isAbsent() && !isObject(); }

    double number() const { return std::bit_cast<double>(bits); }
    const VariablePointer& object() const { return cell()->object; }

    void setNumber(double value)
    {
        clear();
        assignNumber(value);
    }
    // setNumber for a slot that holds no object.
    void assignNumber(double value)
    {
        if (value != value) {
            value = std::copysign(std::numeric_limits<double>::quiet_NaN(), value);
        }
        bits = std::bit_cast<std::uint64_t>(value);
    }
    void setObject(VariablePointer object)
    {
        Cell* fresh = newCell(std::move(object));
        clear();
        bits = objectTag | reinterpret_cast<std::uintptr_t>(fresh);
    }
    // Back to nothing; a held object is released through the nested release,
    // so that dropping a deeply nested value does not recurse.
    void clear() noexcept
    {
        if (isObject()) {
            deleteCell(cell());
        }
        bits = absentBits;
    }
    // Hands the held object over (the slot is left absent).
    VariablePointer takeObject() noexcept
    {
        VariablePointer taken = std::move(cell()->object);
        clear();
        return taken;
    }
    // The held object's pointer itself, for the collector, which may move it out.
    VariablePointer& objectPlace() { return cell()->object; }

private:
    struct Cell {
        VariablePointer object;
    };
    static Cell* newCell(VariablePointer object);
    static void deleteCell(Cell* cell) noexcept;
    Cell* cell() const { return reinterpret_cast<Cell*>(static_cast<std::uintptr_t>(bits & ~tagMask)); }

    // Signalling NaN patterns (quiet bit clear), which a stored number never has.
    static constexpr std::uint64_t tagMask = 0xFFFF'0000'0000'0000;
    static constexpr std::uint64_t absentBits = 0xFFF4'0000'0000'0000;
    static constexpr std::uint64_t objectTag = 0xFFF5'0000'0000'0000;

    std::uint64_t bits = absentBits;
};

} // namespace OrvoInterpreter::Variables
