// HashTableVariable: append, element access, the listing and JSON texts, the
// deep copy, the sort and the refusals of everything else.
//
// Tables may hold themselves (t + t appends t to itself) and may nest without
// bound, so the listing, the JSON text and the copy walk the nesting with an
// explicit stack instead of recursing. A table met again inside itself is
// written as the marker "[...]" in both the listing and the JSON text; a copy
// points the repeated place at the copy of that table, so it has the same
// shape as the original.
#include "variables/hashtablevariable.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <typeinfo>
#include <utility>
#include <vector>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "helpers/typedetector.h"
#include "passable.h"
#include "variables/constantvariable.h"
#include "variables/doublevariable.h"
#include "variables/refvariable.h"
#include "variables/stringvariable.h"

namespace OrvoInterpreter::Variables {

namespace {

// Written in place of a table that already encloses the place where it is met again.
constexpr const char* cycleMarker = "[...]";

} // namespace

HashTableVariable::HashTableVariable(PassablePointer passable) : Variable(std::move(passable)) { track(this); }

HashTableVariable::HashTableVariable(PassablePointer passable, std::string name)
    : Variable(std::move(passable), std::move(name))
{
    track(this);
}

HashTableVariable::HashTableVariable(PassablePointer passable, TokenPointer token)
    : Variable(std::move(passable), std::move(token))
{
    track(this);
}

HashTableVariable::HashTableVariable(PassablePointer passable, TokenPointer token, std::string name)
    : Variable(std::move(passable), std::move(name), std::move(token))
{
    track(this);
}

HashTableVariable::~HashTableVariable()
{
    untrack(this);
    for (auto& entry : values) {
        releaseNested(entry.second);
    }
}

void HashTableVariable::visitHeld(ContainerRegistry::HeldVisitor& visitor)
{
    for (auto& entry : values) {
        visitor.visit(entry.second);
    }
    // A visitor either takes every value or none; a table never keeps an
    // entry without one.
    if (!values.empty() && !values.begin()->second) {
        values.clear();
    }
}

// The table that an element prints as, looking through constants and
// references (whose texts are their wrapped value's); null for other values.
HashTableVariable* HashTableVariable::tableBehind(Variable* element)
{
    if (element->getType() != Types::VarType::ARRAY) {
        return nullptr;
    }
    while (true) {
        if (auto* reference = dynamic_cast<RefVariable*>(element)) {
            element = reference->getTarget().get();
        } else if (auto* constant = dynamic_cast<ConstantVariable*>(element)) {
            element = constant->getWrapped().get();
        } else {
            return dynamic_cast<HashTableVariable*>(element);
        }
    }
}

VariablePointer HashTableVariable::getValue()
{
    return clone(token);
}

void HashTableVariable::refuseConversion(const char* operation, const char* detail)
{
    record(passable->getErrorFactory()->couldNotConvert(token, getName(), operation, Types::VarType::ARRAY, detail));
}

void HashTableVariable::setValue(double)
{
    refuseConversion("setValue", "");
}

void HashTableVariable::setValue(const std::string&)
{
    refuseConversion("setValue", "");
}

void HashTableVariable::setValue(long long)
{
    refuseConversion("setValue", "");
}

void HashTableVariable::setValue(const VariablePointer& other)
{
    if (other && other->isArray()) {
        refuseConversion("setValue", "");
    }
}

double HashTableVariable::toDouble()
{
    refuseConversion("toDouble", "Cannot convert array to number.");
    return 0.0;
}

// Records the same text as toDouble, "toDouble" included.
long long HashTableVariable::toInt()
{
    refuseConversion("toDouble", "Cannot convert array to number.");
    return 0;
}

std::string HashTableVariable::toString()
{
    return walkText(false);
}

std::string HashTableVariable::toJSON()
{
    return walkText(true);
}

// One walk for both texts. The listing is "[\n", one line
// "\tKey: \"key\", Value: \"text\"\n" per entry and "]", with inner listings
// inserted unchanged. The JSON text is an array of the elements when every
// key is numeric, else an object; an empty table is the object {}.
std::string HashTableVariable::walkText(bool json)
{
    struct Frame {
        HashTableVariable* table;
        Entries::const_iterator next;
        bool objectForm;
        bool first;
    };
    // Clears the marks of the tables still on the path, also when an
    // allocation failure ends the walk early.
    struct Path {
        std::vector<Frame> frames;
        ~Path()
        {
            for (Frame& frame : frames) {
                frame.table->walking = false;
            }
        }
    } path;
    std::string text;

    const auto enter = [&](HashTableVariable* table) {
        bool objectForm = table->values.empty();
        for (const auto& entry : table->values) {
            if (!Helpers::TypeDetector::isNumeric(entry.first)) {
                objectForm = true;
                break;
            }
        }
        if (json) {
            text += objectForm ? '{' : '[';
        } else {
            text += "[\n";
        }
        table->walking = true;
        path.frames.push_back({table, table->values.begin(), objectForm, true});
    };
    const auto closeEntry = [&] {
        if (!json) {
            text += "\"\n";
        }
    };

    enter(this);
    while (!path.frames.empty()) {
        Frame& frame = path.frames.back();
        if (frame.next == frame.table->values.end()) {
            if (json) {
                text += frame.objectForm ? '}' : ']';
            } else {
                text += ']';
            }
            frame.table->walking = false;
            path.frames.pop_back();
            if (!path.frames.empty()) {
                closeEntry();
            }
            continue;
        }
        const auto& [key, element] = *frame.next;
        ++frame.next;
        if (!json) {
            text += "\tKey: \"";
            text += key;
            text += "\", Value: \"";
        } else {
            if (!frame.first) {
                text += ',';
            }
            if (frame.objectForm) {
                text += '"';
                text += key;
                text += "\":";
            }
        }
        frame.first = false;
        // frame may dangle once enter() grows the path; it is not used below.
        if (HashTableVariable* inner = tableBehind(element.get())) {
            if (!inner->walking) {
                enter(inner);
                continue;
            }
            text += cycleMarker;
        } else {
            text += json ? element->toJSON() : element->toString();
        }
        closeEntry();
    }
    return text;
}

VariablePointer HashTableVariable::refuseMethod(const char* method, const char* detail, const TokenPointer& token)
{
    record(passable->getErrorFactory()->cannotCallFunction(token, getName(), Types::VarType::ARRAY, method, detail));
    return emptyResult;
}

VariablePointer HashTableVariable::pow(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("pow", "", token);
}

VariablePointer HashTableVariable::mul(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("multiply", "", token);
}

VariablePointer HashTableVariable::div(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("divide", "", token);
}

VariablePointer HashTableVariable::mod(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("mod", "", token);
}

// The key is the entry count plus 1. A table with gaps can already hold that
// key; the next larger free integer key is taken then, so that appending
// never overwrites an element.
std::string HashTableVariable::appendKey() const
{
    auto number = values.size() + 1;
    std::string key = std::to_string(number);
    while (values.count(key) != 0) {
        key = std::to_string(++number);
    }
    return key;
}

VariablePointer HashTableVariable::add(const VariablePointer& other, const TokenPointer&)
{
    if (other) {
        values.emplace(appendKey(), other);
    }
    return emptyResult;
}

VariablePointer HashTableVariable::sub(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("subtract", "", token);
}

// A table compares with nothing, not even with itself.
VariablePointer HashTableVariable::refuseComparison(const char* operation, const VariablePointer& other,
                                                    const TokenPointer& token)
{
    const auto& factory = passable->getErrorFactory();
    if (!other) {
        record(factory->failedToCompare(token, operation, getName(), Types::VarType::ARRAY));
    } else {
        record(factory->failedToCompare(token, operation, getName(), Types::VarType::ARRAY, other->getType()));
    }
    return emptyResult;
}

VariablePointer HashTableVariable::ifUnder(const VariablePointer& other, const TokenPointer& token)
{
    return refuseComparison("ifUnder", other, token);
}

VariablePointer HashTableVariable::ifUnderOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return refuseComparison("ifUnderOrEqual", other, token);
}

