// StringVariable: joins, numeric-or-byte comparisons, byte indexing and the
// refusals of the operations that a text does not support.
#include "variables/stringvariable.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include "errorreporting/debug.h"
#include "errorreporting/errorfactory.h"
#include "helpers/poolallocator.h"
#include "helpers/typedetector.h"
#include "passable.h"
#include "variables/doublevariable.h"

namespace OrvoInterpreter::Variables {

namespace {

// The reading of std::stol in base 10 without its exceptions: false when no
// digits can be read or the number does not fit in 64 bits.
bool readInteger(const char* start, long long& result)
{
    char* end = nullptr;
    // Cleared first because strtoll sets errno on overflow but does not reset it on success; an
    // old ERANGE would make a good number fail.
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    // On failure result keeps its old value. Reading stops at the first character that does not
    // fit, so "12ab" succeeds with 12 while "ab" leaves end at start and fails.
    if (end == start || errno == ERANGE) {
        return false;
    }
    result = parsed;
    return true;
}

std::string characterCode(char character)
{
    // The cast to int makes this the decimal code and not the character: 'A' gives "65". Where
    // char is signed, the byte 0xFF gives "-1".
    return std::to_string(static_cast<int>(character));
}

} // namespace

// Leaves held in its default state. The string_view form of create and shareBytes start from this
// constructor and then fill held directly.
StringVariable::StringVariable(PassablePointer passable) : Variable(std::move(passable)) {}

StringVariable::StringVariable(PassablePointer passable, std::string text) : Variable(std::move(passable))
{
    assign(std::move(text));
}

StringVariable::StringVariable(PassablePointer passable, std::string name, std::string text)
    : Variable(std::move(passable), std::move(name))
{
    assign(std::move(text));
}

StringVariable::StringVariable(PassablePointer passable, char character) : Variable(std::move(passable))
{
    // Stores the code as decimal digits, unlike setValue with an integer, which stores one raw
    // byte.
    assign(characterCode(character));
}

StringVariable::StringVariable(PassablePointer passable, std::string name, char character)
    : Variable(std::move(passable), std::move(name))
{
    assign(characterCode(character));
}

// The token is accepted but not handed to Variable; the same holds for the four constructors that
// follow.
StringVariable::StringVariable(PassablePointer passable, TokenPointer) : Variable(std::move(passable)) {}

StringVariable::StringVariable(PassablePointer passable, std::string text, TokenPointer)
    : Variable(std::move(passable))
{
    assign(std::move(text));
}

StringVariable::StringVariable(PassablePointer passable, char character, TokenPointer)
    : Variable(std::move(passable))
{
    assign(characterCode(character));
}

StringVariable::StringVariable(PassablePointer passable, std::string name, std::string text, TokenPointer)
    : Variable(std::move(passable), std::move(name))
{
    assign(std::move(text));
}

StringVariable::StringVariable(PassablePointer passable, std::string name, char character, TokenPointer)
    : Variable(std::move(passable), std::move(name))
{
    assign(characterCode(character));
}

VariablePointer StringVariable::create(const PassablePointer& passable, std::string text)
{
    return std::allocate_shared<StringVariable>(Helpers::PoolAllocator<StringVariable>(), passable, std::move(text));
}

VariablePointer StringVariable::create(const PassablePointer& passable, std::string_view text)
{
    auto made = std::allocate_shared<StringVariable>(Helpers::PoolAllocator<StringVariable>(), passable);
    // The bytes go straight into held, with no std::string in between, so a view into another
    // text, such as the one letter passes, is enough.
    made->held.copy(text);
    return made;
}

// Makes a new text with the same bytes but without this one's name. A small text is copied and a
// longer one shares its buffer, so the cost does not grow with the length. getValue, clone and add
// all rest on this.
VariablePointer StringVariable::shareBytes() const
{
    auto made = std::allocate_shared<StringVariable>(Helpers::PoolAllocator<StringVariable>(), passable);
    made->held.share(held);
    return made;
}

void StringVariable::Bytes::copy(std::string_view bytes)
{
    // A text of exactly smallCapacity bytes still counts as small, because the tag has its own
    // byte behind them.
    if (bytes.size() <= smallCapacity) {
        holdSmall(bytes);
        return;
    }
    // Made before the old form goes: the bytes may be its own.
    holdShared(SharedText::make(bytes, {}, bytes.size()), bytes.size());
}

void StringVariable::Bytes::take(std::string text)
{
    if (text.size() <= smallCapacity) {
        holdSmall(text);
        return;
    }
    // A big string keeps its own memory: copying it would hold it twice for a moment.
    constexpr std::size_t bigText = 4096;
    // Read before the move below, since a moved-from string's size can no longer be relied on.
    const std::size_t size = text.size();
    // A string of 4096 bytes is kept as it is; one of 4095 is copied into a buffer of its own
    // size.
    if (size >= bigText) {
        holdShared(SharedText::keep(std::move(text)), size);
        return;
    }
    holdShared(SharedText::make(text, {}, size), size);
}

void StringVariable::Bytes::share(const Bytes& other)
{
    // Small bytes lie inside the object, so they are copied whole, together with the last byte
    // that holds tag and length.
    if (other.isSmall()) {
        drop();
        std::memcpy(small, other.small, sizeof small);
        return;
    }
    // The length is taken along with the buffer because the buffer may hold more bytes than this
    // text shows: a longer text may have appended behind it.
    holdShared(other.shared.buffer, other.shared.length);
}

void StringVariable::Bytes::holdSmall(std::string_view bytes)
{
    // Copied out first: the bytes may lie in the buffer that drop lets go.
    char fresh[smallCapacity + 1] = {};
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty()) {
        std::memcpy(fresh, bytes.data(), bytes.size());
    }
    // The last byte holds both the tag and the length, so the text may contain zero bytes. The
    // size must be at most smallCapacity, which copy and take check before they call.
    fresh[smallCapacity] = static_cast<char>(smallTag | bytes.size());
    drop();
    std::memcpy(small, fresh, sizeof small);
}

