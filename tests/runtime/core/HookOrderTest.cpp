/*
 * Steps an engine by hand and compares the order in which its hooks ran with a written-out list.
 * Recorder components append lines such as "a.update" to a shared Journal, and frame hooks and
 * listeners can write to the same one, so a single comparison covers order, repeats and absent
 * calls. Since awake and onEnable can run inside add(), tests drop earlier lines with take()
 * before the part they measure. Other tests check that an exception is logged without ending the
 * frame, and which engine current() returns.
 */
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "tests/runtime/core/Recorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using coretest::Journal;
using coretest::Recorder;
using runtime::Engine;
using runtime::GameObject;
using runtime::Handle;

namespace {

struct HookOrder : ::testing::Test {
    Journal journal;  // before the engine: components write to it until the engine is gone
    Engine engine;

    // Hands over the lines so far and leaves the journal empty, so each comparison sees what
    // happened since the previous take().
    Journal take() { return std::exchange(journal, {}); }
    Recorder* add(GameObject* o, const std::string& tag) { return o->addComponent<Recorder>(journal, tag); }
};

TEST_F(HookOrder, LifeOfOneComponentFromAddToDestroy) {
    GameObject* o = engine.scene().createObject("o");
    add(o, "a");
    EXPECT_EQ(take(), (Journal{"a.awake", "a.onEnable"}));
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"a.start", "a.update", "a.lateUpdate"}));
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"a.update", "a.lateUpdate"}));
    o->setActive(false);
    engine.step(0.016);
    o->setActive(true);
    EXPECT_EQ(take(), (Journal{"a.onDisable", "a.onEnable"}));  // no second awake or start
    // destroy() just notes the request. The component still gets the update and lateUpdate of the
    // next step, and goes at the end of that frame.
    o->destroy();
    EXPECT_EQ(take(), Journal{});
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"a.update", "a.lateUpdate", "a.onDisable", "a.onDestroy"}));
}

TEST_F(HookOrder, AwakeWaitsForActivationAndEnableForEnabled) {
    GameObject* parent = engine.scene().createObject("p");
    // Switched off before anything is added, because a component added to an active object wakes
    // inside add().
    parent->setActive(false);
    GameObject* child = parent->createChild("c");
    add(parent, "p");
    add(child, "c");
    Recorder* off = add(child, "off");
    off->setEnabled(false);
    EXPECT_EQ(take(), Journal{});  // nothing wakes under an inactive parent
    parent->setActive(true);
    // Parent first; a disabled component wakes but is not enabled.
    EXPECT_EQ(take(), (Journal{"p.awake", "p.onEnable", "c.awake", "c.onEnable", "off.awake"}));
    // Each start runs just before that component's own first update, so c.start follows p.update,
    // while lateUpdate begins after the whole update phase. The disabled component gets none of
    // these hooks.
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"p.start", "p.update", "c.start", "c.update", "p.lateUpdate", "c.lateUpdate"}));
    off->setEnabled(true);
    parent->setActive(false);
    EXPECT_EQ(take(), (Journal{"off.onEnable", "p.onDisable", "c.onDisable", "off.onDisable"}));
}

TEST_F(HookOrder, ObjectMadeDuringUpdateStartsNextFrame) {
    GameObject* host = engine.scene().createObject("host");
    Recorder* spawner = add(host, "s");
    // Leaves the update and lateUpdate lines of the spawner out of the journal; its start is still
    // written.
    spawner->recordFrames = false;
    spawner->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;  // once
        journal.push_back("spawn");
        add(engine.scene().createObject("new"), "n");
    };
    take();
    engine.step(0.016);
    // Awake and enable at once; no start, update or late update in the frame it was made.
    EXPECT_EQ(take(), (Journal{"s.start", "spawn", "n.awake", "n.onEnable"}));
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"n.start", "n.update", "n.lateUpdate"}));
}