VariablePointer HashTableVariable::ifOver(const VariablePointer& other, const TokenPointer& token)
{
    return refuseComparison("ifOver", other, token);
}

VariablePointer HashTableVariable::ifOverOrEqual(const VariablePointer& other, const TokenPointer& token)
{
    return refuseComparison("ifOverOrEqual", other, token);
}

VariablePointer HashTableVariable::ifEqual(const VariablePointer& other, const TokenPointer& token)
{
    return refuseComparison("ifEqual", other, token);
}

VariablePointer HashTableVariable::ifNotEqual(const VariablePointer& other, const TokenPointer& token)
{
    return refuseComparison("ifNotEqual", other, token);
}

VariablePointer HashTableVariable::increment(const TokenPointer& token)
{
    return refuseMethod("increment", "", token);
}

VariablePointer HashTableVariable::decrement(const TokenPointer& token)
{
    return refuseMethod("decrement", "", token);
}

VariablePointer HashTableVariable::newCount() const
{
    return DoubleVariable::create(passable, static_cast<double>(values.size()));
}

VariablePointer HashTableVariable::count(const TokenPointer&)
{
    return newCount();
}

VariablePointer HashTableVariable::get(const std::string& key, const TokenPointer&)
{
    const auto found = values.find(key);
    return found == values.end() ? emptyResult : found->second;
}

