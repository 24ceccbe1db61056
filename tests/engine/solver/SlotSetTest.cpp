#include "engine/solver/SlotSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudoku {
namespace {

template <typename Set>
std::vector<int> Order(const Set& s) {
    std::vector<int> out;
    s.ForEach([&](int v) { out.push_back(v); });
    return out;
}

std::vector<int> Keys(const DigitMap& m) {
    std::vector<int> out;
    m.ForEach([&](int k, int) { out.push_back(k); });
    return out;
}

// One step of a set script: '+' inserts, '-' removes, 'c' clears.
struct Op {
    char kind;
    int value;
};

struct SetCase {
    const char* name;
    std::vector<Op> ops;
    std::vector<int> expected;
};

TEST(SlotSetTest, EnumeratesBySlotWithLastFreedSlotReusedFirst) {
    const std::vector<SetCase> cases = {
        {"ascending insertions enumerate ascending", {{'+', 3}, {'+', 1}, {'+', 2}}, {3, 1, 2}},
        {"removals keep the order of the rest", {{'+', 1}, {'+', 2}, {'+', 3}, {'+', 4}, {'-', 2}}, {1, 3, 4}},
        {"3 then 5 removed and re-added swap places",
         {{'+', 1}, {'+', 2}, {'+', 3}, {'+', 4}, {'+', 5}, {'+', 6}, {'-', 3}, {'-', 5}, {'+', 3}, {'+', 5}},
         {1, 2, 5, 4, 3, 6}},
        {"a new element takes the last freed slot",
         {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 1}, {'-', 3}, {'+', 9}}, {2, 9}},
        {"freed slots are used before new ones",
         {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 2}, {'+', 8}, {'+', 7}}, {1, 8, 3, 7}},
        {"a set emptied by removals starts afresh",
         {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 1}, {'-', 2}, {'-', 3}, {'+', 4}, {'+', 5}, {'+', 6}}, {4, 5, 6}},
        {"clearing releases every slot", {{'+', 5}, {'+', 6}, {'-', 5}, {'c', 0}, {'+', 2}, {'+', 1}}, {2, 1}},
        {"inserting a present element changes nothing", {{'+', 1}, {'+', 2}, {'+', 1}}, {1, 2}},
        {"removing an absent element changes nothing", {{'+', 1}, {'+', 2}, {'-', 7}, {'+', 3}}, {1, 2, 3}},
    };
    for (const SetCase& tc : cases) {
        DigitSet s;
        for (const Op& op : tc.ops) {
            if (op.kind == '+') s.Add(op.value);
            else if (op.kind == '-') s.Remove(op.value);
            else s.Clear();
        }
        EXPECT_EQ(Order(s), tc.expected) << tc.name;
        EXPECT_EQ(s.Count(), static_cast<int>(tc.expected.size())) << tc.name;
    }
}

TEST(SlotSetTest, RemoveAndAddBackLeavesTheSlotsOneByOneOperationsLeave) {
    struct Case {
        const char* name;
        std::vector<Op> before;  // builds the set, with freed slots waiting
        std::vector<int> moved;  // removed and added back, in this order
    };
    const std::vector<Case> cases = {
        {"one element stays where it was", {{'+', 10}, {'+', 11}, {'+', 12}}, {11}},
        {"two swap slots", {{'+', 10}, {'+', 11}, {'+', 12}, {'+', 13}}, {10, 12}},
        {"three reverse, the middle stays", {{'+', 10}, {'+', 11}, {'+', 12}, {'+', 13}, {'+', 14}}, {14, 10, 12}},
        {"four reverse, given order not slot order", {{'+', 10}, {'+', 11}, {'+', 12}, {'+', 13}, {'+', 14}}, {13, 10, 14, 11}},
        {"freed slots waiting are kept for later insertions",
         {{'+', 10}, {'+', 11}, {'+', 12}, {'+', 13}, {'+', 14}, {'-', 11}, {'-', 13}}, {14, 10}},
        {"all but one", {{'+', 10}, {'+', 11}, {'+', 12}, {'-', 10}, {'+', 15}}, {12, 15}},
        {"every element: the set starts afresh in the given order",
         {{'+', 10}, {'+', 11}, {'+', 12}, {'+', 13}, {'-', 11}}, {13, 10, 12}},
        {"the only element", {{'+', 10}, {'+', 11}, {'-', 10}}, {11}},
        {"nothing moved", {{'+', 10}, {'+', 11}}, {}},
    };
    for (const Case& tc : cases) {
        UnitCellSet fast, slow;
        for (UnitCellSet* s : {&fast, &slow})
            for (const Op& op : tc.before) {
                if (op.kind == '+') s->Add(op.value);
                else s->Remove(op.value);
            }
        fast.RemoveAndAddBack(tc.moved.data(), static_cast<int>(tc.moved.size()));
        for (int v : tc.moved) slow.Remove(v);
        for (int v : tc.moved) slow.Add(v);
        EXPECT_EQ(Order(fast), Order(slow)) << tc.name;
        // Later insertions and removals land in the same slots too.
        for (UnitCellSet* s : {&fast, &slow}) {
            s->Add(20);
            s->Add(21);
            s->Remove(tc.moved.empty() ? 10 : tc.moved.front());
            s->Add(22);
            s->Add(23);
        }
        EXPECT_EQ(Order(fast), Order(slow)) << tc.name << ", then more";
        EXPECT_EQ(fast.Count(), slow.Count()) << tc.name;
    }
}