TEST_F(HookOrder, DestroyDuringFrameWaitsForFrameEndImmediateDoesNot) {
    struct Case {
        bool immediate;
        Journal frame;
    };
    // b comes after a in the update order. Destroyed at once from a's update, it loses its own
    // update in that frame and goes before a.lateUpdate; with destroy() it finishes both phases
    // first.
    const Case cases[] = {
        {false, {"a.update", "b.update", "a.lateUpdate", "b.lateUpdate", "b.onDisable", "b.onDestroy"}},
        {true, {"a.update", "b.onDisable", "b.onDestroy", "a.lateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.immediate ? "immediate" : "end of frame");
        // Each case has its own engine and journal in place of the fixture's, so no object left by
        // one case can reach the next. The journal is declared first because the engine's teardown
        // still writes to it.
        Journal j;
        Engine e;
        Recorder* a = e.scene().createObject("a")->addComponent<Recorder>(j, "a");
        GameObject* b = e.scene().createObject("b");
        b->addComponent<Recorder>(j, "b");
        e.step(0.016);
        Handle<GameObject> hb = b;
        a->onUpdate = [&](Recorder& self) {
            self.onUpdate = nullptr;
            if (c.immediate)
                b->destroyImmediate();
            else
                b->destroy();
            // Either way the object is still found until it is gone.
            EXPECT_EQ(hb.get() != nullptr, !c.immediate);
        };
        j.clear();
        e.step(0.016);
        EXPECT_EQ(j, c.frame);
        EXPECT_FALSE(hb);
        EXPECT_EQ(e.scene().find("b"), nullptr);
        EXPECT_EQ(e.scene().rootCount(), 1u);
    }
}

TEST_F(HookOrder, DestroyingATreeDisablesAllThenDestroysAllParentFirst) {
    GameObject* root = engine.scene().createObject("r");
    GameObject* kid = root->createChild("k");
    add(root, "r");
    add(kid, "k");
    GameObject* sleeping = root->createChild("z");
    sleeping->setActive(false);
    add(sleeping, "z");  // never woke: gets no onDestroy
    take();
    // The tree is walked twice, first for onDisable and then for onDestroy, so no component here
    // gets onDestroy while another is still enabled.
    root->destroyImmediate();
    EXPECT_EQ(take(), (Journal{"r.onDisable", "k.onDisable", "r.onDestroy", "k.onDestroy"}));
    EXPECT_EQ(engine.scene().rootCount(), 0u);
}

TEST_F(HookOrder, DestroyAskedForDuringFrameEndHappensInTheSameFrame) {
    GameObject* first = engine.scene().createObject("first");
    GameObject* second = engine.scene().createObject("second");
    Recorder* r1 = add(first, "1");
    add(second, "2");
    r1->recordFrames = false;
    // This runs while the end of the frame is already destroying objects, so the request for the
    // second object arrives during that work. Left for the next step, it would give the second
    // object another update first.
    r1->onDestroyed = [&](Recorder&) { second->destroy(); };
    engine.step(0.016);
    take();
    first->destroy();
    engine.step(0.016);
    Journal got = take();
    EXPECT_EQ(got, (Journal{"2.update", "2.lateUpdate", "1.onDisable", "1.onDestroy", "2.onDisable", "2.onDestroy"}));
    EXPECT_EQ(engine.scene().rootCount(), 0u);
}

TEST_F(HookOrder, ComponentDestroyedAloneLeavesItsObject) {
    GameObject* o = engine.scene().createObject("o");
    Recorder* a = add(o, "a");
    add(o, "b");
    Handle<Recorder> ha = a;
    engine.step(0.016);
    take();
    a->destroy();
    EXPECT_EQ(o->getComponent<Recorder>(), a);  // still there until the frame ends
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"a.update", "b.update", "a.lateUpdate", "b.lateUpdate", "a.onDisable", "a.onDestroy"}));
    EXPECT_FALSE(ha);
    ASSERT_EQ(o->componentCount(), 1u);
    EXPECT_EQ(o->getComponent<Recorder>()->tag(), "b");
}

TEST_F(HookOrder, ComponentEnabledMidFrameJoinsTheNextPhase) {
    GameObject* o = engine.scene().createObject("o");
    Recorder* a = add(o, "a");
    Recorder* b = add(o, "b");
    engine.step(0.016);
    // b has had its start in the step above, so enabling it again below brings onEnable but no
    // second start.
    b->setEnabled(false);
    take();
    a->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        b->setEnabled(true);
    };
    engine.step(0.016);
    // b was not live when the update phase began, but is when late update begins.
    EXPECT_EQ(take(), (Journal{"a.update", "b.onEnable", "a.lateUpdate", "b.lateUpdate"}));
}

// Fails in each update, but counts the call first, so the count shows whether the engine keeps
// calling a component that has thrown.
class Thrower : public runtime::Component {
public:
    int updates = 0;

protected:
    void update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(HookOrder, ExceptionInAComponentIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    // The observer writes to a local vector by reference, so it has to be removed before this test
    // returns.
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(text);
    });
    runtime::log::setQuiet(true);
    GameObject* parent = engine.scene().createObject("ui");
    Thrower* t = parent->createChild("bad")->addComponent<Thrower>();
    // Created after the failing object, so its hooks show that the update phase goes on past the
    // exception.
    add(engine.scene().createObject("after"), "after");
    take();
    engine.step(0.016);
    engine.step(0.016);
    runtime::log::removeObserver(id);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(take(), (Journal{"after.start", "after.update", "after.lateUpdate", "after.update", "after.lateUpdate"}));
    // Two steps give two errors, one for each throw. The text has to lead to the culprit:
    // component type, hook, object path and the message of the exception.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Thrower"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("update"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("ui/bad"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
}

