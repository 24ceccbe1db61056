/*
 * Exercises a message centre that holds callbacks by message id and calls them in list order on a
 * broadcast whose arguments match their signature. The tests add delegates to the fixture's own
 * centre, broadcast, and read the result from the shared calls list or from local counters. An id
 * can hold zero-argument callbacks next to callbacks of one typed signature, and the two kinds are
 * reached by separate broadcasts. Finding a callback again, to avoid a duplicate or to remove it,
 * rests on delegate equality, which the last test pins down on its own.
 */
#include "common/MessageCentre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sudoku {
namespace {

using Zero = runtime::Delegate<void()>;
using One = runtime::Delegate<void(int)>;
using Three = runtime::Delegate<void(int, int, float)>;

// A fresh centre per test: the garden's instance lives for the whole process.
struct MessageCentreTest : ::testing::Test {
    GardenMessageCentre centre;
    std::vector<std::string> calls;

    struct Listener {
        // Points at the fixture's list, so several listeners write to one record and their
        // relative order can be checked.
        std::vector<std::string>* calls;
        std::string name;
        void OnEvent() { calls->push_back(name); }
        void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    };
};

TEST_F(MessageCentreTest, SameCallbackIsHeldOnceAndReAddingMovesItToTheEnd) {
    Listener a{&calls, "A"}, b{&calls, "B"};
    const auto callA = Zero::bind(&a, &Listener::OnEvent);
    centre.AddListener(MessageId::CloseGarden, callA);
    centre.AddListener(MessageId::CloseGarden, callA);
    centre.Broadcast(MessageId::CloseGarden);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    calls.clear();
    centre.AddListener(MessageId::CloseGarden, Zero::bind(&b, &Listener::OnEvent));
    // This delegate is newly bound yet equal to callA, so it counts as the same callback. The list
    // goes from A, to A B, to B A, instead of growing to three entries.
    centre.AddListener(MessageId::CloseGarden, Zero::bind(&a, &Listener::OnEvent));
    centre.Broadcast(MessageId::CloseGarden);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
}

TEST_F(MessageCentreTest, BroadcastWithoutListenersOrOfAnotherSignatureDoesNothing) {
    centre.Broadcast(MessageId::EnterGarden);
    centre.Broadcast(MessageId::OnSunshineChange, 5);
    Listener a{&calls, "A"};
    centre.AddListener(MessageId::OnSunshineChange, One::bind(&a, &Listener::OnValue));
    // The argument type picks the signature exactly: 1.5f is not converted to 1 for the int
    // listener, and the call passes silently instead of failing.
    centre.Broadcast(MessageId::OnSunshineChange, 1.5f);  // float is not the int signature
    centre.Broadcast(MessageId::OnSunshineChange);         // zero-argument list is empty
    EXPECT_TRUE(calls.empty());
    centre.Broadcast(MessageId::OnSunshineChange, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:7"}));
}

TEST_F(MessageCentreTest, ASignatureChangeReplacesTheSlot) {
    int three = 0, one = 0;
    centre.AddListener(MessageId::DownloadProgress, Three([&](int, int, float) { ++three; }));
    // An id holds one typed signature at a time, so adding the int callback drops the
    // three-argument one. The broadcast with 1, 2, 0.5f then finds nobody, while the one with 3
    // arrives.
    centre.AddListener(MessageId::DownloadProgress, One([&](int) { ++one; }));
    centre.Broadcast(MessageId::DownloadProgress, 1, 2, 0.5f);
    EXPECT_EQ(three, 0);
    centre.Broadcast(MessageId::DownloadProgress, 3);
    EXPECT_EQ(one, 1);
}

TEST_F(MessageCentreTest, ZeroArgumentCallbacksStayBesideTypedOnes) {
    int zero = 0, typed = 0;
    centre.AddListener(MessageId::OnUnlockItem, One([&](int) { ++typed; }));
    // Unlike a second typed signature, a zero-argument callback does not push out the int one.
    // Each broadcast below raises just its own counter.
    centre.AddListener(MessageId::OnUnlockItem, Zero([&] { ++zero; }));
    centre.Broadcast(MessageId::OnUnlockItem);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(typed, 0);
    centre.Broadcast(MessageId::OnUnlockItem, 4);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(typed, 1);
}

TEST_F(MessageCentreTest, ChangesDuringABroadcastOnlyAffectLaterBroadcasts) {
    int selfRemoving = 0, added = 0;
    Zero addedLater([&] { ++added; });
    // Declared before it is assigned so that the lambda can capture it by reference and pass it to
    // RemoveListener. By the time the broadcast runs it holds the finished delegate.
    Zero self;
    self = Zero([&] {
        ++selfRemoving;
        centre.RemoveListener(MessageId::SwitchShelf, self);
        centre.AddListener(MessageId::SwitchShelf, addedLater);
    });
    centre.AddListener(MessageId::SwitchShelf, self);
    // The first broadcast works from the callbacks present when it began: self runs and removes
    // itself, and addedLater has to wait. The second finds addedLater alone, which leaves both
    // counters at 1.
    centre.Broadcast(MessageId::SwitchShelf);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 0);
    centre.Broadcast(MessageId::SwitchShelf);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(MessageCentreTest, RemovingUnknownCallbacksAndClearingWork) {
    Listener a{&calls, "A"};
    centre.RemoveListener(MessageId::OnClickHint, Zero::bind(&a, &Listener::OnEvent));  // no slot
    centre.AddListener(MessageId::OnClickHint, Zero::bind(&a, &Listener::OnEvent));
    Listener b{&calls, "B"};
    centre.RemoveListener(MessageId::OnClickHint, Zero::bind(&b, &Listener::OnEvent));  // never added
    centre.Broadcast(MessageId::OnClickHint);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));