void StringVariable::Bytes::join(std::string_view tail, std::size_t room)
{
    const std::size_t length = size() + tail.size();
    // The new buffer is filled from view() before holdShared drops the old form that view() looks
    // into. The room must be at least the joined length.
    holdShared(SharedText::make(view(), tail, room), length);
}

// Puts the header and the bytes in one pooled block, the bytes directly behind the header. The
// room must cover both parts; what is left over is free for append. With "abc", "d" and a room of
// 6, four bytes are used and two stay free.
StringVariable::Buffer StringVariable::SharedText::make(std::string_view first, std::string_view second,
                                                         std::size_t room)
{
    char* const memory = Helpers::PoolAllocator<char>().allocate(sizeof(SharedText) + room);
    char* const start = memory + sizeof(SharedText);
    if (!first.empty()) {
        std::memcpy(start, first.data(), first.size());
    }
    if (!second.empty()) {
        std::memcpy(start + first.size(), second.data(), second.size());
    }
    return Buffer::adopt(new (memory) SharedText(first.size() + second.size(), room, start));
}

StringVariable::Buffer StringVariable::SharedText::keep(std::string text)
{
    char* const memory = Helpers::PoolAllocator<char>().allocate(sizeof(SharedText) + sizeof(std::string));
    // The string object is built behind the header first, because the header needs its size and
    // the address of its data. The bytes themselves stay in the string's memory and are not copied
    // into the block.
    auto* const held = new (memory + sizeof(SharedText)) std::string(std::move(text));
    // No room: bytes past the string's size are not the text's to write.
    return Buffer::adopt(new (memory) SharedText(held->size(), held->size(), held->data()));
}

void StringVariable::SharedText::destroy(SharedText* text) noexcept
{
    // The block must be given back with the size it was allocated with, and there are two layouts:
    // header plus room from make, header plus a std::string object from keep. It is worked out
    // here because room cannot be read once the header is destroyed.
    std::size_t total = sizeof(SharedText) + text->room;
    if (text->kept()) {
        total = sizeof(SharedText) + sizeof(std::string);
        // The kept string has to be destroyed by hand, since it was built in place; this frees the
        // memory that start points into.
        std::destroy_at(reinterpret_cast<std::string*>(text->payload()));
    }
    text->~SharedText();
    Helpers::PoolAllocator<char>().deallocate(reinterpret_cast<char*>(text), total);
}

bool StringVariable::SharedText::append(std::string_view tail)
{
    // Subtracting avoids a sum that could overflow, and used does not exceed room. With a room of
    // 10 and 7 used, a tail of 3 bytes fits and one of 4 is refused with nothing changed.
    if (room - used < tail.size()) {
        return false;
    }
    std::memcpy(start + used, tail.data(), tail.size());
    // Texts that share the buffer keep their own lengths, so they do not see the added bytes.
    used += tail.size();
    return true;
}

