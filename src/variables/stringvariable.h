// StringVariable: the text value, a byte string that joins, compares (as a
// number when its own content is numeric) and gives single bytes by index.
#pragma once

#include <cstddef>
#include <cmath>
#include <cstdint>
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
    // The bytes that texts share (see buffer).
    struct SharedText {
        explicit SharedText(std::string text) : bytes(std::move(text)) {}
        explicit SharedText(std::string_view text) : bytes(text) {}
        std::string bytes;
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
    // The first length bytes of a buffer that other texts may share; only the
    // joins and copies of this class make these.
    StringVariable(PassablePointer passable, Buffer buffer, std::size_t length);

    // A new unnamed text, in pooled memory: the way results of joins, copies and
    // built-ins are made.
    static VariablePointer create(const PassablePointer& passable, std::string text);
    // The same with a copy of the bytes text shows, made straight into the buffer.
    static VariablePointer create(const PassablePointer& passable, std::string_view text);
    static VariablePointer create(const PassablePointer& passable, Buffer buffer, std::size_t length);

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
        return index >= 0 && index < static_cast<double>(length) && std::trunc(index) == index;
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

    std::string_view text() const
    {
        return buffer ? std::string_view(buffer->bytes.data(), length) : std::string_view();
    }
    // The text as a whole string: the buffer itself when the text fills it,
    // else copy filled with the text.
    const std::string& whole(std::string& copy) const;
    void assign(std::string newText);
    static Buffer newBuffer(std::string text);
    static Buffer newBuffer(std::string_view text);
    static const Buffer& oneByteBuffer(char byte);

    // The text is the first `length` bytes of `buffer` (no buffer: the empty
    // text). A join appends to the buffer of a value whose text runs to the
    // buffer's end and lets the result share it, and a copy shares it as it
    // is, so a loop that keeps adding to one text does not copy the whole
    // text at every step. Bytes within a value's length never change while
    // the buffer is shared: a change gets a buffer of its own.
    Buffer buffer;
    std::size_t length = 0;
};

} // namespace OrvoInterpreter::Variables