void HashTableVariable::set(const std::string& key, const VariablePointer& element, const TokenPointer&)
{
    if (element) {
        values.insert_or_assign(key, element);
    }
}

void HashTableVariable::unset(const std::string& key, const TokenPointer&)
{
    values.erase(key);
}

// Every element is copied by its own clone, except that inner tables (also
// behind constants, whose copy is their wrapped value's) are copied by this
// same loop.
VariablePointer HashTableVariable::clone(const TokenPointer&)
{
    struct Frame {
        HashTableVariable* table;
        Entries::const_iterator next;
        std::shared_ptr<HashTableVariable> copy;
    };
    const auto tableToCopy = [](Variable* element) -> HashTableVariable* {
        while (auto* constant = dynamic_cast<ConstantVariable*>(element)) {
            element = constant->getWrapped().get();
        }
        return dynamic_cast<HashTableVariable*>(element);
    };
    // Clears the marks of the tables still on the path, also when an
    // allocation failure ends the walk early.
    struct Path {
        std::vector<Frame> frames;
        ~Path()
        {
            for (Frame& frame : frames) {
                frame.table->walking = false;
            }
        }
    } path;
    auto root = std::make_shared<HashTableVariable>(passable);
    walking = true;
    path.frames.push_back({this, values.begin(), root});
    while (!path.frames.empty()) {
        Frame& frame = path.frames.back();
        if (frame.next == frame.table->values.end()) {
            frame.table->walking = false;
            path.frames.pop_back();
            continue;
        }
        const auto& [key, element] = *frame.next;
        ++frame.next;
        const auto& copy = frame.copy;
        HashTableVariable* inner = element->getType() == Types::VarType::ARRAY ? tableToCopy(element.get()) : nullptr;
        if (inner == nullptr) {
            copy->set(key, element->clone(token), token);
            continue;
        }
        if (inner->walking) {
            // A cycle: point at the copy of the enclosing table.
            for (const Frame& enclosing : path.frames) {
                if (enclosing.table == inner) {
                    copy->values.insert_or_assign(key, enclosing.copy);
                    break;
                }
            }
            continue;
        }
        auto innerCopy = std::make_shared<HashTableVariable>(inner->passable);
        copy->values.insert_or_assign(key, innerCopy);
        inner->walking = true;
        path.frames.push_back({inner, inner->values.begin(), std::move(innerCopy)});
    }
    return root;
}

VariablePointer HashTableVariable::bitwiseAnd(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("bitwiseAnd", "Cannot bitwsieAND array type", token);
}

VariablePointer HashTableVariable::bitwiseOr(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("bitwiseOr", "Cannot bitwiseOR array type", token);
}

VariablePointer HashTableVariable::bitwiseXOR(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("bitwiseXOR", "Cannot bitwsieXOR array type", token);
}

VariablePointer HashTableVariable::bitwiseComplement(const TokenPointer& token)
{
    return refuseMethod("bitwiseComplement", "Cannot bitwiseComplement array type", token);
}

VariablePointer HashTableVariable::leftShift(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("leftShift", "Cannot leftShift array type", token);
}

VariablePointer HashTableVariable::rightShift(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("rightShift", "Cannot rightShift array type", token);
}

namespace {

using Values = std::vector<VariablePointer>;

// Reorders the values by their keys, equal keys in their old order.
template <typename Key>
void stableSortBy(Values& values, const std::vector<Key>& keys)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t left, std::size_t right) { return keys[left] < keys[right]; });
    Values sorted;
    sorted.reserve(values.size());
    for (const std::size_t index : order) {
        sorted.push_back(std::move(values[index]));
    }
    values = std::move(sorted);
}

bool isPlain(const VariablePointer& value, const std::type_info& type)
{
    if (!value) {
        return false;
    }
    const Variable& held = *value;
    return typeid(held) == type;
}

