// HashTableVariable: append, element access, the listing and JSON texts, the
// copy that shares entries, the sort and the refusals of everything else.
//
// Tables may hold themselves (t + t appends t to itself) and may nest without
// bound, so the listing, the JSON text and the copy walk the nesting with an
// explicit stack instead of recursing. A table met again inside itself is
// written as the marker "[...]" in both the listing and the JSON text; a copy
// points the repeated place at the copy of that table, so it has the same
// shape as the original.
//
// It is one long file because these walks share private helpers (the explicit
// stack, the marker of a table met again, the sharing check of the copy) that
// nothing outside a table should reach.
#include "variables/hashtablevariable.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <typeinfo>
#include <utility>
#include <vector>

#include "errorreporting/errorfactory.h"
#include "errorreporting/errors.h"
#include "helpers/poolallocator.h"
#include "helpers/precision.h"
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

HashTableVariable::HashTableVariable(PassablePointer passable) : Variable(std::move(passable)), Member(Kind::Table)
{
    track(this);
}

HashTableVariable::HashTableVariable(PassablePointer passable, std::string name)
    : Variable(std::move(passable), std::move(name)), Member(Kind::Table)
{
    track(this);
}

HashTableVariable::HashTableVariable(PassablePointer passable, TokenPointer token)
    : Variable(std::move(passable), std::move(token)), Member(Kind::Table)
{
    track(this);
}

HashTableVariable::HashTableVariable(PassablePointer passable, TokenPointer token, std::string name)
    : Variable(std::move(passable), std::move(name), std::move(token)), Member(Kind::Table)
{
    track(this);
}

HashTableVariable::~HashTableVariable()
{
    untrack(this);
}

HashTableVariable::HandedOut::~HandedOut()
{
    for (auto& element : *this) {
        releaseNested(element.second);
    }
}

void HashTableVariable::HandedOutRelease::operator()(HandedOut* handed) const noexcept
{
    handed->~HandedOut();
    Helpers::PoolAllocator<HandedOut>().deallocate(handed, 1);
}

const VariablePointer* HashTableVariable::handedOutElement(std::string_view key) const
{
    if (handedOut) {
        for (const auto& [handedKey, element] : *handedOut) {
            if (handedKey == key) {
                return &element;
            }
        }
    }
    return nullptr;
}

// The elements handed out become the entries' own, in place of those they
// were copied from; the entries must be this table's alone.
void HashTableVariable::mergeHandedOut()
{
    const std::unique_ptr<HandedOut, HandedOutRelease> merged = std::move(handedOut);
    for (auto& [key, element] : *merged) {
        entries->storeObject(entries->place(key), std::move(element));
    }
}

std::shared_ptr<HashTableVariable> HashTableVariable::create(const PassablePointer& passable)
{
    return std::allocate_shared<HashTableVariable>(Helpers::PoolAllocator<HashTableVariable>(), passable);
}

std::shared_ptr<HashTableVariable> HashTableVariable::create(const PassablePointer& passable, std::string name)
{
    return std::allocate_shared<HashTableVariable>(Helpers::PoolAllocator<HashTableVariable>(), passable,
                                                   std::move(name));
}

