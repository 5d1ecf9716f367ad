// StringVariable: the text value, a byte string that joins, compares (as a
// number when its own content is numeric) and gives single bytes by index.
#pragma once

#include <bit>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "helpers/countedpointer.h"
#include "variables/doublevariable.h"
#include "variables/variable.h"

namespace OrvoInterpreter::Variables {

class StringVariable final : public Variable {
public:
    // The bytes that long texts share (see Bytes): how many are in use and how
    // many fit, with the bytes themselves in the same block. A big string that
    // a built-in made (a file read whole) is kept as it is instead, in the
    // block's place for bytes, so that it is not copied; a join onto it moves
    // the text to a block of its own.
    class SharedText {
    public:
        // Holds first and then second, with room for at least `room` bytes.
        static Helpers::CountedPointer<SharedText> make(std::string_view first, std::string_view second,
                                                        std::size_t room);
        static Helpers::CountedPointer<SharedText> keep(std::string text);
        static void destroy(SharedText* text) noexcept;

        const char* bytes() const { return start; }
        std::size_t size() const { return used; }
        // Appends where the tail fits in the room; false, doing nothing, otherwise.
        bool append(std::string_view tail);

    private:
        friend class Helpers::CountedPointer<SharedText>;
        SharedText(std::size_t used, std::size_t room, char* start) : used(used), room(room), start(start) {}
        char* payload() { return reinterpret_cast<char*>(this) + sizeof(SharedText); }
        bool kept() { return start != payload(); }

        std::size_t used;
        std::size_t room;
        char* start;
        std::uint32_t holders = 0;
    };
    using Buffer = Helpers::CountedPointer<SharedText>;

    explicit StringVariable(PassablePointer passable);
    StringVariable(PassablePointer passable, std::string text);
    StringVariable(PassablePointer passable, std::string name, std::string text);
    // The character forms hold the decimal code of the character ('A' gives "65").
    StringVariable(PassablePointer passable, char character);
    StringVariable(PassablePointer passable, std::string name, char character);
    // The token forms ignore the token.
    StringVariable(PassablePointer passable, TokenPointer token);
    StringVariable(PassablePointer passable, std::string text, TokenPointer token);
    StringVariable(PassablePointer passable, char character, TokenPointer token);
    StringVariable(PassablePointer passable, std::string name, std::string text, TokenPointer token);
    StringVariable(PassablePointer passable, std::string name, char character, TokenPointer token);

    // A new unnamed text, in pooled memory: the way results of joins, copies and
    // built-ins are made.
    static VariablePointer create(const PassablePointer& passable, std::string text);
    // The same with a copy of the bytes text shows, made straight into the buffer.
    static VariablePointer create(const PassablePointer& passable, std::string_view text);