void StringVariable::Bytes::holdShared(Buffer buffer, std::size_t length)
{
    // The buffer parameter already holds its own share, so dropping the old form is harmless even
    // when both are the same buffer. The new form is then constructed in place, as there is no
    // live Shared to assign to.
    drop();
    new (&shared) Shared{std::move(buffer), length};
}

VariablePointer StringVariable::getValue()
{
    return shareBytes();
}

// Fixed notation with six decimals, as std::to_string writes a double; not the number text.
void StringVariable::setValue(double number)
{
    // For example, 1.5 is stored as "1.500000".
    assign(std::to_string(number));
}

// One byte: the low 8 bits of the integer.
void StringVariable::setValue(long long number)
{
    // 65 stores "A", and so does 321, since 321 & 0xFF is 65. The result is one byte long even for
    // 0.
    assign(std::string(1, static_cast<char>(static_cast<unsigned char>(number & 0xFF))));
}

void StringVariable::setValue(const VariablePointer&) {}

// As std::stod reads it; 0 where it would throw.
double StringVariable::toDouble()
{
    // Copied because a view need not end in a zero byte, which reading through a C string relies
    // on.
    const std::string copy(text());
    double parsed = 0.0;
    DoubleVariable::readNumber(copy.c_str(), parsed);
    return parsed;
}

// As std::stol reads it, then only the low 32 bits, read as a signed number
// (well defined since C++20); 0 where std::stol would throw.
long long StringVariable::toInt()
{
    long long parsed = 0;
    const std::string copy(text());
    if (!readInteger(copy.c_str(), parsed)) {
        return 0;
    }
    // 4294967297 (2^32 + 1) gives 1, and 2147483648 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(parsed));
}

// Nothing is escaped.
std::string StringVariable::toJSON()
{
    std::string json;
    // The 2 is for the quotes, so the string is sized once.
    json.reserve(held.size() + 2);
    json += '"';
    json += text();
    json += '"';
    return json;
}

VariablePointer StringVariable::pow(const VariablePointer&, const TokenPointer&)
{
    // Like mul, div, mod and sub, this prints a debug message and records no error itself;
    // increment, decrement and the bitwise operations do record one.
    ErrorReporting::Debug::print("Cannot call power method on string");
    return emptyResult;
}

VariablePointer StringVariable::mul(const VariablePointer&, const TokenPointer&)
{
    ErrorReporting::Debug::print("Cannot call multiple method on string");
    return emptyResult;
}

VariablePointer StringVariable::div(const VariablePointer&, const TokenPointer&)
{
    ErrorReporting::Debug::print("Cannot call divide method on string");
    return emptyResult;
}

VariablePointer StringVariable::mod(const VariablePointer&, const TokenPointer&)
{
    ErrorReporting::Debug::print("Cannot call mod method on string");
    return emptyResult;
}

VariablePointer StringVariable::add(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    // Joining works on a sharing copy, so this text keeps its value. Where the buffer allows it,
    // the tail is written behind the shared bytes and only the copy's length grows.
    VariablePointer joined = shareBytes();
    static_cast<StringVariable&>(*joined).join(*other);
    return joined;
}

void StringVariable::join(Variable& other)
{
    // The tail is a string of its own, so it stays valid while held changes buffers, even when a
    // text is joined to itself.
    const std::string tail = other.toString();
    if (tail.empty() || held.appendSmall(tail)) {
        return;
    }
    // Bytes past this text's end belong to no other text only when the text
    // runs to the buffer's end; then the join appends there and shares it. A
    // text that keeps growing so moves to a buffer of twice the room when the
    // tail no longer fits, and leaves the old one to the texts that share it.
    const std::size_t length = held.size() + tail.size();
    if (SharedText* buffer = held.ownEnd()) {
        if (buffer->append(tail)) {
            // append moves only the buffer's end; this text's own length has to follow, or it
            // would not show the tail.
            held.grewBy(tail.size());
            return;
        }
        // Doubling keeps the total copying of many small joins in proportion to the final length.
        // A full text of 100 bytes joined with 1 byte gets a room of 200; joined with 150 bytes it
        // gets 250.
        held.join(tail, std::max(length, held.size() * 2));
        return;
    }
    // A short text with no room for the tail, or a text that others' bytes
    // follow in the buffer: the joined text is longer than a short one.
    held.join(tail, length);
}

VariablePointer StringVariable::sub(const VariablePointer&, const TokenPointer&)
{
    ErrorReporting::Debug::print("Cannot call subtract method on string");
    return emptyResult;
}

