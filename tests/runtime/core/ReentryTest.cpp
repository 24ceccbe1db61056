// Hooks that change the tree while the engine is walking it: each case must leave a sound
// tree, run exactly the hooks the order rules promise, and (under the sanitizers) touch no
// freed memory.
#include "runtime/core/Engine.h"
#include "tests/runtime/core/Recorder.h"

#include <gtest/gtest.h>

using coretest::Journal;
using runtime::Component;
using runtime::Engine;
using runtime::GameObject;

namespace {

// Runs an action from one chosen hook.
class Actor : public Component {
public:
    enum class When { Awake, OnEnable, Update, OnDisable };
    // The action gets the Actor itself, so it can reach its object without capturing a pointer to
    // it.
    Actor(When when, std::function<void(Actor&)> action) : when_(when), action_(std::move(action)) {}

protected:
    void awake() override { run(When::Awake); }
    void onEnable() override { run(When::OnEnable); }
    void update() override { run(When::Update); }
    void onDisable() override { run(When::OnDisable); }

private:
    // The action is moved into a local before it runs because it may destroy this very component,
    // and a closure stored in the member would then die while executing. For the same reason
    // nothing here touches a member after the call.
    void run(When w) {
        if (w != when_ || !action_) return;
        auto a = std::move(action_);  // once
        action_ = nullptr;
        a(*this);
    }
    When when_;
    std::function<void(Actor&)> action_;
};

// The journal is declared before the engine and so is destroyed after it. Recorders keep a pointer
// to it, and hooks that run while the engine is torn down still have a live vector to write to.
struct Reentry : ::testing::Test {
    Journal j;
    Engine engine;
};

TEST_F(Reentry, DestroyingItsOwnObjectFromEachHook) {
    for (Actor::When when : {Actor::When::Awake, Actor::When::OnEnable, Actor::When::Update}) {
        SCOPED_TRACE(static_cast<int>(when));
        j.clear();
        GameObject* o = engine.scene().createObject("self");
        // The raw pointer may dangle as soon as addComponent returns, because the awake and
        // onEnable actions run inside that call. From there on only the handle is asked.
        runtime::Handle<GameObject> h = o;
        o->addComponent<Actor>(when, [](Actor& a) { a.gameObject()->destroyImmediate(); });
        EXPECT_EQ(static_cast<bool>(h), when == Actor::When::Update);  // gone at once when woken
        if (h) h->addComponent<coretest::Recorder>(j, "after");
        // The first step lets the Update case destroy its object, and the second shows that no
        // later frame still reaches it.
        engine.step(0.016);
        engine.step(0.016);
        EXPECT_FALSE(h);
        EXPECT_EQ(engine.scene().rootCount(), 0u);
        if (when == Actor::When::Update)
            EXPECT_EQ(j, (Journal{"after.awake", "after.onEnable", "after.onDisable", "after.onDestroy"}));  // gone before its turn
        else
            EXPECT_EQ(j, Journal{});
    }
}

// Components added under an inactive object get no hooks yet, so setActive(true) starts them all
// in one walk. The Actor was added first and acts once, so it stops the first walk before the
// Recorder's turn and lets the second run through.
TEST_F(Reentry, DeactivatingWhileBeingActivated) {
    GameObject* parent = engine.scene().createObject("p");
    parent->setActive(false);
    parent->addComponent<Actor>(Actor::When::OnEnable, [](Actor& a) { a.gameObject()->setActive(false); });
    parent->addComponent<coretest::Recorder>(j, "second");
    parent->createChild("c")->addComponent<coretest::Recorder>(j, "child");
    parent->setActive(true);
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_FALSE(parent->activeInHierarchy());
    EXPECT_FALSE(parent->find("c")->activeInHierarchy());
    EXPECT_EQ(j, Journal{});  // the walk ended where the flip happened
    parent->setActive(true);
    EXPECT_EQ(j, (Journal{"second.awake", "second.onEnable", "child.awake", "child.onEnable"}));
}

TEST_F(Reentry, DestroyingASiblingDuringActivationAndDisable) {
    GameObject* parent = engine.scene().createObject("p");
    parent->setActive(false);
    GameObject* a = parent->createChild("a");
    GameObject* b = parent->createChild("b");
    b->addComponent<coretest::Recorder>(j, "b");
    // The Recorder on b never woke, so its destruction writes neither onDisable nor onDestroy.
    a->addComponent<Actor>(Actor::When::OnEnable, [b](Actor&) { b->destroyImmediate(); });
    parent->createChild("c")->addComponent<coretest::Recorder>(j, "c");
    parent->setActive(true);
    EXPECT_EQ(j, (Journal{"c.awake", "c.onEnable"}));  // b went before it woke; c still reached
    std::vector<std::string> left;
    for (std::size_t i = 0; i < parent->childCount(); ++i) left.push_back(parent->child(i)->name());
    EXPECT_EQ(left, (std::vector<std::string>{"a", "c"}));

    j.clear();
    a->addComponent<Actor>(Actor::When::OnDisable, [parent](Actor&) { parent->find("c")->destroyImmediate(); });
    parent->setActive(false);
    // Destroying c from a's hook disables it first. The outer walk must not disable it again, so
    // each line appears once.
    EXPECT_EQ(j, (Journal{"c.onDisable", "c.onDestroy"}));
    EXPECT_EQ(parent->childCount(), 1u);
}

TEST_F(Reentry, MakingAndMovingObjectsFromHooks) {
    GameObject* list = engine.scene().createObject("list");
    GameObject* spare = engine.scene().createObject("spare");
    spare->setActive(false);
    list->addComponent<Actor>(Actor::When::Update, [&](Actor& self) {
        // Fifty additions change the child list while the frame is running, and one row then moves
        // under an inactive parent, which costs it one onDisable.
        for (int i = 0; i < 50; ++i) list->createChild("row")->addComponent<coretest::Recorder>(j, "row");
        self.gameObject()->find("row")->setParent(spare);
    });
    j.clear();
    engine.step(0.016);
    EXPECT_EQ(list->childCount(), 49u);
    EXPECT_EQ(spare->childCount(), 1u);
    EXPECT_EQ(std::count(j.begin(), j.end(), "row.onDisable"), 1);
    engine.step(0.016);
    // The journal is not cleared between the steps, so 49 also means that no row updated in the
    // frame that created it.
    EXPECT_EQ(std::count(j.begin(), j.end(), "row.update"), 49);
}

TEST_F(Reentry, SteppingFromInsideAFrameIsRefused) {
    int updates = 0;
    GameObject* o = engine.scene().createObject("o");
    // The Actor comes before the Recorder, so a nested frame that did run would update the
    // Recorder once inside and once outside, giving 2.
    o->addComponent<Actor>(Actor::When::Update, [&](Actor&) { engine.step(0.016); });
    o->addComponent<coretest::Recorder>(j, "r")->onUpdate = [&](coretest::Recorder&) { ++updates; };
    engine.step(0.016);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(engine.time().frameCount(), 1);
}

}  // namespace