// Leaves the values in the order that the exchange sort below would, when its
// ifOver comparisons form a strict weak order and record nothing: every value
// a plain number other than NaN (compared as numbers), or every value a plain
// text that does not read as a number (compared by bytes). A stable sort then
// gives exactly that order in n log n steps. Otherwise (mixed kinds, NaN,
// numeric texts, tables, constants, references) the outcome depends on the
// exchanges themselves, and this returns false without changing anything.
bool sortWithoutExchanges(Values& values)
{
    if (values.empty()) {
        return false;
    }
    if (isPlain(values.front(), typeid(DoubleVariable))) {
        std::vector<double> keys;
        keys.reserve(values.size());
        for (const auto& value : values) {
            if (!isPlain(value, typeid(DoubleVariable))) {
                return false;
            }
            const double number = static_cast<const DoubleVariable&>(*value).getDoubleValue();
            if (std::isnan(number)) {
                return false;
            }
            keys.push_back(number);
        }
        stableSortBy(values, keys);
        return true;
    }
    if (isPlain(values.front(), typeid(StringVariable))) {
        std::vector<std::string> keys;
        keys.reserve(values.size());
        for (const auto& value : values) {
            if (!isPlain(value, typeid(StringVariable))) {
                return false;
            }
            std::string text = value->toString();
            if (Helpers::TypeDetector::isNumeric(text)) {
                return false;
            }
            keys.push_back(std::move(text));
        }
        // std::string compares bytes as unsigned values, as the texts' own comparison does.
        stableSortBy(values, keys);
        return true;
    }
    return false;
}

} // namespace

bool HashTableVariable::cloneElementsInPlace(const TokenPointer& token)
{
    for (const auto& entry : values) {
        if (!entry.second || !isPlainNumberOrText(*entry.second)) {
            return false;
        }
    }
    for (auto& entry : values) {
        entry.second = entry.second->clone(token);
    }
    return true;
}

// Exchange sort with no early exit: exactly n(n - 1) / 2 comparisons, and
// equal values are never exchanged, so the order of equal values is kept.
// The keys stay in place; the values move. Where the comparisons can neither
// record anything nor depend on the exchanges, a stable sort does the same.
// A comparison that records an error ends the sort with the empty result, as
// any failed operation ends: going on would record one error per remaining
// comparison (millions for a few thousand tables) and the run stops anyway.
VariablePointer HashTableVariable::sort()
{
    Values sortedValues;
    sortedValues.reserve(values.size());
    for (const auto& entry : values) {
        sortedValues.push_back(entry.second);
    }
    if (!sortWithoutExchanges(sortedValues)) {
        const TokenPointer noToken;
        const auto& errors = *passable->getErrorManager();
        const long errorsBefore = errors.count();
        const std::size_t total = sortedValues.size();
        for (std::size_t i = 0; i + 1 < total; ++i) {
            for (std::size_t j = i + 1; j-- > 0;) {
                const auto greater = sortedValues[j]->ifOver(sortedValues[j + 1], noToken);
                if (errors.count() != errorsBefore) {
                    return emptyResult;
                }
                if (greater && greater->toBool()) {
                    std::swap(sortedValues[j], sortedValues[j + 1]);
                }
            }
        }
    }
    auto sorted = std::make_shared<HashTableVariable>(passable);
    std::size_t position = 0;
    for (const auto& entry : values) {
        sorted->values.emplace_hint(sorted->values.end(), entry.first, std::move(sortedValues[position++]));
    }
    return sorted;
}

VariablePointer HashTableVariable::size()
{
    return newCount();
}

std::vector<std::pair<std::string, VariablePointer>> HashTableVariable::toVector() const
{
    return {values.begin(), values.end()};
}

VariablePointer HashTableVariable::equal(const VariablePointer& other, const TokenPointer&)
{
    if (!other) {
        return emptyResult;
    }
    return DoubleVariable::create(passable, toString() == other->toString() ? 1.0 : 0.0);
}

VariablePointer HashTableVariable::addEqual(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("addEqual", "", token);
}

VariablePointer HashTableVariable::subEqual(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("subEqual", "", token);
}

VariablePointer HashTableVariable::mulEqual(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("mulEqual", "", token);
}

VariablePointer HashTableVariable::divEqual(const VariablePointer&, const TokenPointer& token)
{
    return refuseMethod("divEqual", "", token);
}

} // namespace OrvoInterpreter::Variables
