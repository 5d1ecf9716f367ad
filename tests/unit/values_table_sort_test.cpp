// The table sort gives, for every kind of table, the order of its exchange
// sort: n(n - 1) / 2 ifOver comparisons of neighbours, equal values kept in
// their order. Tables of plain numbers or of plain words take a faster road
// that must end in exactly the same place.

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "values_fixture.h"

namespace ValuesTesting {
namespace {

using TableSortTest = ValuesTest;

// The exchange sort itself, written out from its definition.
std::vector<VariablePointer> exchangeSorted(std::vector<VariablePointer> values)
{
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        for (std::size_t j = i + 1; j-- > 0;) {
            const auto greater = values[j]->ifOver(values[j + 1], {});
            if (greater && greater->toBool()) {
                std::swap(values[j], values[j + 1]);
            }
        }
    }
    return values;
}

void expectSortedLikeTheExchangeSort(const std::shared_ptr<Variables::HashTableVariable>& table)
{
    std::vector<VariablePointer> values;
    for (const auto& entry : table->toVector()) {
        values.push_back(entry.second);
    }
    const auto expected = exchangeSorted(values);
    const auto sorted = std::static_pointer_cast<Variables::HashTableVariable>(table->sort());
    const auto entries = sorted->toVector();
    const auto original = table->toVector();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        EXPECT_EQ(entries[index].first, original[index].first) << "the keys stay where they are";
        // The very objects, so equal values must also come in their old order.
        EXPECT_EQ(entries[index].second, expected[index]) << "position " << index;
    }
}

TEST_F(TableSortTest, NumbersWithTiesAndSignedZerosKeepTheExchangeOrder)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        auto values = table();
        const int size = 1 + static_cast<int>(random() % 60);
        for (int index = 0; index < size; ++index) {
            double value = static_cast<double>(static_cast<int>(random() % 11) - 5) / 2;
            if (value == 0 && random() % 2 == 0) {
                value = -0.0;
            }
            values->set(std::to_string(index), number(value), noToken);
        }
        expectSortedLikeTheExchangeSort(values);
    }
    EXPECT_EQ(errorCount(), 0);
}

// Texts that read as numbers compare as those numbers, with a number or with
// another such text on either side, so ties between "2", "2.0", "02" and the
// number 2 must keep their order too.
TEST_F(TableSortTest, NumericTextsAndNumbersMixedKeepTheExchangeOrder)
{
    const std::vector<std::string> forms = {"2", "2.0", "02", "+2", "-2", "-0", "0", ".5", "0.5", "5.", "-.5",
                                            "10", "9", "1.25", "-1.25", "100", "007", "3"};
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        auto values = table();
        const int size = 1 + static_cast<int>(random() % 50);
        const bool withNumbers = round % 2 == 1;
        for (int index = 0; index < size; ++index) {
            VariablePointer value = text(forms[random() % forms.size()]);
            if (withNumbers && random() % 3 == 0) {
                const double whole = static_cast<double>(static_cast<int>(random() % 9) - 4);
                value = number(random() % 4 == 0 ? whole / 4 : (whole == 0 ? -0.0 : whole));
            }
            values->set(std::to_string(index), value, noToken);
        }
        expectSortedLikeTheExchangeSort(values);
    }
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(TableSortTest, WordsNumericTextsNaNAndMixedKindsKeepTheExchangeOrder)
{
    const std::vector<std::vector<VariablePointer>> cases = {
        {text("pear"), text("Apple"), text("apple"), text("banana"), text("apple"), text(""), text("\xC3\xA9t\xC3\xA9")},
        {text("b"), text("10"), text("9"), text("a"), text("-1")},
        {number(3), number(std::nan("")), number(1), number(2), number(std::nan("")), number(0)},
        {number(3), text("b"), number(1), text("a"), text("2"), number(2)},
    };
    for (const auto& values : cases) {
        auto entries = table();
        for (std::size_t index = 0; index < values.size(); ++index) {
            entries->set("k" + std::to_string(index), values[index], noToken);
        }
        expectSortedLikeTheExchangeSort(entries);
    }
    EXPECT_EQ(errorCount(), 0);
}

} // namespace
} // namespace ValuesTesting
