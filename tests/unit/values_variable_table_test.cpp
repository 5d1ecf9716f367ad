// The variable table under many names: growth, removal and the lookups that
// places in a script keep between accesses.

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "values_fixture.h"
#include "variables/variables.h"

namespace ValuesTesting {
namespace {

using Variables::VariableManager;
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

TEST_F(VariableTableLoadTest, AKeptLookupFollowsEveryChangeOfTheTable)
{
    VariableManager variables(passable, false);
    VariableManager::Lookup lookup;
    EXPECT_FALSE(variables.get("x", lookup));
    const auto first = number(1);
    ASSERT_TRUE(variables.addVariable("x", first));
    EXPECT_EQ(variables.get("x", lookup), first) << "an absent answer must not outlive an add";
    const auto second = number(2);
    ASSERT_TRUE(variables.setVariable("x", second));
    EXPECT_EQ(variables.get("x", lookup), second);
    for (int index = 0; index < 100; ++index) {
        variables.fastAddVariable("other" + std::to_string(index), number(index));
    }
    EXPECT_EQ(variables.get("x", lookup), second) << "the entries moved when the table grew";
    ASSERT_TRUE(variables.removeVariable("x"));
    EXPECT_FALSE(variables.get("x", lookup));
    EXPECT_EQ(variables.get("other7", lookup), nullptr) << "a lookup is for its one name only";
}

TEST_F(VariableTableLoadTest, AKeptLookupNeverAnswersForAnotherTable)
{
    VariableManager::Lookup lookup;
    for (int round = 0; round < 50; ++round) {
        // Tables made and dropped in turn tend to reuse one address.
        auto variables = std::make_unique<VariableManager>(passable, false);
        if (round % 2 == 0) {
            const auto value = number(round);
            variables->fastAddVariable("n", value);
            EXPECT_EQ(variables->get("n", lookup), value) << round;
        } else {
            EXPECT_FALSE(variables->get("n", lookup)) << round;
        }
    }
}

// Tables built by the same steps share their layout, so that one kept lookup
// serves all the call scopes of a function. Tables built by random steps over
// few names (so that many share arrangements, and some names share a home
// slot) are asked in turn through one lookup per name, as the places of a
// script ask the different scopes of a recursion.
TEST_F(VariableTableLoadTest, LookupsSharedBetweenTablesAnswerForEachTable)
{
    constexpr int tableCount = 40;
    constexpr int nameCount = 12;
    std::mt19937 random(777);
    std::vector<std::unique_ptr<VariableManager>> tables;
    std::vector<std::map<std::string, VariablePointer>> expected(tableCount);
    for (int index = 0; index < tableCount; ++index) {
        tables.push_back(std::make_unique<VariableManager>(passable, false));
    }
    std::vector<VariableManager::Lookup> lookups(nameCount);
    for (int step = 0; step < 30000; ++step) {
        const std::size_t which = random() % tableCount;
        VariableManager& variables = *tables[which];
        const int nameIndex = static_cast<int>(random() % nameCount);
        const std::string name = "n" + std::to_string(nameIndex);
        switch (random() % 6) {
        case 0:
            variables.fastAddVariable(name, lookups[nameIndex], number(step));
            expected[which][name] = variables.get(name);
            break;
        case 1:
            variables.fastAddNumber(name, lookups[nameIndex], step);
            expected[which][name] = variables.get(name);
            break;
        case 2:
            if (variables.removeVariable(name)) {
                expected[which].erase(name);
            }
            break;
        case 3:
            if (random() % 50 == 0) {
                variables.releaseValues();
                expected[which].clear();
            }
            break;
        default: {
            const auto found = expected[which].find(name);
            const VariablePointer want = found == expected[which].end() ? nullptr : found->second;
            ASSERT_EQ(variables.get(name, lookups[nameIndex]), want) << "step " << step << ", " << name;
            break;
        }
        }
    }
}

// releaseValues keeps a plain number nothing else holds for the next binding
// of its entry; one still held elsewhere must never change under its holder.
TEST_F(VariableTableLoadTest, ABoundNumberNeverReusesAValueStillHeld)
{
    VariableManager variables(passable, false);
    VariableManager::Lookup lookup;
    variables.fastAddNumber("n", lookup, 1);
    const VariablePointer held = variables.get("n");
    variables.releaseValues();
    EXPECT_FALSE(variables.get("n", lookup));
    variables.fastAddNumber("n", lookup, 2);
    EXPECT_EQ(held->toDouble(), 1);
    EXPECT_NE(variables.get("n"), held);
    EXPECT_EQ(variables.get("n")->toDouble(), 2);

    // A kept number comes back as new: no name, the new value.
    variables.get("n")->setName("n");
    variables.releaseValues();
    variables.fastAddNumber("n", lookup, 3);
    EXPECT_EQ(variables.get("n")->getName(), "");
    EXPECT_EQ(variables.get("n")->toDouble(), 3);
}

// Numbers that fastAddNumber binds wait in their entries until someone asks
// for their objects. Over enough names to grow the table past the slots that
// mark them, every operation must see what binding a new number object gives:
// the same object at every later read, the right value, presence and absence.
TEST_F(VariableTableLoadTest, NumbersBoundByValueBehaveAsBoundNumbers)
{
    struct Binding {
        double number = 0;
        // The object a read gave, or the object bound; empty while never asked.
        VariablePointer object;
        bool text = false;
    };
    VariableManager variables(passable, false);
    Variables::SpareNumbers spares;
    constexpr int nameCount = 90;
    std::vector<VariableManager::Lookup> lookups(nameCount);
    std::map<int, Binding> expected;
    std::mt19937 random(4242);
    for (int step = 0; step < 40000; ++step) {
        const int index = static_cast<int>(random() % nameCount);
        const std::string name = "p" + std::to_string(index);
        VariableManager::Lookup& lookup = lookups[index];
        const auto found = expected.find(index);
        switch (random() % 9) {
        case 0:
        case 1:
            variables.fastAddNumber(name, lookup, step, random() % 2 ? &spares : nullptr);
            expected[index] = Binding{static_cast<double>(step), nullptr};
            break;
        case 2:
            // A plain result nothing else holds: bound by value, its object spared.
            variables.fastAddNumber(name, lookup, number(step), &spares);
            expected[index] = Binding{static_cast<double>(step), nullptr};
            break;
        case 3: {
            const auto value = number(step, "named");
            variables.fastAddVariable(name, lookup, value);
            expected[index] = Binding{static_cast<double>(step), value};
            break;
        }
        case 4: {
            const VariablePointer& read = variables.get(name, lookup);
            if (found == expected.end()) {
                ASSERT_FALSE(read) << "step " << step << ", " << name;
                break;
            }
            ASSERT_TRUE(read) << "step " << step << ", " << name;
            EXPECT_EQ(read->toDouble(), found->second.number) << "step " << step;
            if (found->second.object) {
                EXPECT_EQ(read, found->second.object) << "step " << step << ": a second read, another object";
            }
            found->second.object = read;
            break;
        }
        case 5: {
            using Peeked = VariableManager::Peeked;
            double peeked = -1;
            if (!variables.knows(lookup)) {
                break;
            }
            const Peeked kind = variables.peekKnown(lookup, peeked);
            if (found == expected.end()) {
                EXPECT_EQ(kind, Peeked::Nothing) << "step " << step;
            } else if (found->second.text) {
                EXPECT_EQ(kind, Peeked::Other) << "step " << step;
            } else {
                ASSERT_EQ(kind, Peeked::Number) << "step " << step;
                EXPECT_EQ(peeked, found->second.number) << "step " << step;
            }
            break;
        }
        case 6:
            EXPECT_EQ(variables.removeVariable(name), found != expected.end()) << "step " << step;
            if (found != expected.end()) {
                expected.erase(found);
            }
            break;
        case 7: {
            const auto value = text("t");
            EXPECT_EQ(variables.addVariable(name, value), found == expected.end()) << "step " << step;
            if (found == expected.end()) {
                expected[index] = Binding{value->toDouble(), value, true};
            }
            break;
        }
        default:
            if (random() % 40 == 0) {
                variables.releaseValues(&spares);
                expected.clear();
            }
            break;
        }
    }
    for (int index = 0; index < nameCount; ++index) {
        const std::string name = "p" + std::to_string(index);
        const auto found = expected.find(index);
        EXPECT_EQ(variables.get(name) != nullptr, found != expected.end()) << name;
    }
}

// A return hands a waiting number over: the table holds it no more, and a
// number whose object was read stays where it is.
TEST_F(VariableTableLoadTest, TakingAWaitingNumberLeavesTheNameAbsent)
{
    VariableManager variables(passable, false);
    VariableManager::Lookup lookup;
    variables.fastAddNumber("n", lookup, 4);
    const VariablePointer taken = variables.takeNumber(lookup);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->toDouble(), 4);
    EXPECT_EQ(taken.use_count(), 1);
    EXPECT_FALSE(variables.get("n", lookup));

    variables.fastAddNumber("n", lookup, 5);
    const VariablePointer read = variables.get("n", lookup);
    EXPECT_FALSE(variables.takeNumber(lookup));
    EXPECT_EQ(variables.get("n", lookup), read);
    EXPECT_EQ(read->toDouble(), 5);
}

} // namespace
} // namespace ValuesTesting
