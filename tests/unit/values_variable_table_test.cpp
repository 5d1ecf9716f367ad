// The variable table under many names: growth, removal and the lookups that
// places in a script keep between accesses; and the slots of a call.

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "values_fixture.h"
#include "variables/callslots.h"
#include "variables/scope.h"
#include "variables/variableplace.h"
#include "variables/variables.h"

namespace ValuesTesting {
namespace {

using Variables::CallSlots;
using Variables::DoubleVariable;
using Variables::VariableManager;
using Variables::VariablePlace;
using VariableTableLoadTest = ValuesTest;

// Adds, replacements and removals in a random order over enough names to make
// the table grow several times; every name must give what a plain map holds.
TEST_F(VariableTableLoadTest, ManyNamesBehaveAsAMap)
{
    VariableManager variables(passable, false);
    std::map<std::string, VariablePointer> expected;
    std::mt19937 random(12345);
    for (int step = 0; step < 20000; ++step) {
        const std::string name = "v" + std::to_string(random() % 300);
        const auto value = number(step);
        switch (random() % 4) {
        case 0:
            EXPECT_EQ(variables.addVariable(name, value), !expected[name]) << name;
            if (!expected[name]) {
                expected[name] = value;
            }
            break;
        case 1:
            variables.fastAddVariable(name, value);
            expected[name] = value;
            break;
        case 2:
            EXPECT_EQ(variables.setVariable(name, value), expected[name] != nullptr) << name;
            if (expected[name]) {
                expected[name] = value;
            }
            break;
        default:
            EXPECT_EQ(variables.removeVariable(name), expected[name] != nullptr) << name;
            // An entry that holds nothing is not removed, and stays absent either way.
            if (expected[name]) {
                expected.erase(name);
            }
            break;
        }
    }
    for (int index = 0; index < 300; ++index) {
        const std::string name = "v" + std::to_string(index);
        const auto found = expected.find(name);
        EXPECT_EQ(variables.get(name), found == expected.end() ? nullptr : found->second) << name;
    }
}

// A variable node's place finds the global table's entry of its name once and keeps
// it; it must see every change made to the name through the table.
TEST_F(VariableTableLoadTest, AKeptPlaceFollowsEveryChangeOfTheTable)
{
    const auto global = std::make_shared<Variables::Scope>("Global scope", passable, false);
    VariableManager& variables = *global->getVariableManager();
    const VariablePlace place("x");
    EXPECT_FALSE(place.object(global, global, passable));
    const auto first = number(1);
    ASSERT_TRUE(variables.addVariable("x", first));
    EXPECT_EQ(place.object(global, global, passable), first) << "an absent answer must not outlive an add";
    const auto second = number(2);
    ASSERT_TRUE(variables.setVariable("x", second));
    EXPECT_EQ(place.object(global, global, passable), second);
    for (int index = 0; index < 100; ++index) {
        variables.fastAddVariable("other" + std::to_string(index), number(index));
    }
    EXPECT_EQ(place.object(global, global, passable), second) << "the entries moved when the table grew";
    ASSERT_TRUE(variables.removeVariable("x"));
    EXPECT_FALSE(place.object(global, global, passable));
    EXPECT_FALSE(variables.get("x"));
}

// Tables made and dropped in turn tend to reuse one address; a place that kept the
// entry of one must never answer for the next. Over several tables asked in a random
// order through one place per name, every read must give what a plain map holds.
TEST_F(VariableTableLoadTest, AKeptPlaceAnswersForEachTable)
{
    for (int round = 0; round < 50; ++round) {
        const VariablePlace place("n");
        auto global = std::make_shared<Variables::Scope>("Global scope", passable, false);
        if (round % 2 == 0) {
            const auto value = number(round);
            global->getVariableManager()->fastAddVariable("n", value);
            EXPECT_EQ(place.object(global, global, passable), value) << round;
        } else {
            EXPECT_FALSE(place.object(global, global, passable)) << round;
        }
    }
    constexpr int tableCount = 40;
    constexpr int nameCount = 12;
    std::mt19937 random(777);
    std::vector<std::shared_ptr<Variables::Scope>> tables;
    std::vector<std::map<std::string, VariablePointer>> expected(tableCount);
    for (int index = 0; index < tableCount; ++index) {
        tables.push_back(std::make_shared<Variables::Scope>("Global scope", passable, false));
    }
    std::vector<VariablePlace> places;
    for (int index = 0; index < nameCount; ++index) {
        places.emplace_back("n" + std::to_string(index));
    }
    for (int step = 0; step < 30000; ++step) {
        const std::size_t which = random() % tableCount;
        const auto& scope = tables[which];
        const int nameIndex = static_cast<int>(random() % nameCount);
        const std::string name = "n" + std::to_string(nameIndex);
        switch (random() % 5) {
        case 0:
            scope->getVariableManager()->fastAddVariable(name, number(step));
            expected[which][name] = scope->getVariableManager()->get(name);
            break;
        case 1:
            if (scope->getVariableManager()->removeVariable(name)) {
                expected[which].erase(name);
            }
            break;
        default: {
            const auto found = expected[which].find(name);
            const VariablePointer want = found == expected[which].end() ? nullptr : found->second;
            ASSERT_EQ(places[nameIndex].object(scope, scope, passable), want) << "step " << step << ", " << name;
            break;
        }
        }
    }
}

// A call's slots: a number bound as an argument waits as a bare number until someone
// asks for its object, and releasing the slots for the next call never changes an
// object still held elsewhere.
TEST_F(VariableTableLoadTest, ABoundNumberNeverReusesAValueStillHeld)
{
    CallSlots slots(1);
    CallSlots::bindNumber(slots[0], 1);
    const VariablePointer held = slots.value(slots[0], passable);
    slots.release();
    EXPECT_FALSE(CallSlots::holds(slots[0]) && slots[0].value);
    CallSlots::bindNumber(slots[0], 2);
    EXPECT_EQ(held->toDouble(), 1);
    EXPECT_NE(slots.value(slots[0], passable), held);
    EXPECT_EQ(slots.value(slots[0], passable)->toDouble(), 2);
}

// Over every operation in random order, a slot must behave as if binding a number
// bound a new number object: the same object at every later read, the right value,
// presence and absence.
TEST_F(VariableTableLoadTest, NumbersBoundByValueBehaveAsBoundNumbers)
{
    struct Binding {
        double number = 0;
        // The object a read gave, or the object stored; empty while never asked.
        VariablePointer object;
        bool text = false;
    };
    constexpr std::size_t slotCount = 90;
    CallSlots slots(slotCount);
    std::map<std::size_t, Binding> expected;
    std::mt19937 random(4242);
    for (int step = 0; step < 40000; ++step) {
        const std::size_t index = random() % slotCount;
        CallSlots::Slot& slot = slots[index];
        const auto found = expected.find(index);
        switch (random() % 7) {
        case 0:
        case 1:
            CallSlots::bindNumber(slot, step);
            expected[index] = Binding{static_cast<double>(step), nullptr};
            break;
        case 2: {
            const auto value = random() % 2 ? number(step, "named") : text("t");
            slots.store(slot, value);
            expected[index] = Binding{value->toDouble(), value, !DoubleVariable::isPlain(*value)};
            break;
        }
        case 3: {
            const VariablePointer& read = slots.value(slot, passable);
            if (found == expected.end()) {
                ASSERT_FALSE(read) << "step " << step;
                break;
            }
            ASSERT_TRUE(read) << "step " << step;
            EXPECT_EQ(read->toDouble(), found->second.number) << "step " << step;
            if (found->second.object) {
                EXPECT_EQ(read, found->second.object) << "step " << step << ": a second read, another object";
            }
            found->second.object = read;
            break;
        }
        case 4: {
            double peeked = -1;
            const bool isNumber = CallSlots::peekNumber(slot, peeked);
            EXPECT_EQ(isNumber, found != expected.end() && !found->second.text) << "step " << step;
            if (isNumber) {
                EXPECT_EQ(peeked, found->second.number) << "step " << step;
            }
            break;
        }
        case 5:
            CallSlots::clear(slot);
            expected.erase(index);
            break;
        default:
            if (random() % 40 == 0) {
                slots.release();
                for (std::size_t each = 0; each < slotCount; ++each) {
                    CallSlots::clear(slots[each]);
                }
                expected.clear();
            }
            break;
        }
    }
    for (std::size_t index = 0; index < slotCount; ++index) {
        EXPECT_EQ(CallSlots::holds(slots[index]), expected.count(index) == 1) << index;
    }
}

// A return hands a waiting number over: the slot holds it no more, and a number
// whose object was read is handed over as that object.
TEST_F(VariableTableLoadTest, TakingAWaitingNumberLeavesTheSlotEmpty)
{
    CallSlots slots(1);
    CallSlots::bindNumber(slots[0], 4);
    const VariablePointer taken = slots.take(slots[0], passable);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->toDouble(), 4);
    EXPECT_EQ(taken.use_count(), 1);
    EXPECT_FALSE(slots[0].value);

    CallSlots::bindNumber(slots[0], 5);
    const VariablePointer read = slots.value(slots[0], passable);
    EXPECT_EQ(slots.take(slots[0], passable), read);
    EXPECT_EQ(read->toDouble(), 5);
}

} // namespace
} // namespace ValuesTesting