    VariablePointer getValue() override;
    void setValue(double number) override;
    void setValue(const std::string& text) override { assign(text); }
    void setValue(long long number) override;
    void setValue(const VariablePointer& other) override;
    double toDouble() override;
    long long toInt() override;
    std::string toString() override { return std::string(text()); }
    std::string_view textView(std::string&) override { return text(); }
    std::string toJSON() override;
    bool toBool() override { return text() != "0"; }
    Types::VarType getType() override { return Types::VarType::STRING; }
    bool isNumber() override { return false; }
    bool isConst() override { return false; }
    bool isArray() override { return true; }
    bool isRef() override { return false; }
    VariablePointer pow(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mul(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer div(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer mod(const VariablePointer& other, const TokenPointer& token) override;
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
    VariablePointer get(const std::string& key, const TokenPointer& token) override;
    // What get gives for the key text of a number that is whole and within the text,
    // without making and reading that text; null for any other number, whose
    // element its key text gives.
    VariablePointer letterAt(double index) const
    {
        return holdsLetterAt(index) ? letter(static_cast<std::size_t>(index)) : nullptr;
    }
    // Whether letterAt gives a letter for the index; then the letter's byte.
    bool holdsLetterAt(double index) const
    {
        return index >= 0 && index < static_cast<double>(held.size()) && std::trunc(index) == index;
    }
    char byteAt(std::size_t index) const { return text()[index]; }
    void set(const std::string& key, const VariablePointer& element, const TokenPointer& token) override;
    void unset(const std::string& key, const TokenPointer& token) override;
    VariablePointer clone(const TokenPointer& token) override;
    VariablePointer bitwiseAnd(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseOr(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseXOR(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer bitwiseComplement(const TokenPointer& token) override;
    VariablePointer leftShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer rightShift(const VariablePointer& other, const TokenPointer& token) override;
    VariablePointer sort() override;
    VariablePointer size() override;

    // A comparison of this text with other as a plain number, where it
    // compares bytes (this text is not numeric): what the comparison's result
    // object would hold; false, doing nothing, for a numeric text. operation
    // is one of the six comparisons.
    bool compareBytes(DoubleVariable::Arithmetic operation, Variable& other, double& out) const;
    // Joins other's text onto this text, as add joins them into a new one: the
    // text a join assigned back to this text's only holder would leave.
    void join(Variable& other);
    // A text itself, not a constant or a reference that forwards to one.
    static bool isPlain(const Variable& value) { return &typeid(value) == &typeid(StringVariable); }
    // The bytes of the text, valid while the value is not changed.
    std::string_view bytes() const { return text(); }

    // Outside the value interface; nothing in the interpreter calls them.
    std::string getDoubleValue() const { return std::string(text()); }
    VariablePointer addEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer subEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer mulEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer divEqual(const VariablePointer& other, const TokenPointer& token);
    VariablePointer equal(const VariablePointer& other, const TokenPointer& token);

private:
    // The element at index, which is within the text: its letter as a text.
    VariablePointer letter(std::size_t index) const;
    VariablePointer compare(DoubleVariable::Arithmetic relation, const char* operation, const VariablePointer& other,
                            const TokenPointer& token);
    VariablePointer refuseBitwise(const char* operation, const char* word, const TokenPointer& token);
    VariablePointer newLength() const;

    // The bytes of a text: up to smallCapacity of them in the value itself,
    // with their count in the last byte, or the first `length` bytes of a
    // buffer that other texts may share. Most texts are short (names, keys,
    // fragments), and in place they cost no buffer of their own. A join
    // appends to the buffer of a text that runs to the buffer's end and lets
    // the result share it, and a copy shares it as it is, so a loop that keeps
    // adding to one text does not copy the whole text at every step. Bytes
    // within a text's length never change while the buffer is shared: a change
    // gets a buffer of its own.
    class Bytes {
    public:
        static constexpr std::size_t smallCapacity = 15;

        Bytes() { small[smallCapacity] = static_cast<char>(smallTag); }
        Bytes(const Bytes&) = delete;
        Bytes& operator=(const Bytes&) = delete;
        ~Bytes() { drop(); }

        std::string_view view() const
        {
            if (isSmall()) {
                return std::string_view(small, countByte() & ~smallTag);
            }
            return std::string_view(shared.buffer->bytes(), shared.length);
        }
        std::size_t size() const { return isSmall() ? countByte() & ~smallTag : shared.length; }
        // The buffer when the text runs to its end, so that a join may append there; else null.
        SharedText* ownEnd() const
        {
            return !isSmall() && shared.buffer->size() == shared.length ? shared.buffer.get() : nullptr;
        }
        void grewBy(std::size_t count) { shared.length += count; }
        // Appends to a short text that has room for the tail; false, doing nothing, otherwise.
        bool appendSmall(std::string_view tail)
        {
            const std::size_t size = this->size();
            if (!isSmall() || size + tail.size() > smallCapacity) {
                return false;
            }
            std::memcpy(small + size, tail.data(), tail.size());
            small[smallCapacity] = static_cast<char>(smallTag | (size + tail.size()));
            return true;
        }
        void copy(std::string_view bytes);
        // The text followed by tail, in a buffer of its own with at least `room` bytes.
        void join(std::string_view tail, std::size_t room);
        void take(std::string text);
        void share(const Bytes& other);

    private:
        struct Shared {
            Buffer buffer;
            // Below 2^56, so that its last byte, the one small's count shares, is zero.
            std::size_t length;
        };
        static constexpr unsigned char smallTag = 0x80;
        static_assert(sizeof(Shared) == smallCapacity + 1);
        static_assert(std::endian::native == std::endian::little, "a shared text's length ends in its last byte");

        // The last byte of the sixteen, read as bytes of whichever form is held.
        unsigned char countByte() const { return reinterpret_cast<const unsigned char*>(this)[smallCapacity]; }
        bool isSmall() const { return (countByte() & smallTag) != 0; }
        void drop()
        {
            if (!isSmall()) {
                shared.~Shared();
            }
        }
        void holdSmall(std::string_view bytes);
        void holdShared(Buffer buffer, std::size_t length);

        union {
            Shared shared;
            char small[smallCapacity + 1];
        };
    };

    std::string_view text() const { return held.view(); }
    void assign(std::string newText) { held.take(std::move(newText)); }
    // A new text that shares this one's bytes.
    VariablePointer shareBytes() const;

    Bytes held;
};

} // namespace OrvoInterpreter::Variables