TEST_F(HookOrder, FrameHooksRunInTheirPhases) {
    Recorder* a = add(engine.scene().createObject("a"), "a");
    a->recordFrames = true;
    // Registered in the reverse of the order in which the phases run, so the expected order can
    // come from the phases alone. Inside one phase the order of registration counts: input2 is
    // added to Input after input and runs after it.
    for (auto [phase, name] : {std::pair{runtime::FramePhase::EndOfFrame, "end"},
                               std::pair{runtime::FramePhase::AfterLateUpdate, "render"},
                               std::pair{runtime::FramePhase::BeforeUpdate, "web"},
                               std::pair{runtime::FramePhase::Input, "input"}})
        engine.addFrameHook(phase, name, [this, n = std::string(name)] { journal.push_back(n); });
    const int second = engine.addFrameHook(runtime::FramePhase::Input, "input2", [this] { journal.push_back("input2"); });
    take();
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"input", "input2", "web", "a.start", "a.update", "a.lateUpdate", "render", "end"}));
    engine.removeFrameHook(second);
    engine.step(0.016);
    EXPECT_EQ(take(), (Journal{"input", "web", "a.update", "a.lateUpdate", "render", "end"}));
}

TEST_F(HookOrder, ExceptionInAFrameHookIsLoggedAndLaterHooksRun) {
    std::vector<std::string> errors;
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view text) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(text);
    });
    engine.addFrameHook(runtime::FramePhase::EndOfFrame, "store commit", [] { throw std::runtime_error("disk full"); });
    bool later = false;
    // Belongs to the same phase and is added after the failing hook, so it stays false if the
    // exception ends the phase.
    engine.addFrameHook(runtime::FramePhase::EndOfFrame, "later", [&] { later = true; });
    engine.step(0.016);
    runtime::log::removeObserver(id);
    EXPECT_TRUE(later);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("store commit"), std::string::npos);
    EXPECT_NE(errors[0].find("disk full"), std::string::npos);
}

TEST_F(HookOrder, ApplicationEventsReachComponentsThenListenersOnce) {
    add(engine.scene().createObject("a"), "a");
    Recorder* off = add(engine.scene().createObject("off"), "off");
    off->setEnabled(false);
    engine.addApplicationListener("store", {[this](bool p) { journal.push_back(p ? "store.pause" : "store.resume"); },
                                            [this](bool f) { journal.push_back(f ? "store.focus" : "store.blur"); },
                                            [this] { journal.push_back("store.quit"); }});
    take();
    // Each change goes to the enabled component first and then to the listener. Calls that change
    // nothing are silent, as the second pause and the second quit show: 7 calls give 5 changes and
    // 10 lines.
    engine.setApplicationFocused(false);
    engine.setApplicationPaused(true);
    engine.setApplicationPaused(true);  // no change, no broadcast
    engine.setApplicationPaused(false);
    engine.setApplicationFocused(true);
    engine.applicationQuit();
    engine.applicationQuit();
    EXPECT_EQ(take(), (Journal{"a.blur", "store.blur", "a.pause", "store.pause", "a.resume", "store.resume", "a.focus",
                               "store.focus", "a.quit", "store.quit"}));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(HookOrder, EngineTeardownDisablesAndDestroysEverything) {
    {
        // Lives in an inner block so that its destructor runs before the last comparison, while
        // the fixture's journal is still there to take the lines.
        Engine e;
        e.scene().createObject("x")->addComponent<Recorder>(journal, "x");
        e.step(0.016);
        take();
    }
    EXPECT_EQ(take(), (Journal{"x.onDisable", "x.onDestroy"}));
}

}  // namespace

namespace {

TEST(EngineCurrent, IsTheNewestLiveEngineWhateverOrderTheyGo) {
    auto* before = Engine::current();
    auto a = std::make_unique<Engine>();
    auto b = std::make_unique<Engine>();
    EXPECT_EQ(Engine::current(), b.get());
    b.reset();
    EXPECT_EQ(Engine::current(), a.get());
    auto c = std::make_unique<Engine>();
    // Needed to ask about the engine after it is gone, since a.get() is null once a has been
    // reset.
    Engine* rawA = a.get();
    a.reset();  // not the newest
    EXPECT_EQ(Engine::current(), c.get());
    EXPECT_FALSE(Engine::alive(rawA));
    EXPECT_TRUE(Engine::alive(c.get()));
    c.reset();
    EXPECT_EQ(Engine::current(), before);
}

}  // namespace
