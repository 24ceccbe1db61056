/*
 * Checks the order in which the slot containers enumerate, since code that takes the first element
 * depends on it. An element goes into the slot freed last, or into a new slot at the end when none
 * is free, and enumeration runs from slot to slot whatever the values are. The tests pin this with
 * short scripts, then compare the faster routes, the combined remove-and-add and the digit sets
 * with their bit mask, with plain slot by slot work. A set emptied by removals forgets its freed
 * slots, while a map keeps them.
 */
#include "engine/solver/SlotSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace sudoku {
namespace {

// Collects the elements as ForEach meets them. Nothing is sorted, because the order itself is what
// the tests compare.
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

// In the swap case 3 frees its slot first and 5 second. The 3 added back takes the slot of 5, the
// one freed last, and 5 gets the slot of 3, which turns 1 2 3 4 5 6 into 1 2 5 4 3 6.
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

// RemoveAndAddBack must match removing all the moved elements and then adding them in the same
// order. Each element has to be present and listed once. For {14, 10} the slot of 10 is freed
// last, so 14 goes there and 10 goes to the old slot of 14.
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
            // Equal order so far does not prove equal freed slots, as those are not visible in an
            // enumeration. The new elements bring them out: with 11 and 13 gone beforehand, 20
            // must land in the slot of 13 and 21 in that of 11.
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
    // 2 left after 1, so 6 takes the slot of 2 and 5 the slot of 1, ahead of the 3 that stayed.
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
    // The first element is the one in the lowest slot, here the 4 added first, and not the
    // smallest value.
    EXPECT_EQ(s.First(), 4);
}

TEST(SlotSetTest, CellSetsHoldEveryCellOfTheLargestBoard) {
    CellSet s;
    // Descending insertion puts value v into slot 255 - v, so 100 sits at position 155. Removed
    // and added back at once, it finds its own slot again.
    for (int k = 255; k >= 0; --k) s.Add(k);
    EXPECT_EQ(s.Count(), 256);
    EXPECT_EQ(s.First(), 255);
    s.Remove(100);
    s.Add(100);
    EXPECT_EQ(Order(s)[155], 100);
    // Indices on a 16x16 board end at 255, so 256 is refused with an error.
    EXPECT_THROW(s.Add(256), SolverError);
}

// Digit sets enumerate by their bit mask while their slots are in ascending order; a set
// of a wider value range always goes slot by slot. Random scripts of every operation must
// leave both in the same order, whatever mix of fills, removals and reuses they make.
TEST(SlotSetTest, DigitSetsEnumerateInSlotOrderAfterAnyScript) {
    using SlotOrderSet = SlotSet<40, 17>;
    std::mt19937 rng(4242);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // The ASSERT checks return from this lambda only, so the loop below has to ask for a fatal
    // failure itself. The call to pick draws from the same generator as the scripts, so a change
    // here changes every later script.
    auto expectSame = [&pick](const DigitSet& fast, const SlotOrderSet& slow, const std::string& where) {
        ASSERT_EQ(Order(fast), Order(slow)) << where;
        int a[17], b[17];
        const int na = fast.ToArray(a), nb = slow.ToArray(b);
        ASSERT_EQ(std::vector<int>(a, a + na), std::vector<int>(b, b + nb)) << where;
        ASSERT_EQ(fast.Count(), slow.Count()) << where;
        if (!slow.Empty()) {
            ASSERT_EQ(fast.First(), slow.First()) << where;
        }
        // Any stops at the first element its test accepts, in enumeration order.
        const int wanted = pick(17);
        int seenFast = -1, seenSlow = -1;
        // The test notes the element it accepts. If Any ran on after a match, a later element
        // would overwrite the note; with no match it stays -1.
        fast.Any([&](int v) { return v >= wanted && (seenFast = v, true); });
        slow.Any([&](int v) { return v >= wanted && (seenSlow = v, true); });
        ASSERT_EQ(seenFast, seenSlow) << where;
    };
    for (int script = 0; script < 400; ++script) {
        DigitSet fast, otherFast;
        SlotOrderSet slow, otherSlow;
        // A second pair of sets, for the whole-set operations.
        for (int v = 1; v <= 9; ++v) {
            if (pick(2) == 0) otherFast.Add(v), otherSlow.Add(v);
        }
        // Half the scripts start as the grader's candidate sets do: every digit in order.
        if (script % 2 == 0) {
            DigitSet all;
            SlotOrderSet allSlow;
            for (int v = 1; v <= 16; ++v) all.Add(v), allSlow.Add(v);
            fast.UnionWith(all);
            slow.UnionWith(allSlow);
        }
        for (int step = 0; step < 40; ++step) {
            // Scripts that begin with all 16 digits draw from 12 operations, of which 8 to 11 all
            // remove, so a third of their steps open gaps. The others draw from 9, with one that
            // removes.
            const int op = pick(script % 2 == 0 ? 12 : 9), v = 1 + pick(16);
            std::string where = "script " + std::to_string(script) + " step " + std::to_string(step) + " op " +
                                std::to_string(op) + " value " + std::to_string(v);
            switch (op) {
                case 0: case 1: case 2: fast.Add(v), slow.Add(v); break;
                case 3: fast.Clear(), slow.Clear(); break;
                case 4: {
                    // Distinct present elements in a shuffled order.
                    int present[17];
                    const int n = slow.ToArray(present);
                    std::shuffle(present, present + n, rng);
                    const int m = n == 0 ? 0 : 1 + pick(n);
                    fast.RemoveAndAddBack(present, m);
                    slow.RemoveAndAddBack(present, m);
                    break;
                }
                case 5: fast.UnionWith(otherFast), slow.UnionWith(otherSlow); break;
                case 6: fast.IntersectWith(otherSlow), slow.IntersectWith(otherSlow); break;
                case 7: {
                    // Only the fast set is replaced by the copy, while the slow one stays as it
                    // is. The copy must therefore carry the freed slots over too, or the next
                    // insertion would put the two sets in different orders.
                    DigitSet copy;
                    copy.CopyFrom(slow);
                    fast.CopyFrom(copy);
                    break;
                }
                default: fast.Remove(v), slow.Remove(v); break;
            }
            expectSame(fast, slow, where);
            if (op == 5) {
                fast.ExceptWith(otherFast), slow.ExceptWith(otherSlow);
                expectSame(fast, slow, where + " then removing the other's");
            }
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// The slots of 1, 2 and 3 are freed in that order and stay on the list although the map is empty.
// So 7 takes the slot of 3, 8 that of 2 and 9 that of 1, which makes the last key added the first
// one met.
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
    // Adding a key that is present is an error for a map, where a set ignores the repeated
    // element. Set is the call that changes a value.
    EXPECT_THROW(m.Add(4, 9), SolverError);
    EXPECT_THROW(m.Get(6), SolverError);
}

TEST(SlotMapTest, HiddenSingleTieBreakFollowsTheFreedSlot) {
    // Cell A {1, 2} then cell B {1, 3}: 1 leaves the map, 3 takes its slot and comes first.
    DigitMap m;
    DigitSet excluded;
    // The map keeps the digits seen in exactly one cell. A second sighting removes the digit and
    // notes it as excluded; without that note a third sighting would enter it again as if it were
    // single.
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