// Only the receiver's own text decides: a numeric text compares as that
// number with the other's toDouble, any other text compares bytes with the
// other's text.
VariablePointer StringVariable::compare(DoubleVariable::Arithmetic relation, const char* operation,
                                        const VariablePointer& other, const TokenPointer& token)
{
    using Arithmetic = DoubleVariable::Arithmetic;
    // A missing operand is refused before the text is looked at, and gives emptyResult rather than
    // a number for false.
    if (!other) {
        record(passable->getErrorFactory()->failedToCompare(token, operation, getName(), Types::VarType::STRING));
        return emptyResult;
    }
    // A result here means that the receiver's text is not numeric and the comparison is done. Text
    // "10" against 9 goes on below as the number 10, while "x10" is settled here by its bytes.
    if (double holds = 0.0; compareBytes(relation, *other, holds)) {
        return DoubleVariable::create(passable, holds);
    }
    // A temporary number; an unreadable text (400 digits) records its
    // conversion error from it and compares as 0.
    DoubleVariable number(passable);
    number.setValue(std::string(text()));
    switch (relation) {
    case Arithmetic::Under:
        return number.ifUnder(other, token);
    case Arithmetic::UnderOrEqual:
        return number.ifUnderOrEqual(other, token);
    case Arithmetic::Over:
        return number.ifOver(other, token);
    case Arithmetic::OverOrEqual:
        return number.ifOverOrEqual(other, token);
    case Arithmetic::Equal:
        return number.ifEqual(other, token);
    // The callers here leave only NotEqual for this branch. A relation added without its own case
    // would end up here and compare as not equal.
    default:
        return number.ifNotEqual(other, token);
    }
}

// Bytes compare as unsigned values, the shorter prefix first.
bool StringVariable::compareBytes(DoubleVariable::Arithmetic operation, Variable& other, double& out) const
{
    const std::string_view own = text();
    // A numeric text leaves out untouched and sends the caller on to the number comparison.
    if (Helpers::TypeDetector::isNumeric(own)) {
        return false;
    }
    // Declared outside the comparison because the view that textView returns may point into it.
    std::string scratch;
    const int order = own.compare(other.textView(scratch));
    // The sign of the order is compared with 0, which covers every relation: "abc" against "abd"
    // gives a negative order, so Under holds and Over does not.
    out = DoubleVariable::combine(operation, static_cast<double>(order), 0.0);
    return true;
}


VariablePointer StringVariable::ifUnder(const VariablePointer& other, const TokenPointer& token)
{
    // The name is used only in the error for a missing operand; the relation is what selects the
    // comparison.
    return compare(DoubleVariable::Arithmetic::Under, "ifUnder", other, token);
}

VariablePointer StringVariable::ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return compare(DoubleVariable::Arithmetic::UnderOrEqual, "ifUnderOrEqual", other, token);
}

VariablePointer StringVariable::ifOver(const VariablePointer& other, const TokenPointer& token)
{
    return compare(DoubleVariable::Arithmetic::Over, "ifOver", other, token);
}

VariablePointer StringVariable::ifOverOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return compare(DoubleVariable::Arithmetic::OverOrEqual, "ifOverOrEqual", other, token);
}

VariablePointer StringVariable::ifEqual(const VariablePointer& other, const TokenPointer& token)
{
    // A numeric text is compared here by value, whereas equal compares the exact text.
    return compare(DoubleVariable::Arithmetic::Equal, "ifEqual", other, token);
}

VariablePointer StringVariable::ifNotEqual(const VariablePointer& other, const TokenPointer& token)
{
    return compare(DoubleVariable::Arithmetic::NotEqual, "ifNotEqual", other, token);
}

VariablePointer StringVariable::increment(const TokenPointer& token)
{
    record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::STRING, "increment", ""));
    return emptyResult;
}

VariablePointer StringVariable::decrement(const TokenPointer& token)
{
    record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::STRING, "decrement", ""));
    return emptyResult;
}

VariablePointer StringVariable::newLength() const
{
    // Counts bytes, not characters, so a letter that takes two bytes in UTF-8 counts as 2. count
    // and size both give this number.
    return DoubleVariable::create(passable, static_cast<double>(bytes().size()));
}

VariablePointer StringVariable::count(const TokenPointer&)
{
    return newLength();
}

