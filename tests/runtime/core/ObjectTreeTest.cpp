/*
 * Checks the tree of game objects in a scene: finding objects by path or name, ordering and moving
 * them, cloning them, and what handles read once their target is gone. Tests build a small tree
 * and compare the results with the pointers they kept. Operations that are refused or done in part
 * leave a line in the ErrorLog of the fixture, so those tests look at the tree and at the number
 * of logged lines. destroy() takes effect when the engine is stepped, destroyImmediate() before it
 * returns.
 */
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "tests/runtime/core/Recorder.h"
#include "tests/support/ErrorLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>

using runtime::Engine;
using runtime::GameObject;
using runtime::Handle;

namespace {

std::vector<std::string> names(const GameObject* parent) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < parent->childCount(); ++i) out.push_back(parent->child(i)->name());
    return out;
}

struct ObjectTree : ::testing::Test {
    coretest::Journal j;  // before the engine: components write to it until the engine is gone
    Engine engine;
    testsupport::ErrorLog errors;
};

TEST_F(ObjectTree, PathLookupFindsInactiveChildren) {
    GameObject* root = engine.scene().createObject("UIRoot");
    GameObject* pages = root->createChild("Pages");
    GameObject* hidden = pages->createChild("Settings");
    hidden->setActive(false);
    GameObject* leaf = hidden->createChild("Back");
    pages->setActive(false);

    struct Case {
        const char* path;
        GameObject* expected;
    };
    // Paths are relative to the object asked. Empty parts are skipped, so Pages//Settings/ is the
    // same as Pages/Settings, an empty path gives the object itself, and Settings fails because it
    // is a grandchild. Inactive objects are found all the same.
    const Case cases[] = {
        {"Pages/Settings/Back", leaf}, {"Pages//Settings/", hidden}, {"Pages", pages},
        {"", root},                    {"Pages/Missing", nullptr},   {"Settings", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(root->find(c.path), c.expected) << c.path;
    EXPECT_EQ(engine.scene().find("UIRoot/Pages/Settings/Back"), leaf);
    EXPECT_EQ(engine.scene().find("Pages"), nullptr);
    EXPECT_EQ(leaf->path(), "UIRoot/Pages/Settings/Back");
    // By name anywhere: depth first, inactive only when asked for.
    GameObject* other = engine.scene().createObject("Other");
    GameObject* activeBack = other->createChild("Back");
    // The Back under UIRoot comes first in depth-first order, but its parents are switched off, so
    // the search goes on to the one under Other.
    EXPECT_EQ(engine.scene().findObjectByName("Back"), activeBack);
    EXPECT_EQ(engine.scene().findObjectByName("Back", true), leaf);
    EXPECT_EQ(engine.scene().findObjectByName("Pages"), nullptr);
    EXPECT_EQ(engine.scene().findObjectByName("UIRoot"), root);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
}

TEST_F(ObjectTree, SiblingOrderMoves) {
    GameObject* p = engine.scene().createObject("p");
    for (const char* n : {"a", "b", "c", "d"}) p->createChild(n);
    p->find("a")->setAsLastSibling();
    EXPECT_EQ(names(p), (std::vector<std::string>{"b", "c", "d", "a"}));
    p->find("d")->setAsFirstSibling();
    EXPECT_EQ(names(p), (std::vector<std::string>{"d", "b", "c", "a"}));
    // The index counts after the object has been taken out: without d the list is b, c, a, and
    // putting d at 2 gives b, c, d, a.
    p->find("d")->setSiblingIndex(2);
    EXPECT_EQ(names(p), (std::vector<std::string>{"b", "c", "d", "a"}));
    p->find("b")->setSiblingIndex(99);  // clamped
    EXPECT_EQ(names(p), (std::vector<std::string>{"c", "d", "a", "b"}));
    EXPECT_EQ(p->find("a")->siblingIndex(), 2);
}

TEST_F(ObjectTree, ReparentingFollowsActiveStateAndRefusesCycles) {
    GameObject* off = engine.scene().createObject("off");
    off->setActive(false);
    GameObject* on = engine.scene().createObject("on");
    GameObject* item = on->createChild("item");
    item->addComponent<coretest::Recorder>(j, "i");
    // The inactive parent disables the component and the active one enables it again, but awake is
    // not repeated.
    item->setParent(off);
    item->setParent(on);
    EXPECT_EQ(j, (std::vector<std::string>{"i.awake", "i.onEnable", "i.onDisable", "i.onEnable"}));
    EXPECT_EQ(item->parent(), on);
    EXPECT_EQ(names(off), std::vector<std::string>{});

    // Refused with a logged error, since it would hang a tree below itself. on stays a root, which
    // together with off and the item freed below gives the 3 roots.
    on->setParent(item);  // its own child
    EXPECT_EQ(on->parent(), nullptr);
    EXPECT_EQ(errors.lines().size(), 1u);
    item->setParent(nullptr);
    EXPECT_EQ(engine.scene().rootCount(), 3u);
}

TEST_F(ObjectTree, ComponentsInChildrenWithAndWithoutInactive) {
    GameObject* root = engine.scene().createObject("root");
    auto* r0 = root->addComponent<coretest::Recorder>(j, "r0");
    GameObject* a = root->createChild("a");
    auto* a0 = a->addComponent<coretest::Recorder>(j, "a0");
    GameObject* b = root->createChild("b");
    auto* b0 = b->addComponent<coretest::Recorder>(j, "b0");
    auto* b1 = b->createChild("b1")->addComponent<coretest::Recorder>(j, "b1");
    b->setActive(false);

    EXPECT_EQ(root->getComponentsInChildren<coretest::Recorder>(true),
              (std::vector<coretest::Recorder*>{r0, a0, b0, b1}));
    EXPECT_EQ(root->getComponentsInChildren<coretest::Recorder>(), (std::vector<coretest::Recorder*>{r0, a0}));
    // The search starts with b itself, and b is inactive, so without the flag even its own
    // component is not returned.
    EXPECT_EQ(b->getComponentInChildren<coretest::Recorder>(), nullptr);
    EXPECT_EQ(b->getComponentInChildren<coretest::Recorder>(true), b0);
    // The object asked is looked at before its parents, so b1 finds its own component rather than
    // b0.
    EXPECT_EQ(b->find("b1")->getComponentInParent<coretest::Recorder>(), b1);
    EXPECT_EQ(root->getComponent<runtime::Component>(), r0);
}

TEST_F(ObjectTree, DestroyedObjectHandlesReadEmpty) {
    GameObject* o = engine.scene().createObject("o");
    GameObject* kid = o->createChild("kid");
    Handle<GameObject> ho = o;
    Handle<GameObject> hkid = kid;
    Handle<coretest::Recorder> hc = kid->addComponent<coretest::Recorder>(j, "k");
    Handle<runtime::Component> base = hc;  // converts to a base handle
    Handle<GameObject> copy = ho;

    // Keyed by handle to show that a dead key keeps its identity: at(copy) still finds 1 after the
    // object has gone, and expired() then picks out the entries to drop.
    std::unordered_map<Handle<GameObject>, int> byHandle{{ho, 1}, {hkid, 2}};
    Handle<const GameObject> readOnly = kid;
    EXPECT_TRUE(readOnly != nullptr);
    EXPECT_EQ(readOnly->name(), "kid");
    o->destroy();
    EXPECT_TRUE(ho && hkid && hc && base);  // end of frame, not yet
    engine.step(0.016);
    for (bool alive : {static_cast<bool>(ho), static_cast<bool>(hkid), static_cast<bool>(hc),
                       static_cast<bool>(base), static_cast<bool>(copy)})
        EXPECT_FALSE(alive);
    EXPECT_EQ(ho.get(), nullptr);
    EXPECT_TRUE(ho == nullptr);  // reads as nothing...
    EXPECT_TRUE(ho == copy);  // identity survives, so a map keyed by handles can drop dead entries
    EXPECT_EQ(byHandle.at(copy), 1);
    std::erase_if(byHandle, [](const auto& kv) { return kv.first.expired(); });
    EXPECT_TRUE(byHandle.empty());
    EXPECT_FALSE(Handle<GameObject>());
    EXPECT_FALSE(readOnly);
}

// Every way of letting go of a handle gives its reference back, so the life record goes with
// the last of them and none is left behind when handles are cleared before their target dies.
TEST_F(ObjectTree, HandlesLetGoOfTheirRecord) {
    GameObject* o = engine.scene().createObject("o");
    GameObject* other = engine.scene().createObject("other");
    const auto refs = [o] { return o->life()->refs; };
    // A baseline, so the checks count the handles made here and do not depend on what else holds a
    // reference.
    const std::uint32_t alone = refs();
    Handle<GameObject> a = o;
    Handle<GameObject> b = a;
    Handle<GameObject> c = o;
    Handle<GameObject> d = o;
    Handle<GameObject> e = o;
    Handle<GameObject> f = o;
    EXPECT_EQ(refs(), alone + 6);
    a = {};
    EXPECT_EQ(refs(), alone + 5) << "h = {}";
    b = nullptr;
    EXPECT_EQ(refs(), alone + 4) << "h = nullptr";
    c.reset();
    EXPECT_EQ(refs(), alone + 3) << "reset";
    // The reference to o is given back and one to other is taken; e and f are the 2 left on o.
    d = Handle<GameObject>(other);
    EXPECT_EQ(refs(), alone + 2) << "assigned another target";
    // e drops its own reference and takes over the one from f, which ends empty, so 2 becomes 1.
    e = std::move(f);
    EXPECT_EQ(refs(), alone + 1) << "assigned by move";
    Handle<GameObject>& same = e;
    e = same;
    EXPECT_EQ(refs(), alone + 1) << "assigned to itself";
    e = Handle<runtime::Object>(o).as<GameObject>();
    EXPECT_EQ(refs(), alone + 1) << "assigned a converted handle";
    EXPECT_EQ(e.get(), o);
    EXPECT_FALSE(a || b || c || f);
    EXPECT_EQ(d.get(), other);
}

// Its fields are copied when its object is cloned, the awakes count included, and
// remapReferences() then runs on the copy. That is why a copy begins with the template's count and
// why target needs a second look.
class Counter : public runtime::Cloneable<Counter> {
public:
    int value = 0;
    Handle<GameObject> target;  // points into its own tree in the template
    int awakes = 0;
    bool remapped = false;

protected:
    void awake() override { ++awakes; }
    void remapReferences(const runtime::CloneMap& map) override {
        // A target inside the cloned tree becomes its counterpart in the copy; one outside comes
        // back as it was.
        target = map.remap(target);
        remapped = true;
    }
};

// Derives from Component directly and not through Cloneable, so clone() leaves it out and logs an
// error with its name.
class Uncopyable : public runtime::Component {};

TEST_F(ObjectTree, CloneCopiesComponentsChildrenAndLayout) {
    GameObject* tpl = engine.scene().createObject("Row");
    tpl->rectTransform().setSizeDelta({300, 80});
    tpl->rectTransform().setAnchoredPosition({5, 6});
    GameObject* label = tpl->createChild("Label");
    label->setActive(false);
    auto* counter = tpl->addComponent<Counter>();
    counter->value = 7;
    counter->target = label;
    // Disabled after it woke, so awakes is 1 here; the copy takes over the 1 and the disabled
    // state, and its own awake makes it 2.
    counter->setEnabled(false);
    GameObject* outside = engine.scene().createObject("Outside");
    label->addComponent<Counter>()->target = outside;

    GameObject* list = engine.scene().createObject("List");
    GameObject* copy = tpl->clone(list);
    EXPECT_EQ(copy->name(), "Row(Clone)");
    EXPECT_EQ(copy->parent(), list);
    EXPECT_EQ(copy->rectTransform().sizeDelta(), runtime::Vec2(300, 80));
    EXPECT_EQ(copy->rectTransform().anchoredPosition(), runtime::Vec2(5, 6));
    auto* cc = copy->getComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_NE(cc, counter);
    EXPECT_EQ(cc->value, 7);
    EXPECT_FALSE(cc->enabled());
    EXPECT_TRUE(cc->remapped);
    EXPECT_EQ(cc->awakes, counter->awakes + 1);  // fields are copied, then the copy wakes
    GameObject* copiedLabel = copy->find("Label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_FALSE(copiedLabel->activeSelf());
    EXPECT_EQ(cc->target.get(), copiedLabel);  // remapped into the copy
    EXPECT_EQ(copiedLabel->getComponent<Counter>()->target.get(), outside);  // outside stays
    EXPECT_EQ(copiedLabel->getComponent<Counter>()->awakes, 0);  // inactive: not woken

    tpl->addComponent<Uncopyable>();
    GameObject* second = tpl->clone();
    EXPECT_EQ(second->getComponent<Uncopyable>(), nullptr);
    EXPECT_NE(second->getComponent<Counter>(), nullptr);
    ASSERT_EQ(errors.lines().size(), 1u);
    EXPECT_NE(errors.lines()[0].find("Uncopyable"), std::string::npos);
}

TEST_F(ObjectTree, ObjectsMadeUnderADestroyedParentGoToTheTop) {
    GameObject* p = engine.scene().createObject("p");
    Handle<GameObject> hp = p;
    auto* r = p->addComponent<coretest::Recorder>(j, "p");
    GameObject* made = nullptr;
    // Runs while p is being destroyed, when p can no longer take a child: the new object lands at
    // the top, an error is logged, and it is the single root left.
    r->onDestroyed = [&](coretest::Recorder&) { made = p->createChild("late"); };
    p->destroyImmediate();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), nullptr);
    EXPECT_EQ(errors.lines().size(), 1u);
    EXPECT_EQ(engine.scene().rootCount(), 1u);
    EXPECT_FALSE(hp);
}

}  // namespace