TEST(SlotSetTest, WholeContainerOperationsFollowEnumerationOrder) {
    DigitSet a, b;
    for (int v : {1, 2, 3, 4, 5}) a.Add(v);
    for (int v : {4, 2}) b.Add(v);

    // Intersection removes 1, 3, 5 in slot order, so 5's slot is reused first.
    DigitSet inter;
    inter.CopyFrom(a);
    inter.IntersectWith(b);
    EXPECT_EQ(Order(inter), (std::vector<int>{2, 4}));
    inter.Add(7);
    inter.Add(8);
    EXPECT_EQ(Order(inter), (std::vector<int>{2, 8, 4, 7})) << "7 in 5's slot, 8 in 3's slot";

    // Removing b's elements goes in b's order (4 then 2), so 2's slot is reused first.
    DigitSet except;
    except.CopyFrom(a);
    except.ExceptWith(b);
    EXPECT_EQ(Order(except), (std::vector<int>{1, 3, 5}));
    except.Add(9);
    EXPECT_EQ(Order(except), (std::vector<int>{1, 9, 3, 5}));

    // Union inserts b's elements in b's order into freed slots, last freed first.
    DigitSet u;
    for (int v : {1, 2, 3}) u.Add(v);
    u.Remove(1);
    u.Remove(2);
    DigitSet other;
    for (int v : {6, 5}) other.Add(v);
    u.UnionWith(other);
    EXPECT_EQ(Order(u), (std::vector<int>{5, 6, 3}));
}

TEST(SlotSetTest, FirstOfAnEmptySetIsAnError) {
    DigitSet s;
    try {
        s.First();
        FAIL() << "no error";
    } catch (const SolverError& e) {
        EXPECT_EQ(std::string(e.what()), "HashSet<int> Error");
    }
    s.Add(4);
    s.Add(2);
    EXPECT_EQ(s.First(), 4);
}

TEST(SlotSetTest, CellSetsHoldEveryCellOfTheLargestBoard) {
    CellSet s;
    for (int k = 255; k >= 0; --k) s.Add(k);
    EXPECT_EQ(s.Count(), 256);
    EXPECT_EQ(s.First(), 255);
    s.Remove(100);
    s.Add(100);
    EXPECT_EQ(Order(s)[155], 100);
    EXPECT_THROW(s.Add(256), SolverError);
}

TEST(SlotMapTest, EmptiedByRemovalsItReusesFreedSlotsLastFreedFirst) {
    DigitMap m;
    m.Add(1, 10);
    m.Add(2, 20);
    m.Add(3, 30);
    m.Remove(1);
    m.Remove(2);
    m.Remove(3);
    EXPECT_TRUE(m.Empty());
    m.Add(7, 70);
    m.Add(8, 80);
    m.Add(9, 90);
    EXPECT_EQ(Keys(m), (std::vector<int>{9, 8, 7}));
    int key = 0, value = 0;
    ASSERT_TRUE(m.First(key, value));
    EXPECT_EQ(key, 9);
    EXPECT_EQ(value, 90);
    m.Clear();
    m.Add(5, 1);
    m.Add(4, 2);
    EXPECT_EQ(Keys(m), (std::vector<int>{5, 4}));
    m.Set(5, 3);
    EXPECT_EQ(m.Get(5), 3);
    EXPECT_EQ(Keys(m), (std::vector<int>{5, 4})) << "a changed value keeps its slot";
    EXPECT_THROW(m.Add(4, 9), SolverError);
    EXPECT_THROW(m.Get(6), SolverError);
}

TEST(SlotMapTest, HiddenSingleTieBreakFollowsTheFreedSlot) {
    // Cell A {1, 2} then cell B {1, 3}: 1 leaves the map, 3 takes its slot and comes first.
    DigitMap m;
    DigitSet excluded;
    auto see = [&](int digit, int cell) {
        if (excluded.Contains(digit)) return;
        if (m.ContainsKey(digit)) {
            excluded.Add(digit);
            m.Remove(digit);
        } else {
            m.Add(digit, cell);
        }
    };
    see(1, 100), see(2, 100), see(1, 200), see(3, 200);
    int digit = 0, cell = 0;
    ASSERT_TRUE(m.First(digit, cell));
    EXPECT_EQ(digit, 3);
    EXPECT_EQ(cell, 200);
}

}  // namespace
}  // namespace sudoku