// The key is the index value's text; a key without a number records the
// conversion error and still reads position 0.
VariablePointer StringVariable::get(const std::string& key, const TokenPointer& token)
{
    long long index = 0;
    if (!readInteger(key.c_str(), index)) {
        // After the error the read goes on: key "x" on "abc" gives "a", and on an empty text it
        // records an out-of-bounds error as well.
        index = 0;
        record(passable->getErrorFactory()->couldNotConvertStringToNumber(token, getName(), "get", "stol"));
    }
    // The sign is tested first, so the cast to unsigned sees only values it leaves unchanged. For
    // "abc" the indexes 0 to 2 pass, while 3 and -1 are refused.
    if (index < 0 || static_cast<unsigned long long>(index) >= held.size()) {
        record(passable->getErrorFactory()->outOfBounds(token, getName()));
        return emptyResult;
    }
    return letter(static_cast<std::size_t>(index));
}

VariablePointer StringVariable::letter(std::size_t index) const
{
    // The index must lie inside the text: substr throws beyond the end and gives an empty text
    // exactly at it. get checks this before calling.
    return create(passable, text().substr(index, 1));
}

void StringVariable::set(const std::string&, const VariablePointer&, const TokenPointer& token)
{
    // A text cannot be changed by position: the key and the element are ignored and the bytes stay
    // as they are.
    record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::STRING, "set",
                                                           "String is not an array"));
}

void StringVariable::unset(const std::string&, const TokenPointer& token)
{
    record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::STRING, "unset",
                                                           "String is not an array"));
}

VariablePointer StringVariable::clone(const TokenPointer&)
{
    // The copy has its own length and form, so a later change to either text does not show in the
    // other.
    return shareBytes();
}

VariablePointer StringVariable::refuseBitwise(const char* operation, const char* word, const TokenPointer& token)
{
    // operation names the method for the error and word goes into its message; bitwiseAnd gives
    // "Cannot bitwiseAND string type".
    record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::STRING, operation,
                                                           std::string("Cannot ") + word + " string type"));
    return emptyResult;
}

VariablePointer StringVariable::bitwiseAnd(const VariablePointer&, const TokenPointer& token)
{
    return refuseBitwise("bitwiseAnd", "bitwiseAND", token);
}

VariablePointer StringVariable::bitwiseOr(const VariablePointer&, const TokenPointer& token)
{
    return refuseBitwise("bitwiseOr", "bitwiseOR", token);
}

VariablePointer StringVariable::bitwiseXOR(const VariablePointer&, const TokenPointer& token)
{
    return refuseBitwise("bitwiseXOR", "bitwiseXOR", token);
}

VariablePointer StringVariable::bitwiseComplement(const TokenPointer& token)
{
    return refuseBitwise("bitwiseComplement", "bitwiseComplement", token);
}

VariablePointer StringVariable::leftShift(const VariablePointer&, const TokenPointer& token)
{
    return refuseBitwise("leftShift", "leftShift", token);
}

VariablePointer StringVariable::rightShift(const VariablePointer&, const TokenPointer& token)
{
    return refuseBitwise("rightShift", "rightShift", token);
}

VariablePointer StringVariable::sort()
{
    // sort takes no token, so the error gets the one the object itself holds.
    record(passable->getErrorFactory()->isNotAnArray(token, getName()));
    return emptyResult;
}

VariablePointer StringVariable::size()
{
    return newLength();
}

VariablePointer StringVariable::addEqual(const VariablePointer& other, const TokenPointer& token)
{
    // Despite the name nothing is changed in place: the joined text is a new object, which the
    // caller has to store.
    return add(other, token);
}

VariablePointer StringVariable::subEqual(const VariablePointer&, const TokenPointer&)
{
    return emptyResult;
}

VariablePointer StringVariable::mulEqual(const VariablePointer& other, const TokenPointer& token)
{
    // Only an operand that is present leads to the error; an empty one gives emptyResult with
    // nothing recorded here. divEqual follows the same rule.
    if (other) {
        record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::STRING, "mulEqual",
                                                               ""));
    }
    return emptyResult;
}

VariablePointer StringVariable::divEqual(const VariablePointer& other, const TokenPointer& token)
{
    if (other) {
        record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::STRING, "divEqual",
                                                               ""));
    }
    return emptyResult;
}

VariablePointer StringVariable::equal(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    // The texts must match byte for byte, so "1" and "1.0" are different here. The answer is a
    // number object, 1 or 0.
    return DoubleVariable::create(passable, text() == other->toString() ? 1.0 : 0.0);
}

} // namespace OrvoInterpreter::Variables
