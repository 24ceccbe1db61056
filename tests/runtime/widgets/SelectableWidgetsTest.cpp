#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/Slider.h"
#include "runtime/ui/widgets/Toggle.h"
#include "runtime/ui/widgets/ToggleGroup.h"

#include <gtest/gtest.h>

#include <vector>

using namespace runtime;

namespace {

class WidgetsTest : public ::testing::Test {
protected:
    void frame() { engine.step(1.0 / 60.0); }
    Engine engine{{1000.0f, 1000.0f}};
    PointerEventData tapData;
};

}  // namespace

TEST_F(WidgetsTest, AButtonClicksOnlyWhileActiveAndInteractable) {
    GameObject* o = engine.scene().createObject("Button");
    auto* button = o->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    button->onPointerClick(tapData);
    button->setInteractable(false);
    button->onPointerClick(tapData);
    button->setInteractable(true);
    button->setEnabled(false);
    button->onPointerClick(tapData);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AToggleGroupKeepsExactlyOneOn) {
    GameObject* root = engine.scene().createObject("Tabs");
    auto* group = root->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::vector<bool>> seen(3);
    for (int i = 0; i < 3; ++i) {
        GameObject* o = root->createChild("T" + std::to_string(i));
        auto* t = o->addComponent<Toggle>();
        t->setGraphic(o->createChild("Check"));
        t->setGroup(group);
        t->onValueChanged.addListener([&seen, i](bool on) { seen[static_cast<std::size_t>(i)].push_back(on); });
        toggles.push_back(t);
    }
    frame();  // the group starts: with none on and switching off not allowed, the first goes on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->gameObject()->find("Check")->activeSelf());

    toggles[2]->onPointerClick(tapData);
    EXPECT_EQ(group->activeToggles(), std::vector<Toggle*>{toggles[2]});
    EXPECT_FALSE(toggles[0]->gameObject()->find("Check")->activeSelf());
    EXPECT_EQ(seen[0], (std::vector<bool>{true, false}));
    EXPECT_EQ(seen[2], (std::vector<bool>{true}));

    // Tapping the one that is on does not switch it off...
    toggles[2]->onPointerClick(tapData);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(seen[2].size(), 1u);
    // ...unless the group allows it.
    group->setAllowSwitchOff(true);
    toggles[2]->onPointerClick(tapData);
    EXPECT_FALSE(group->anyTogglesOn());

    // Setting without notifying changes the state and raises nothing.
    toggles[1]->setIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(seen[1].empty());

    // A destroyed toggle leaves the group.
    toggles[1]->gameObject()->destroyImmediate();
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(WidgetsTest, AToggleWithoutAGroupFlipsAndReports) {
    auto* t = engine.scene().createObject("T")->addComponent<Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    t->onPointerClick(tapData);
    t->onPointerClick(tapData);
    t->setIsOn(false);  // unchanged: no event
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, SliderValueIsClampedRoundedAndFollowsThePointer) {
    // A 400-wide track centred on the screen: x 300 .. 700.
    GameObject* o = engine.scene().createObject("Slider");
    o->rectTransform().setSizeDelta({400, 40});
    auto* slider = o->addComponent<Slider>();
    GameObject* fillArea = o->createChild("FillArea");
    fillArea->rectTransform().setAnchors({0, 0}, {1, 1});
    fillArea->rectTransform().setSizeDelta({0, 0});
    GameObject* fill = fillArea->createChild("Fill");
    fill->rectTransform().setSizeDelta({0, 0});
    slider->setFillRect(fill);
    slider->setMinValue(10);
    slider->setMaxValue(20);
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });

    struct Case {
        float set, expected;
    } cases[] = {{15, 15}, {25, 20}, {-3, 10}, {12.5f, 12.5f}};
    for (const Case& c : cases) {
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(seen, (std::vector<float>{15, 20, 10, 12.5f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->rectTransform().anchorMax().x, 0.25f);  // the fill grows to the value

    slider->setWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 13.0f);  // halves round away from zero
    seen.clear();

    PointerEventData d;
    d.position = {380, 500};  // a fifth along the track
    slider->onPointerDown(d);
    EXPECT_FLOAT_EQ(slider->value(), 12.0f);
    d.position = {900, 500};  // past the end
    slider->onDrag(d);
    EXPECT_FLOAT_EQ(slider->value(), 20.0f);
    EXPECT_EQ(seen, (std::vector<float>{12, 20}));
    slider->setValueWithoutNotify(15);
    EXPECT_EQ(seen.size(), 2u);

    slider->setDirection(Slider::Direction::RightToLeft);
    d.position = {400, 500};
    slider->onDrag(d);
    EXPECT_FLOAT_EQ(slider->value(), 18.0f);  // three quarters from the right end: 17.5, rounded

    // A drag starts at once, without waiting for the drag threshold.
    PointerEventData potential;
    slider->onInitializePotentialDrag(potential);
    EXPECT_FALSE(potential.useDragThreshold);
}
