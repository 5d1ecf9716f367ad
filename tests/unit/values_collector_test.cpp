// The cycle collector of a run's tables, references and constants: what it
// frees during the run, what it keeps, and that it never frees a value that a
// holder outside the containers still reaches.

#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "values_fixture.h"

namespace ValuesTesting {
namespace {

using CollectorTest = ValuesTest;
using Variables::ContainerRegistry;

TEST_F(CollectorTest, TablesHoldingThemselvesAreFreedWhileTheLoopRuns)
{
    constexpr int iterations = 200000;
    ContainerRegistry& registry = passable->getContainerRegistry();
    std::weak_ptr<Variables::Variable> first;
    std::size_t mostRegistered = 0;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        const auto t = table();
        t->set("0", reference(t), noToken);
        if (iteration == 0) {
            first = t;
        }
        mostRegistered = std::max(mostRegistered, registry.size());
    }
    EXPECT_TRUE(first.expired());
    EXPECT_LE(mostRegistered, ContainerRegistry::collectionFloor + 2);
    registry.collect();
    EXPECT_EQ(registry.size(), 0u) << "the last ones, too, once collected";
}

// Values never pass between runs, but where one is held by a container of
// another run, that holder counts as one from outside, in both directions.
TEST_F(CollectorTest, AHolderFromAnotherRunKeepsTheValue)
{
    const auto otherRun = std::make_shared<Passable>();
    const auto theirs = std::make_shared<Variables::HashTableVariable>(otherRun);
    std::weak_ptr<Variables::Variable> ours;
    {
        const auto t = table();
        t->set("0", reference(t), noToken);
        t->set("1", theirs, noToken);
        theirs->set("0", t, noToken);
        ours = t;
    }
    passable->getContainerRegistry().collect();
    otherRun->getContainerRegistry().collect();
    ASSERT_FALSE(ours.expired());
    EXPECT_EQ(ours.lock()->count(noToken)->toDouble(), 2);
    EXPECT_EQ(theirs->count(noToken)->toDouble(), 1);

    theirs->unset("0", noToken);
    otherRun->getContainerRegistry().collect();
    EXPECT_FALSE(ours.expired()) << "a collection of the other run never frees a value of this one";
    passable->getContainerRegistry().collect();
    EXPECT_TRUE(ours.expired());
    EXPECT_EQ(theirs.use_count(), 1);
}

// A random graph of tables, references and constants, some of them held from
// outside, and the values the collector must keep: what the outside holders
// reach. The graph mirrors every edge it makes, so that what survives and what
// each survivor holds can be checked against it.
class RandomGraph {
public:
    RandomGraph(std::shared_ptr<Passable> passable, unsigned seed, int size) : passable(std::move(passable)), random(seed)
    {
        for (int index = 0; index < size; ++index) {
            add();
        }
        for (int link = 0; link < size * 2; ++link) {
            connect(pick(), pick());
        }
        for (int index = 0; index < size; ++index) {
            if (chance(5)) {
                outside.push_back(index);
                holders.push_back(nodes[index]);
            }
        }
        for (const auto& node : nodes) {
            observers.push_back(node);
        }
        nodes.clear();
    }

    std::vector<bool> reachable() const
    {
        std::vector<bool> reached(observers.size(), false);
        std::vector<int> pending = outside;
        while (!pending.empty()) {
            const int index = pending.back();
            pending.pop_back();
            if (reached[index]) {
                continue;
            }
            reached[index] = true;
            for (const auto& [key, target] : edges[index]) {
                pending.push_back(target);
            }
        }
        return reached;
    }

    // Whether a survivor holds exactly what the graph gave it.
    bool holdsWhatItWasGiven(int index) const
    {
        const VariablePointer node = observers[index].lock();
        const auto& given = edges[index];
        if (kinds[index] == Kind::Table) {
            auto& table = static_cast<Variables::HashTableVariable&>(*node);
            std::size_t numbers = 0;
            for (const auto& [key, element] : table.toVector()) {
                const auto found = given.find(key);
                if (found == given.end()) {
                    numbers += element && element->isNumber() ? 1 : 0;
                } else if (element != observers[found->second].lock()) {
                    return false;
                }
            }
            return numbers + given.size() == table.toVector().size();
        }
        const VariablePointer& held = kinds[index] == Kind::Reference
                                          ? static_cast<Variables::RefVariable&>(*node).getTarget()
                                          : static_cast<Variables::ConstantVariable&>(*node).getWrapped();
        const auto found = given.find("");
        return found == given.end() ? held->isNumber() : held == observers[found->second].lock();
    }