void HashTableVariable::visitHeld(ContainerRegistry::HeldVisitor& visitor)
{
    if (handedOut) {
        for (auto& element : *handedOut) {
            visitor.visit(element.second);
        }
        if (visitor.takes()) {
            handedOut.reset();
        }
    }
    if (!entries) {
        return;
    }
    if (visitor.takes()) {
        // Copies that share the entries keep them; the last holder gives them up.
        if (entries.use_count() == 1) {
            entries->forEachObject([&visitor](TableSlot& slot) { visitor.visit(slot.objectPlace()); });
        }
        entries.reset();
        return;
    }
    if (entries->visitedPass == visitor.pass()) {
        return;
    }
    entries->visitedPass = visitor.pass();
    entries->forEachObject([&visitor](TableSlot& slot) { visitor.visit(slot.objectPlace()); });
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
        // Keeps the entries the cursor walks alive and unchanged.
        TableEntries::Pointer entries;
        TableEntries::Cursor cursor;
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
    TableEntries none;

    const auto enter = [&](HashTableVariable* table) {
        TableEntries::Pointer walked = table->entries;
        TableEntries& shown = walked ? *walked : none;
        const bool objectForm =
            shown.empty() || !shown.everyOtherKey([](std::string_view key) { return Helpers::TypeDetector::isNumeric(key); });
        if (json) {
            text += objectForm ? '{' : '[';
        } else {
            text += "[\n";
        }
        table->walking = true;
        TableEntries::Cursor cursor(shown);
        path.frames.push_back({table, std::move(walked), cursor, objectForm, true});
    };
    const auto closeEntry = [&] {
        if (!json) {
            text += "\"\n";
        }
    };

    enter(this);
    while (!path.frames.empty()) {
        Frame& frame = path.frames.back();
        std::string_view key;
        TableSlot* slot = nullptr;
        if (!frame.cursor.next(key, slot)) {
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
        const VariablePointer* handed = frame.table->handedOutElement(key);
        // frame may dangle once enter() grows the path; it is not used below.
        if (!handed && slot->isNumber()) {
            text += DoubleVariable::numberText(slot->number());
        } else if (HashTableVariable* inner = tableBehind(handed ? handed->get() : slot->object().get())) {
            if (!inner->walking) {
                enter(inner);
                continue;
            }
            text += cycleMarker;
        } else {
            const VariablePointer& element = handed ? *handed : slot->object();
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
    auto number = (entries ? entries->size() : 0) + 1;
    std::string key = std::to_string(number);
    while (entries && entries->find(key)) {
        key = std::to_string(++number);
    }
    return key;
}

VariablePointer HashTableVariable::add(const VariablePointer& other, const TokenPointer&)
{
    if (other) {
        const std::string key = appendKey();
        TableEntries& own = ownEntries();
        storeElement(own.place(key), other);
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
    return DoubleVariable::create(passable, static_cast<double>(entryCount()));
}

VariablePointer HashTableVariable::count(const TokenPointer&)
{
    return newCount();
}

TableEntries& HashTableVariable::ownEntries()
{
    if (!entries) {
        entries = TableEntries::make();
    } else if (entries.use_count() > 1) {
        entries = privateCopy(*entries);
    }
    if (handedOut) {
        mergeHandedOut();
    }
    return *entries;
}

TableEntries::Pointer HashTableVariable::privateCopy(TableEntries& shared)
{
    const TokenPointer& own = token;
    return shared.copyWith([&own](const VariablePointer& object, TableEntries& copy, TableSlot& slot) {
        if (DoubleVariable::isPlain(*object)) {
            copy.storeNumber(slot, static_cast<const DoubleVariable&>(*object).getDoubleValue());
        } else {
            copy.storeObject(slot, object->clone(own));
        }
    });
}

// An element handed out may be kept or changed by whoever takes it, so it
// must be an object of this table's own: a number becomes one here, and the
// entries lose the mark that lets copies share them.
VariablePointer HashTableVariable::handOut(TableSlot& slot)
{
    entries->noteHandedOut();
    if (slot.isNumber()) {
        VariablePointer number = DoubleVariable::create(passable, slot.number());
        entries->storeObject(slot, number);
        return number;
    }
    return slot.object();
}

VariablePointer HashTableVariable::handOutKey(std::string_view key)
{
    TableSlot* slot = entries ? entries->find(key) : nullptr;
    if (!slot) {
        return emptyResult;
    }
    if (entries.use_count() > 1) {
        return handOutShared(key, *slot);
    }
    if (handedOut) {
        slot = ownEntries().find(key);
    }
    return handOut(*slot);
}

VariablePointer HashTableVariable::handOutIndex(std::uint32_t index)
{
    TableSlot* slot = entries ? entries->findIndex(index) : nullptr;
    if (!slot) {
        return emptyResult;
    }
    if (entries.use_count() > 1) {
        char buffer[16];
        return handOutShared(TableEntries::indexKey(index, buffer), *slot);
    }
    if (handedOut) {
        slot = ownEntries().findIndex(index);
    }
    return handOut(*slot);
}

VariablePointer HashTableVariable::handOutShared(std::string_view key, TableSlot& shared)
{
    if (const VariablePointer* element = handedOutElement(key)) {
        return *element;
    }
    if (handedOut && handedOut->count == HandedOut::capacity) {
        return handOut(*ownEntries().find(key));
    }
    // What the table's own copy of the entries would hold under the key.
    VariablePointer element = shared.isNumber() ? DoubleVariable::create(passable, shared.number())
                                                : shared.object()->clone(token);
    if (!handedOut) {
        HandedOut* fresh = Helpers::PoolAllocator<HandedOut>().allocate(1);
        handedOut.reset(new (fresh) HandedOut());
    }
    auto& [handedKey, handedElement] = handedOut->elements[handedOut->count];
    handedKey.assign(key);
    handedElement = element;
    ++handedOut->count;
    return element;
}

// Stores the element itself: whoever gave it may hold it still.
void HashTableVariable::storeElement(TableSlot& slot, const VariablePointer& element)
{
    entries->storeObject(slot, element);
}

void HashTableVariable::keep(std::string_view key, VariablePointer element)
{
    TableEntries& own = ownEntries();
    keepIn(own.place(key), std::move(element));
}

void HashTableVariable::keepAt(double index, VariablePointer element)
{
    std::uint32_t position = 0;
    if (!indexOf(index, position)) {
        keep(DoubleVariable::numberText(index), std::move(element));
        return;
    }
    TableEntries& own = ownEntries();
    keepIn(own.placeIndex(position), std::move(element));
}

// A number that nobody else holds and that has no name is what its copy would
// be, and is kept as a number.
void HashTableVariable::keepIn(TableSlot& slot, VariablePointer element)
{
    if (element.use_count() == 1 && DoubleVariable::isPlain(*element) && element->getName().empty() &&
        !element->getToken()) {
        entries->storeNumber(slot, static_cast<const DoubleVariable&>(*element).getDoubleValue());
        return;
    }
    entries->storeObject(slot, std::move(element));
}

// The array index that a number's text names: the text of an integral value
// below 2^31 that is not negative (-0 and values within 1e-9 of 0 print as 0).
bool HashTableVariable::indexOf(double number, std::uint32_t& index)
{
    if (isExactIndex(number, index)) {
        return true;
    }
    if (!(number > -1.0 && number < 2147483647.0) ||
        Helpers::Precision::getType(number) != Types::VarType::INTEGER) {
        return false;
    }
    const double whole = std::round(number);
    if (whole < 0.0 || whole > 2147483646.0) {
        return false;
    }
    index = static_cast<std::uint32_t>(whole);
    return true;
}

VariablePointer HashTableVariable::get(const std::string& key, const TokenPointer&)
{
    return handOutKey(key);
}

VariablePointer HashTableVariable::getAt(std::string_view key)
{
    return handOutKey(key);
}

VariablePointer HashTableVariable::getAt(double index)
{
    std::uint32_t position = 0;
    if (indexOf(index, position)) {
        return handOutIndex(position);
    }
    return handOutKey(DoubleVariable::numberText(index));
}

bool HashTableVariable::peekNumberAt(std::string_view key, double& number)
{
    return numberIn(peekAt(key), number);
}

Result HashTableVariable::readAt(double index, Use use)
{
    return readElement(index, use);
}

Result HashTableVariable::readAt(std::string_view key, Use use)
{
    return readElement(key, use);
}

const TableSlot* HashTableVariable::peekAt(std::string_view key)
{
    return entries && !handedOutElement(key) ? entries->find(key) : nullptr;
}

const TableSlot* HashTableVariable::peekAtKey(double index)
{
    if (!entries) {
        return nullptr;
    }
    std::uint32_t position = 0;
    if (!indexOf(index, position)) {
        return peekAt(DoubleVariable::numberText(index));
    }
    if (handedOut) {
        char buffer[16];
        return peekAt(TableEntries::indexKey(position, buffer));
    }
    return entries->findIndex(position);
}

void HashTableVariable::unsetAt(double index)
{
    std::uint32_t position = 0;
    if (!indexOf(index, position)) {
        unset(DoubleVariable::numberText(index), nullptr);
        return;
    }
    char buffer[16];
    unset(std::string(TableEntries::indexKey(position, buffer)), nullptr);
}

void HashTableVariable::set(const std::string& key, const VariablePointer& element, const TokenPointer&)
{
    if (element) {
        TableEntries& own = ownEntries();
        storeElement(own.place(key), element);
    }
}

void HashTableVariable::storeNumberAtKey(double index, double number)
{
    std::uint32_t position = 0;
    if (!indexOf(index, position)) {
        storeNumber(DoubleVariable::numberText(index), number);
        return;
    }
    TableEntries& own = ownEntries();
    own.storeNumber(own.placeIndex(position), number);
}

void HashTableVariable::unset(const std::string& key, const TokenPointer&)
{
    if (entries && entries->find(key)) {
        ownEntries().erase(key);
    }
}

// Whether a copy may share these entries. A holder could tell only through an
// object in them: by changing or keeping one, which first takes a copy of the
// entries for that holder, or by a listing that follows a reference back into
// a table and meets inner tables again. So each object must be held by the
// entries alone and be what its own copy would be, since the holder that
// copies the entries first gets copies and the other keeps the objects: a
// number or text without a name, a reference named as its target and not to
// a table, or a table without a name whose own entries pass the same test.
// The answer is kept in the entries until something is stored in them or
// handed out of them, which is the only way the objects in them, or the
// tables below, can change.
bool HashTableVariable::sharable(TableEntries& entries)
{
    using Check = TableEntries::Check;
    if (entries.isVerified()) {
        return true;
    }
    if (entries.checkedStamp == checkStamp) {
        // Entries met again inside their own walk count as passing: they pass
        // or fail with the walk that reached them first.
        return entries.checkState != Check::Failed;
    }
    if (bool passes = false; levelDecides(entries, passes)) {
        entries.checkedStamp = checkStamp;
        if (passes) {
            entries.checkState = Check::Passed;
            entries.setVerified();
        } else {
            entries.checkState = Check::Failed;
        }
        return passes;
    }
    // Depth first, one level a frame, each level's inner entries taken in turn.
    struct Frame {
        TableEntries* entries;
        std::vector<TableEntries*> inner;
        std::size_t next = 0;
    };
    std::vector<Frame> path;
    std::vector<TableEntries*> passed;
    const auto enter = [&](TableEntries& level) {
        level.checkedStamp = checkStamp;
        level.checkState = Check::Running;
        Frame frame{&level, {}};
        if (!objectsPass(level, frame.inner)) {
            return false;
        }
        path.push_back(std::move(frame));
        return true;
    };
    bool passes = enter(entries);
    while (passes && !path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.inner.size()) {
            frame.entries->checkState = Check::Passed;
            passed.push_back(frame.entries);
            path.pop_back();
            continue;
        }
        TableEntries& inner = *frame.inner[frame.next++];
        if (inner.isVerified() || inner.checkedStamp == checkStamp) {
            passes = inner.isVerified() || inner.checkState != Check::Failed;
            continue;
        }
        passes = enter(inner);
    }
    if (passes) {
        for (TableEntries* level : passed) {
            level->setVerified();
        }
        return true;
    }
    // A failure below fails every level above it. A level that passed may have
    // leant on one of those, so it is asked afresh when it comes up again.
    entries.checkState = Check::Failed;
    for (Frame& frame : path) {
        frame.entries->checkState = Check::Failed;
    }
    for (TableEntries* level : passed) {
        level->checkedStamp = 0;
    }
    return false;
}

// The objects of one level: inner tables that pass so far go to inner.
bool HashTableVariable::objectsPass(TableEntries& level, std::vector<TableEntries*>& inner)
{
    bool passes = true;
    level.forEachObject([&](TableSlot& slot) {
        TableEntries* innerEntries = nullptr;
        passes = passes && objectPasses(slot.object(), innerEntries);
        if (passes && innerEntries) {
            inner.push_back(innerEntries);
        }
    });
    if (!passes) {
        level.checkState = TableEntries::Check::Failed;
    }
    return passes;
}

// One object of a level: whether it is held there alone and is what its copy
// would be; an inner table that passes gives its entries to inner, to be asked in turn.
bool HashTableVariable::objectPasses(const VariablePointer& object, TableEntries*& inner)
{
    const Variable& held = *object;
    if (object.use_count() != 1 || held.getToken()) {
        return false;
    }
    if (isPlainNumberOrText(held)) {
        return held.getName().empty();
    }
    if (HashTableVariable::isPlain(held)) {
        const auto& table = static_cast<const HashTableVariable&>(held);
        inner = table.entries.get();
        return held.getName().empty() && !table.walking && !table.handedOut;
    }
    if (&typeid(held) == &typeid(RefVariable)) {
        // A listing follows a reference to a table, and whether it meets a
        // table again depends on which tables are the same: the copy's
        // inner tables must then be its own.
        const auto& reference = static_cast<const RefVariable&>(held);
        return reference.namedAfterTarget() && reference.getTarget()->getType() != Types::VarType::ARRAY;
    }
    return false;
}

// sharable's inline test, for a level such as a tree's node whose inner tables
// were verified when they were copied in: its own objects decide, with no walk.
// Undecided where an inner table's entries are not verified.
bool HashTableVariable::levelDecides(TableEntries& level, bool& passes)
{
    passes = true;
    bool decided = true;
    level.forEachObject([&](TableSlot& slot) {
        if (!passes) {
            return;
        }
        TableEntries* inner = nullptr;
        passes = objectPasses(slot.object(), inner);
        decided = decided && (!inner || inner->isVerified());
    });
    // A failing object fails the level before any inner table is asked.
    return decided || !passes;
}

bool HashTableVariable::copyWouldShare()
{
    ++checkStamp;
    return !entries || (!handedOut && sharable(*entries));
}

VariablePointer HashTableVariable::clone(const TokenPointer&)
{
    auto copy = create(passable);
    if (!entries || entries->empty()) {
        return copy;
    }
    if (handedOut) {
        ownEntries();
    }
    // One check for the whole copy: the walk below asks each level again.
    ++checkStamp;
    if (sharable(*entries)) {
        copy->entries = entries;
        return copy;
    }
    copyDeeply(copy);
    return copy;
}

// Every element is copied by its own clone, except that inner tables (also
// behind constants, whose copy is their wrapped value's) are copied level by
// level here: by sharing their entries where those may be shared, else by
// walking them in turn. A table met again while the walk is inside it is a
// cycle and points at the copy of that table.
void HashTableVariable::copyDeeply(const std::shared_ptr<HashTableVariable>& root)
{
    struct Pending {
        HashTableVariable* table;
        std::shared_ptr<HashTableVariable> copy;
    };
    struct Frame {
        HashTableVariable* table;
        std::shared_ptr<HashTableVariable> copy;
        std::vector<Pending> inner;
        std::size_t nextInner = 0;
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

    const auto copyLevel = [&](HashTableVariable& table, const std::shared_ptr<HashTableVariable>& copy) {
        table.walking = true;
        path.frames.push_back({&table, copy, {}, 0});
        std::vector<Pending>& inner = path.frames.back().inner;
        const TokenPointer& own = table.token;
        copy->entries = table.entries->copyWith([&](const VariablePointer& object, TableEntries& copied,
                                                   TableSlot& slot) {
            HashTableVariable* innerTable =
                object->getType() == Types::VarType::ARRAY ? tableToCopy(object.get()) : nullptr;
            if (!innerTable) {
                if (DoubleVariable::isPlain(*object)) {
                    copied.storeNumber(slot, static_cast<const DoubleVariable&>(*object).getDoubleValue());
                } else {
                    copied.storeObject(slot, object->clone(own));
                }
                return;
            }
            if (innerTable->walking) {
                for (const Frame& enclosing : path.frames) {
                    if (enclosing.table == innerTable) {
                        copied.storeObject(slot, enclosing.copy);
                        return;
                    }
                }
            }
            auto innerCopy = create(innerTable->passable);
            copied.storeObject(slot, innerCopy);
            if (innerTable->handedOut) {
                innerTable->ownEntries();
            }
            if (innerTable->entries && !innerTable->entries->empty()) {
                if (sharable(*innerTable->entries)) {
                    innerCopy->entries = innerTable->entries;
                } else {
                    inner.push_back({innerTable, std::move(innerCopy)});
                }
            }
        });
    };

    copyLevel(*this, root);
    while (!path.frames.empty()) {
        Frame& frame = path.frames.back();
        if (frame.nextInner == frame.inner.size()) {
            frame.table->walking = false;
            path.frames.pop_back();
            continue;
        }
        Pending next = std::move(frame.inner[frame.nextInner++]);
        copyLevel(*next.table, next.copy);
    }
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
    return &typeid(held) == &type;
}

// The number a value compares as when every value of the table is a plain
// number or a plain text that reads as a number: a number itself (not NaN), a
// numeric text the number its comparisons read from it. False where a
// comparison could record an error or compare otherwise.
bool comparesAsNumber(const VariablePointer& value, double& number)
{
    if (isPlain(value, typeid(DoubleVariable))) {
        number = static_cast<const DoubleVariable&>(*value).getDoubleValue();
        return !std::isnan(number);
    }
    if (!isPlain(value, typeid(StringVariable))) {
        return false;
    }
    std::string scratch;
    const std::string_view text = value->textView(scratch);
    return Helpers::TypeDetector::isNumeric(text) && DoubleVariable::readNumber(std::string(text).c_str(), number);
}

// Leaves the values in the order that the exchange sort below would, when its
// ifOver comparisons form a strict weak order and record nothing: every value
// a plain number other than NaN or a plain text that reads as a number (all
// compared as numbers: a number with a text's toDouble, a numeric text as its
// number with the other's toDouble, which agree), or every value a plain text
// that does not read as a number (compared by bytes). A stable sort then gives
// exactly that order in n log n steps. Otherwise (numeric texts beside other
// texts, NaN, texts out of a number's range, tables, constants, references)
// the outcome depends on the exchanges themselves, and this returns false
// without changing anything.
bool sortWithoutExchanges(Values& values)
{
    if (values.empty()) {
        return false;
    }
    std::vector<double> numbers;
    numbers.reserve(values.size());
    double number = 0.0;
    for (const auto& value : values) {
        if (!comparesAsNumber(value, number)) {
            break;
        }
        numbers.push_back(number);
    }
    if (numbers.size() == values.size()) {
        stableSortBy(values, numbers);
        return true;
    }
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const auto& value : values) {
        if (!isPlain(value, typeid(StringVariable))) {
            return false;
        }
        std::string text = value->toString();
        if (Helpers::TypeDetector::isNumeric(text)) {
            return false;
        }
        texts.push_back(std::move(text));
    }
    // std::string compares bytes as unsigned values, as the texts' own comparison does.
    stableSortBy(values, texts);
    return true;
}

} // namespace

// Exchange sort with no early exit: exactly n(n - 1) / 2 comparisons, and
// equal values are never exchanged, so the order of equal values is kept.
// The keys stay in place; the values move, and both tables then hold the same
// element objects. Where the comparisons can neither record anything nor
// depend on the exchanges, a stable sort does the same.
// A comparison that records an error ends the sort with the empty result, as
// any failed operation ends: going on would record one error per remaining
// comparison (millions for a few thousand tables) and the run stops anyway.
VariablePointer HashTableVariable::sort()
{
    auto sorted = create(passable);
    if (!entries || entries->empty()) {
        return sorted;
    }
    std::vector<std::string> keys;
    Values sortedValues;
    keys.reserve(entries->size());
    sortedValues.reserve(entries->size());
    ownEntries();
    TableEntries::Cursor cursor(*entries);
    std::string_view key;
    TableSlot* slot = nullptr;
    while (cursor.next(key, slot)) {
        keys.emplace_back(key);
        sortedValues.push_back(handOut(*slot));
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
    TableEntries& result = sorted->ownEntries();
    for (std::size_t position = 0; position < keys.size(); ++position) {
        result.storeObject(result.place(keys[position]), std::move(sortedValues[position]));
    }
    return sorted;
}

VariablePointer HashTableVariable::size()
{
    return newCount();
}

std::vector<std::pair<std::string, VariablePointer>> HashTableVariable::toVector()
{
    std::vector<std::pair<std::string, VariablePointer>> pairs;
    if (!entries) {
        return pairs;
    }
    ownEntries();
    TableEntries::Cursor cursor(*entries);
    std::string_view key;
    TableSlot* slot = nullptr;
    while (cursor.next(key, slot)) {
        pairs.emplace_back(std::string(key), handOut(*slot));
    }
    return pairs;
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