    centre.ClearListeners(MessageId::OnClickHint);
    centre.Broadcast(MessageId::OnClickHint);
    EXPECT_EQ(calls.size(), 1u);
    // Clearing empties the id without closing it, so a listener added afterwards is called as
    // usual. The calls list still holds the earlier A, hence A, B.
    centre.AddListener(MessageId::OnClickHint, Zero::bind(&b, &Listener::OnEvent));
    centre.Broadcast(MessageId::OnClickHint);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(MessageCentreTest, AnIdOutsideTheSlotsIsACallerError) {
    // Max marks the end of the ids and is not one itself. Using it throws, in contrast to a valid
    // id without listeners, which is quietly ignored.
    EXPECT_THROW(centre.Broadcast(MessageId::Max), std::out_of_range);
    EXPECT_THROW(centre.AddListener(MessageId::Max, Zero([] {})), std::out_of_range);
}

TEST_F(MessageCentreTest, AFailingCallbackEndsTheBroadcast) {
    int after = 0;
    // The exception is not caught by the centre. It reaches whoever called Broadcast, and the
    // listeners further down the list are skipped.
    centre.AddListener(MessageId::OnGardenFinish, Zero([] { throw std::runtime_error("boom"); }));
    centre.AddListener(MessageId::OnGardenFinish, Zero([&] { ++after; }));
    EXPECT_THROW(centre.Broadcast(MessageId::OnGardenFinish), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(DelegateIdentity, SameFunctionOnSameObjectIsTheSameCallback) {
    struct T {
        void f() {}
        void g() {}
    } x, y;
    using D = runtime::Delegate<void()>;
    EXPECT_EQ(D::bind(&x, &T::f), D::bind(&x, &T::f));
    EXPECT_NE(D::bind(&x, &T::f), D::bind(&x, &T::g));
    EXPECT_NE(D::bind(&x, &T::f), D::bind(&y, &T::f));
    // An owned delegate is identified by its owner and the function it was made from, not by
    // captured values: 1 and 2 on the same owner compare equal, while the same capture on another
    // owner does not.
    auto makeOwned = [](const void* owner, int captured) {
        return D::owned(owner, [captured] { (void)captured; });
    };
    EXPECT_EQ(makeOwned(&x, 1), makeOwned(&x, 2));
    EXPECT_NE(makeOwned(&x, 1), makeOwned(&y, 1));
    // Without an object or owner, a delegate equals only its copies. Two lambdas with the same
    // empty body differ, so code that wants to remove such a listener later must keep the delegate
    // it added.
    D plain([] {});
    D copy = plain;
    EXPECT_EQ(plain, copy);
    EXPECT_NE(plain, D([] {}));
}

}  // namespace
}  // namespace sudoku
