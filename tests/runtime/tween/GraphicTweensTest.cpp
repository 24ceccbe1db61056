/*
 * Steps a real engine frame by frame and checks that tweens of colour, alpha, fill amount and
 * slider value pass through the expected halfway numbers and land exactly on their targets. The
 * fixture hooks the shared main tween manager to its own engine, so a tween made by a shortcut
 * moves when a test calls frames(). Because that manager outlives a test, it is emptied before and
 * after. The last test drives the same kinds of property from an animation clip instead of a
 * tween.
 */
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/TweenDriver.h"

#include "runtime/anim/Animation.h"
#include "runtime/core/Engine.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using runtime::Color;
using runtime::Ease;
using runtime::GameObject;
namespace tweens = runtime::tweens;

struct GraphicTweens : ::testing::Test {
    runtime::Engine engine;
    GameObject* object = nullptr;

    void SetUp() override {
        // Tweens left over from another test would show up in activeCount() and in what kill()
        // returns.
        runtime::TweenManager::main().clear();
        runtime::attachTweens(engine);
        object = engine.scene().createObject("Mask");
    }
    // Callbacks hold locals of the finished test by reference, so they must be dropped before the
    // manager is stepped again.
    void TearDown() override { runtime::TweenManager::main().clear(); }
    void frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) engine.step(seconds);
    }
};

TEST_F(GraphicTweens, FadesOfImageTextAndGroupLandOnTheirTargets) {
    auto* image = object->addComponent<runtime::Image>();
    auto* text = engine.scene().createObject("Label")->addComponent<runtime::Text>();
    auto* group = engine.scene().createObject("Group")->addComponent<runtime::CanvasGroup>();
    group->setAlpha(0.0f);
    int done = 0;
    tweens::fade(*image, 0.0f, 0.3f)->setEase(Ease::Linear).onComplete([&] { ++done; });
    tweens::fade(*text, 0.25f, 0.3f)->setEase(Ease::OutCubic).onComplete([&] { ++done; });
    tweens::fade(*group, 1.0f, 0.3f)->setEase(Ease::OutCubic).onComplete([&] { ++done; });
    frames(1);
    // One frame of 0.1 s is a third of the fade, so 1 falls to 1 - 1/3 = 2/3.
    EXPECT_NEAR(image->alpha(), 2.0f / 3.0f, 1e-4f);
    // The tweens last 0.3 s and this makes 0.4 s, so rounding in the summed steps can't leave them
    // short.
    frames(3);
    EXPECT_EQ(image->alpha(), 0.0f);
    EXPECT_EQ(text->alpha(), 0.25f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(done, 3);
}

TEST_F(GraphicTweens, ColourAndFillAmount) {
    auto* image = object->addComponent<runtime::Image>();
    image->setColor({1.0f, 0.0f, 0.0f, 0.0f});
    image->setType(runtime::Image::Type::Filled);
    image->setFillAmount(0.0f);
    tweens::color(*image, Color::white(), 1.0f)->setEase(Ease::Linear);
    tweens::fillAmount(*image, 1.5f, 1.0f)->setEase(Ease::Linear);  // more than full: full
    frames(5);
    EXPECT_NEAR(image->color().g, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
    // Half of 1 and not of 1.5: a limit applied just to the written values would read 0.75 here,
    // so it has to apply to the tween's end.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    frames(5);
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(GraphicTweens, SliderValueRaisesItsEventAndSnaps) {
    auto* slider = object->addComponent<runtime::Slider>();
    slider->setMaxValue(10.0f);
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    tweens::value(*slider, 10.0f, 1.0f, true)->setEase(Ease::Linear);
    frames(10);
    EXPECT_EQ(slider->value(), 10.0f);
    // With an empty list the loop below would pass without checking a thing, and back() would be
    // undefined.
    ASSERT_FALSE(seen.empty());
    for (float v : seen) EXPECT_EQ(v, std::round(v));
    EXPECT_EQ(seen.back(), 10.0f);
}

TEST_F(GraphicTweens, DestroyedComponentEndsItsTweenAndKillByObjectReachesComponents) {
    auto* image = object->addComponent<runtime::Image>();
    int completes = 0;
    tweens::fade(*image, 0.0f, 1.0f)->onComplete([&] { ++completes; });
    frames(2);
    // The component alone goes; its object stays and gets a group further down.
    image->destroy();
    frames(10);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(runtime::TweenManager::main().activeCount(), 0);

    auto* group = object->addComponent<runtime::CanvasGroup>();
    tweens::fade(*group, 0.0f, 1.0f);
    tweens::scale(*object, 2.0f, 1.0f);
    // Killing by component reaches the fade and leaves the scale of the object running.
    EXPECT_EQ(tweens::kill(group), 1);
    tweens::fade(*group, 0.0f, 1.0f);
    // The scale left from before and the new fade make 2.
    EXPECT_EQ(tweens::kill(object), 2);
}

TEST_F(GraphicTweens, ClipsAnimateColourAlphaAndFill) {
    auto* image = object->addComponent<runtime::Image>();
    image->setType(runtime::Image::Type::Filled);
    GameObject* masked = object->createChild("Masked");
    auto* group = masked->addComponent<runtime::CanvasGroup>();
    masked->addComponent<runtime::Image>();
    auto clip = runtime::AnimationClip::parse(R"({"length": 1, "curves": [
        {"property": "color", "keys": [{"t": 0, "v": [0, 0, 0, 1]}, {"t": 1, "v": [1, 1, 1, 1]}]},
        {"property": "fillAmount", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]},
        {"path": "Masked", "property": "alpha", "keys": [{"t": 0, "v": 1}, {"t": 1, "v": 0}]}]})",
                                              "Anim/Glow");
    ASSERT_TRUE(clip);
    auto* anim = object->addComponent<runtime::Animation>();
    anim->addClip(clip);
    // The clip was parsed as "Anim/Glow" and is played by the part after the slash.
    anim->play("Glow");
    // Five frames are half of the one-second clip, so curves between 0 and 1 read 0.5 whether they
    // rise or fall.
    frames(5);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);  // the group, not the image beside it
    EXPECT_EQ(masked->getComponent<runtime::Image>()->alpha(), 1.0f);
}

}  // namespace
