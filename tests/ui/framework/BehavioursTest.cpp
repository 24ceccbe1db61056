/*
 * Drives the button press animations, the fade-and-move behaviour, the UI action queue, the result
 * pop-up queue and the coin flight base through a headless game, and checks their state between
 * frames. The tests call the components directly and then step the harness, because animations and
 * queued work advance only with frames. Input blocking runs through several of them: the press
 * animation reads the shared MgrInput count, and coin flights raise and lower it.
 */
#include <gtest/gtest.h>

#include "common/UIActionQueue.h"
#include "play/result/ActionQueueManagers.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "tests/ui/framework/PanelFixture.h"
#include "ui/framework/BehavClickBtnAni.h"
#include "ui/framework/BehavUIFadeInOut.h"
#include "ui/framework/CoinFlyEffectBase.h"

namespace sudoku::testpanels {
namespace {

// The 200 width matters beyond looks: the fade test's travel distance is worked out from it.
runtime::GameObject* button(PanelFixture& f) {
    runtime::GameObject* b = f.h.scene().createObject("Button", f.root);
    b->rectTransform().setSizeDelta({200, 100});
    return b;
}

TEST_F(PanelFixture, PressAnimationsFollowTheInputBlock) {
    runtime::GameObject* b = button(*this);
    auto* ani = b->addComponent<BehavClickBtnAni>();
    runtime::Animation* player = ani->scaleAni.get();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->hasClip(BehavClickBtnAni::ClipDown));
    EXPECT_TRUE(player->hasClip(BehavClickBtnAni::ClipUp));
    runtime::PointerEventData data;

    ani->onPointerUp(data);
    EXPECT_FALSE(player->isPlaying()) << "a release without an animated press does nothing";

    // With the block up the press is dropped, so isDown stays false; the same event starts the
    // squash once the block is lowered.
    MgrInput::BlockInput(true);
    ani->onPointerDown(data);
    EXPECT_FALSE(ani->isDown);
    MgrInput::BlockInput(false);
    ani->onPointerDown(data);
    EXPECT_TRUE(ani->isDown);
    h.stepSeconds(0.05);
    EXPECT_LT(b->rectTransform().localScale().x, 1.0f) << "squashed on press";
    ani->onPointerUp(data);
    EXPECT_FALSE(ani->isDown);
    h.stepSeconds(0.5);
    EXPECT_NEAR(b->rectTransform().localScale().x, 1.0f, 0.001f);

    runtime::GameObject* other = button(*this);
    auto* noBlock = other->addComponent<BehavClickBtnAniNoBlock>();
    noBlock->onPointerUp(data);
    EXPECT_TRUE(noBlock->scaleAni->isPlaying()) << "the no-block kind always animates its release";
}

TEST_F(PanelFixture, FadeInOutTogglesBetweenAwayAndRestAndSnapsARunningMove) {
    runtime::GameObject* bar = button(*this);
    bar->rectTransform().setAnchoredPosition({0, 100});
    auto* group = bar->addComponent<runtime::CanvasGroup>();
    BehavUIFadeInOut* fade = bar->addComponent<BehavUIFadeInOut>()->Init(FadeDirection::Left, true);
    int done = 0;
    fade->FadeOut([&] { ++done; }, 0.3f);
    h.stepSeconds(0.5);
    EXPECT_EQ(done, 1);
    // Left, out: the offset is right x (w + x) = 200, subtracted.
    EXPECT_NEAR(bar->rectTransform().anchoredPosition().x, -200.0f, 0.01f);
    EXPECT_NEAR(group->alpha(), 0.0f, 0.001f);
    // This second FadeOut starts from the away position, so it heads back to rest. Two frames
    // later it is still running; FadeIn must finish it and run its callback before starting its
    // own move, which is why done is 2 at once and 3 after the wait.
    fade->FadeOut([&] { ++done; }, 0.3f);
    h.step(2);
    fade->FadeIn([&] { ++done; }, 0.3f);  // snaps the running return first
    EXPECT_EQ(done, 2);
    h.stepSeconds(0.5);
    EXPECT_EQ(done, 3);
    EXPECT_NEAR(bar->rectTransform().anchoredPosition().x, 200.0f, 0.01f) << "moved away again, the other way";
}

TEST_F(PanelFixture, UIActionsRunOnePerFrameOnlyWhileNoPanelAnimates) {
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i) UIActionQueue::Instance().Enqueue([&ran, i] { ran.push_back(i); });
    h.step();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    // GetOrAddPanel makes the pop-up without opening it; its animation flag alone holds the queue,
    // so three frames pass with just action 1 run.
    ui().GetOrAddPanel<PopA>().SetAniPlaying(true);
    h.step(3);
    EXPECT_EQ(ran.size(), 1u);
    ui().GetOrAddPanel<PopA>().SetAniPlaying(false);
    h.step(3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// Each step opens its pop-up and ends when that pop-up has closed, so the queue stays started
// until PopB is gone too.
TEST_F(PanelFixture, AQueuedPopUpStepFinishesWhenThePopUpHasBeenHidden) {
    openMain();
    ResultActionQueue& queue = ResultActionQueue::Instance();
    queue.AddPopupStep<PopA>(ResultActionKey::Rate, 0);
    queue.AddPopupStep<PopB>(ResultActionKey::PopGarden, 0);
    queue.StartQueue();
    settle();
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopA>());
    EXPECT_TRUE(queue.IsStarted());
    ui().ClosePop<PopA>();
    settle();
    EXPECT_EQ(ui().GetTopPop(), ui().FindPanel<PopB>()) << "the next pop-up opens once the first has gone";
    ui().ClosePop<PopB>();
    settle();
    EXPECT_FALSE(queue.IsStarted());
}

TEST_F(PanelFixture, CoinFlightsBlockInputUntilTheyEndAndGuardTheirStartSound) {
    auto* fly = h.scene().createObject("Fly")->addComponent<CoinFlyEffectBase>();
    // Two flights make two raises, so the first EndFly takes the count from 2 to 1 and input stays
    // blocked; the second frees it.
    fly->BeginFly(true);
    fly->BeginFly(true);
    EXPECT_TRUE(fly->justPlayedFlyStartSound);
    EXPECT_EQ(MgrInput::blockTimer(), 2);
    fly->EndFly();
    EXPECT_TRUE(MgrInput::block());
    fly->EndFly();
    EXPECT_FALSE(MgrInput::block());
    h.stepSeconds(1.2);
    EXPECT_FALSE(fly->justPlayedFlyStartSound);
}

}  // namespace
}  // namespace sudoku::testpanels