    std::vector<std::weak_ptr<Variables::Variable>> observers;
    std::vector<VariablePointer> holders;

private:
    enum class Kind { Table, Reference, Constant };

    bool chance(int inTen) { return std::uniform_int_distribution<int>(0, 9)(random) < inTen; }
    int pick() { return std::uniform_int_distribution<int>(0, static_cast<int>(nodes.size()) - 1)(random); }

    VariablePointer number(double value) const { return std::make_shared<Variables::DoubleVariable>(passable, value); }

    void add()
    {
        const int index = static_cast<int>(nodes.size());
        edges.emplace_back();
        // References and constants start at an earlier node or at a number;
        // a constant keeps what it wraps, a reference may be re-pointed later.
        const bool atNode = index > 0 && chance(8);
        const int target = atNode ? pick() : -1;
        const VariablePointer start = atNode ? nodes[target] : number(index);
        if (index == 0 || chance(5)) {
            kinds.push_back(Kind::Table);
            nodes.push_back(std::make_shared<Variables::HashTableVariable>(passable));
            return;
        }
        if (atNode) {
            edges[index][""] = target;
        }
        kinds.push_back(chance(6) ? Kind::Reference : Kind::Constant);
        if (kinds.back() == Kind::Reference) {
            nodes.push_back(std::make_shared<Variables::RefVariable>(passable, start));
        } else {
            nodes.push_back(std::make_shared<Variables::ConstantVariable>(passable, start));
        }
    }

    void connect(int from, int to)
    {
        if (kinds[from] == Kind::Table) {
            // Few keys, so that some entries are replaced; now and then a number.
            const std::string key = std::to_string(std::uniform_int_distribution<int>(0, 3)(random));
            if (chance(1)) {
                nodes[from]->set(key, number(1), nullptr);
                edges[from].erase(key);
                return;
            }
            nodes[from]->set(key, nodes[to], nullptr);
            edges[from][key] = to;
        } else if (kinds[from] == Kind::Reference) {
            nodes[from]->setValue(nodes[to]);
            edges[from][""] = to;
        }
    }

    std::shared_ptr<Passable> passable;
    std::mt19937 random;
    std::vector<VariablePointer> nodes;
    std::vector<Kind> kinds;
    std::vector<int> outside;
    // Per node: key (the empty text for a reference's target or a constant's
    // wrapped value) to the index of the node held there.
    std::vector<std::map<std::string, int>> edges;
};

TEST_F(CollectorTest, RandomGraphsKeepExactlyWhatOutsideHoldersReach)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        RandomGraph graph(passable, seed, 40);
        const std::vector<bool> reached = graph.reachable();
        passable->getContainerRegistry().collect();
        for (std::size_t index = 0; index < reached.size(); ++index) {
            ASSERT_EQ(!graph.observers[index].expired(), reached[index]) << "seed " << seed << ", node " << index;
            if (reached[index]) {
                ASSERT_TRUE(graph.holdsWhatItWasGiven(static_cast<int>(index))) << "seed " << seed << ", node " << index;
            }
        }
        // What survives one collection survives the next, while it is held.
        passable->getContainerRegistry().collect();
        for (std::size_t index = 0; index < reached.size(); ++index) {
            ASSERT_EQ(!graph.observers[index].expired(), reached[index]) << "seed " << seed << ", node " << index;
        }
        graph.holders.clear();
        passable->getContainerRegistry().collect();
        for (const auto& observer : graph.observers) {
            ASSERT_TRUE(observer.expired()) << "seed " << seed;
        }
    }
    EXPECT_EQ(passable->getContainerRegistry().size(), 0u);
    EXPECT_EQ(errorCount(), 0);
}

} // namespace
} // namespace ValuesTesting
