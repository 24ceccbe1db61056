/*
 * Runs the prize wheel in three layers: PopTurnPlate is the pop-up and its life cycle,
 * CtrPopTurnPlate holds the buttons, texts and spin state, and CtrTurnPlate turns the wheel. A
 * spin draws its result from MgrTurnPlate first; the wheel is then steered to that slot, so the
 * animation never decides the prize. RollThePlate reports back twice, once when the wheel stops,
 * to show the reward, and once after a pause, to unlock the buttons. Between spins the wheel turns
 * idly.
 */
#include "store/PopTurnPlate.h"

#include <cmath>
#include <memory>
#include <random>

#include "ads/AdPlaces.h"
#include "analytics/AnalyticsLogger.h"
#include "common/LocalText.h"
#include "platform/AndroidPluginUtil.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopTheme.h"
#include "runtime/event/Delegate.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "store/MgrFlyObject.h"
#include "store/MgrProp.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIManager.h"
#include "ui/language/BehavApplyLanguage.h"

namespace sudoku {

using runtime::GameObject;

namespace {
GameObject* At(GameObject* root, const std::string& path) { return root ? root->find(path) : nullptr; }

void SetTextAt(GameObject* root, const std::string& path, const std::string& value) {
    if (GameObject* o = At(root, path))
        if (auto* t = o->getComponent<runtime::Text>()) LocalText::SetText(t, value);
}

void Show(GameObject* root, const std::string& path, bool on) {
    if (GameObject* o = At(root, path)) o->setActive(on);
}

// Null for a value outside the three listed types; InitRewards logs that case and leaves the
// slot's picture as it is.
const char* SpriteOf(RewardType type) {
    switch (type) {
        case RewardType::Gold: return "Sprites/Home/coin";
        case RewardType::Hint: return "Sprites/Pages/bulb";
        case RewardType::AutoPencil: return "Sprites/Play/autonote";
    }
    return nullptr;
}

}  // namespace

// Also used by the free-coin pop-ups. A panel without CloseBtn/Text is left untouched.
void SetCloseSymbol(GameObject* panel) {
    static const std::string symbol = "X";  // the same in every language
    if (GameObject* o = panel ? panel->find("CloseBtn/Text") : nullptr)
        if (auto* t = o->getComponent<runtime::Text>()) LocalText::SetText(t, symbol);
}

namespace {
// Uniform between -limit and +limit. The generator is seeded once, on the first call, and then
// shared by later spins.
float DefaultSpread(float limit) {
    static std::mt19937 rng{std::random_device{}()};
    return std::uniform_real_distribution<float>(-limit, limit)(rng);
}
}  // namespace

// ---- CtrTurnPlate ----

void CtrTurnPlate::OnInit(PopTurnPlate& p) {
    pop = runtime::Handle<PopTurnPlate>(&p);
    // The speed is a divisor in the turn and stop durations, so zero would give an endless tween
    // and a negative value a negative time.
    if (AngularVelocity < 1.0f) AngularVelocity = 1.0f;
    InitRewards();
}

void CtrTurnPlate::InitRewards() {
    const auto& rewards = MgrTurnPlate::Instance().Rewards();
    std::vector<GameObject*> views;
    // Slots are numbered from Slot0 without gaps; the search ends at the first missing number, so
    // anything after a gap is not found. If the number of slots differs from the number of
    // rewards, the pairs that exist on both sides are still filled.
    for (int i = 0;; ++i) {
        GameObject* slot = gameObject()->find("Slot" + std::to_string(i));
        if (!slot) break;
        views.push_back(slot);
    }
    if (views.size() != rewards.size()) runtime::logError("Reward objects count doesn't match with reward config count.");
    for (std::size_t i = 0; i < views.size() && i < rewards.size(); ++i) {
        const TurnPlateReward& r = rewards[i];
        if (GameObject* img = views[i]->find("Image"))
            if (auto* image = img->getComponent<runtime::Image>()) {
                if (const char* sprite = SpriteOf(r.Type)) image->setSprite(sprite);
                else runtime::logError("rewardType:{}", static_cast<int>(r.Type));
            }
        if (GameObject* num = views[i]->find("Number"))
            if (auto* t = num->getComponent<runtime::Text>()) LocalText::SetText(t, "+" + std::to_string(r.RewardNum));
    }
}

float CtrTurnPlate::Angle() const { return gameObject()->rectTransform().localRotation().z; }

void CtrTurnPlate::IdleSpin() {
    GameObject* wheel = gameObject();
    // A tween still running on the wheel would fight the new one over the same rotation.
    runtime::tweens::kill(&wheel->rectTransform());
    const runtime::Vec3 r = wheel->rectTransform().localRotation();
    // One full turn from the current angle, repeated without end. Because the turn is exactly 360
    // degrees, the jump back to the start at each restart can't be seen. At a speed of 60 degrees
    // per second a turn takes 6 seconds.
    runtime::tweens::localRotate(*wheel, {r.x, r.y, r.z - 360.0f}, 360.0f / AngularVelocity,
                                 runtime::tweens::RotateMode::FastBeyond360)
        ->setEase(RotateEase)
        .setLoops(-1, runtime::LoopType::Restart);
}

// Angle that brings the middle of slot `index` to the pointer, shifted by `offset`. With 6 slots
// the step is 60: slot 3 gives -180 - 30 = -210 and stays, while slot 0 gives -30 and becomes
// -390, so the wheel never stops after a tiny move. `slots` must be positive, and should divide
// 360 evenly because the step is a whole number.
float CtrTurnPlate::TargetAngle(int index, int slots, float offset) {
    const int step = 360 / slots;
    float target = offset - static_cast<float>(index * step) - 0.5f * static_cast<float>(step);
    if (std::fabs(target) < 180.0f) target -= 360.0f;
    return target;
}

void CtrTurnPlate::RollThePlate(int index, std::function<void()> onStop, std::function<void()> onEnd) {
    randomReward = index;
    const int slots = static_cast<int>(MgrTurnPlate::Instance().Rewards().size());
    const int step = 360 / (slots > 0 ? slots : 6);
    // The offset stays below half a step, so the pointer can't leave the drawn slot. With 6 slots
    // the limit is 27 degrees, which leaves 3 degrees to either edge. An empty reward list is
    // treated as 6 slots to avoid dividing by zero.
    const float limit = 0.45f * static_cast<float>(step);
    // `spread`, when set, replaces the random offset and so makes the stopping angle predictable.
    // It must keep to the limit it is given.
    const float offset = spread ? spread(limit) : DefaultSpread(limit);
    rotateEulerAngles = TargetAngle(index, slots > 0 ? slots : 6, offset);

    GameObject* wheel = gameObject();
    runtime::tweens::kill(&wheel->rectTransform());
    // The current angle as the engine reads it back, within one turn: the stop always turns on
    // clockwise, between about one and two turns.
    runtime::Vec3 r = wheel->rectTransform().localRotation();
    // fmod keeps the sign, so -450 becomes -90 and then 270. With the start in 0 to 360 and the
    // target at -180 or lower, the wheel turns at least half a turn, always in the same direction.
    r.z = std::fmod(r.z, 360.0f);
    if (r.z < 0) r.z += 360.0f;
    wheel->rectTransform().setLocalRotation(r);
    // Twice the time the distance would take at idle speed, so the wheel averages half that speed
    // while stopping. From 90 to -390 at 120 degrees per second: 480 / 120 * 2 = 8 seconds.
    stopRotateTime = std::fabs(rotateEulerAngles - r.z) / AngularVelocity * 2.0f;
    runtime::tweens::localRotate(*wheel, {0, 0, rotateEulerAngles}, stopRotateTime, runtime::tweens::RotateMode::FastBeyond360)
        ->setEase(StopRotateEase);

    PopTurnPlate* host = pop.get();
    if (!host) return;
    runtime::Handle<CtrTurnPlate> self(this);
    // Everything the routine needs comes in as a parameter. Parameters are copied into the
    // coroutine's frame, while captures would live in this lambda object, which is gone once
    // RollThePlate returns and the routine is still waiting.
    auto routine = [](runtime::Handle<CtrTurnPlate> self, float stopTime, float waitTime, std::function<void()> stop,
                      std::function<void()> end) -> runtime::Routine {
        // Waits exactly as long as the stopping tween, so `stop` runs when the wheel is at rest.
        // `end` may close the pop-up, which is why the handle is checked again before the wheel
        // restarts.
        co_await runtime::seconds(stopTime);
        if (stop) stop();
        co_await runtime::seconds(waitTime);
        if (end) end();
        if (CtrTurnPlate* live = self.get()) live->RestartSpin();
    };
    host->startRoutine(routine(self, stopRotateTime, WaitTime, std::move(onStop), std::move(onEnd)));
}

void CtrTurnPlate::RestartSpin() {
    GameObject* wheel = gameObject();
    runtime::tweens::kill(&wheel->rectTransform());
    const runtime::Vec3 r = wheel->rectTransform().localRotation();
    runtime::Handle<CtrTurnPlate> self(this);
    // Half of speed times time is the distance covered when accelerating evenly from rest to
    // AngularVelocity. At 60 degrees per second and 2 seconds that is 60 degrees. IdleSpin then
    // takes over from the angle reached.
    runtime::tweens::localRotate(*wheel, {r.x, r.y, r.z - 0.5f * AngularVelocity * beginRotateTime}, beginRotateTime,
                                 runtime::tweens::RotateMode::FastBeyond360)
        ->setEase(BeginRotateEase)
        .onComplete([self] {
            if (CtrTurnPlate* live = self.get()) live->IdleSpin();
        });
}

// ---- CtrPopTurnPlate ----

void CtrPopTurnPlate::OnInit(PopTurnPlate& p) {
    pop_ = runtime::Handle<PopTurnPlate>(&p);
    GameObject* root = gameObject();
    runtime::Handle<CtrPopTurnPlate> self(this);
    // Binds one button to one method. A missing button is logged and skipped, so the other still
    // works. The click handler keeps a handle and the method pointer, nothing from this function's
    // scope.
    auto wire = [&](const char* path, void (CtrPopTurnPlate::*action)()) {
        GameObject* o = At(root, path);
        if (!o) {
            runtime::logError("{} has no {}", p.GetTemplatePath(), path);
            return;
        }
        MgrInputForClick::Get(o)->onClick = [self, action](GameObject*) {
            if (CtrPopTurnPlate* live = self.get()) (live->*action)();
        };
    };
    wire("SpinBtn", &CtrPopTurnPlate::OnSpinBtnClick);
    wire("SpinADBtn", &CtrPopTurnPlate::OnSpinAdBtnClick);
    if (GameObject* wheel = At(root, "Wheel")) {
        auto* plate = wheel->getComponent<CtrTurnPlate>();
        if (!plate) plate = wheel->addComponent<CtrTurnPlate>();
        turnPlate_ = runtime::Handle<CtrTurnPlate>(plate);
        plate->OnInit(p);
    } else {
        runtime::logError("{} has no Wheel", p.GetTemplatePath());
    }
}

void CtrPopTurnPlate::OnPop() {
    MgrTurnPlate::Instance().TodayShowedTurnPlate(true);
    UpdateUI();
    RefreshBonus();
    if (CtrTurnPlate* plate = turnPlate_.get()) plate->OnPopBegin();
    // Hides a reward picture left from an earlier showing.
    PlayReward("RewardReset");
}

// Can arrive while the wheel turns; isRolling then keeps the buttons inactive through both
// refreshes.
void CtrPopTurnPlate::OnCrossDay() {
    UpdateUI();
    RefreshBonus();
}

void CtrPopTurnPlate::RefreshBonus() {
    MgrTurnPlate::Instance().RefreshBonus();
    UpdateUI();
}

void CtrPopTurnPlate::UpdateUI() {
    const MgrTurnPlate& model = MgrTurnPlate::Instance();
    GameObject* root = gameObject();
    // The click handlers test this field and not the model, so a change to isRolling or to the
    // spin counts takes effect for them after the next UpdateUI.
    isSpinBtnInteractable = !isRolling && model.CanRoll();
    const std::string count = std::to_string(model.RollTimesRemaining()) + "/" + std::to_string(model.RollLimit());
    SetTextAt(root, "SpinBtn/SpinTextNumber", count);
    SetTextAt(root, "SpinADBtn/SpinADTextNumber", count);
    // One of the two buttons is visible at a time. With one free spin, SpinBtn shows at 0 rolled
    // and SpinADBtn from 1 on.
    const bool free = model.RolledTimes() < model.FreeRollTimes();
    Show(root, "SpinBtn", free);
    Show(root, "SpinADBtn", !free);
    // Spent buttons look spent.
    for (const char* path : {"SpinBtn", "SpinADBtn"})
        if (GameObject* b = At(root, path))
            if (auto* img = b->getComponent<runtime::Image>()) {
                runtime::Color c = img->color();
                // A turning wheel keeps the button fully opaque although it can't be pressed; it
                // fades when no spin is available at rest.
                c.a = isSpinBtnInteractable || isRolling ? 1.0f : 0.45f;
                img->setColor(c);
            }
    // After the last spin the multiplier stays visible until the wheel has finished, since it
    // still applies to the prize being shown.
    if (model.isReachRollTimesLimit() && !isRolling) {
        Show(root, "BounsText", false);
    } else {
        Show(root, "BounsText", true);
        const std::string bonus = "\xC3\x97" + std::to_string(model.BounsTimes());
        SetTextAt(root, "BounsText/BounsNumberText", bonus);
        SetTextAt(root, "BounsText/BounsNumberText2", bonus);
    }
}

void CtrPopTurnPlate::OnSpinBtnClick() {
    if (!isSpinBtnInteractable) return;
    AnalyticsLogger::LogEvent("CL_TU_TS", {{"Bouns times", MgrTurnPlate::Instance().BounsTimes()}});
    Spin();
}

void CtrPopTurnPlate::OnSpinAdBtnClick() {
    if (!isSpinBtnInteractable) return;
    AnalyticsLogger::LogEvent("CL_TU_TS", {{"Bouns times", MgrTurnPlate::Instance().BounsTimes()}});
    // The video reports through two callbacks that share this flag: one marks the reward as
    // earned, the other runs at closing and starts the spin. Waiting for the close keeps the wheel
    // from turning behind the video. The button state is checked again because it can change in
    // the meantime.
    auto rewarded = std::make_shared<bool>(false);
    runtime::Handle<CtrPopTurnPlate> self(this);
    const bool shown = AdPlaces::ShowRewardedVideo(
        PopTurnPlate::VIDEO_PLACEMENT, [rewarded] { *rewarded = true; },
        [rewarded, self] {
            CtrPopTurnPlate* live = self.get();
            if (*rewarded && live && live->isSpinBtnInteractable) live->Spin();
        });
    if (!shown)
        platform::AndroidPluginUtil::Toast(BehavApplyLanguage::Translate("No video is available right now. Please try again later."), 0);
}

void CtrPopTurnPlate::Spin() {
    MgrTurnPlate& model = MgrTurnPlate::Instance();
    const auto [slot, index] = model.Roll();
    // A negative index means nothing was drawn; the count and the rolling state stay as they were.
    if (index < 0) return;
    // What the draw credited, whatever a day change does to the multiplier while the wheel turns.
    TurnPlateReward won = slot;
    // The multiplier is applied now, to a copy: a slot worth 10 with a multiplier of 2 is shown as
    // 20.
    won.RewardNum = slot.RewardNum * model.BounsTimes();
    // The count and isRolling are both set before UpdateUI, which reads them to show the new
    // number and to disable the buttons.
    model.SetRolledTimes(model.RolledTimes() + 1);
    isRolling = true;
    UpdateUI();
    // The spin outlasts the guard's grace for anonymous holds: the wheel holds it while it shows.
    auto hold = std::make_shared<InputHold>(InputHold::Raise(*this));
    runtime::Handle<CtrPopTurnPlate> self(this);
    CtrTurnPlate* plate = turnPlate_.get();
    // Shared ownership lets each copy of this callback refer to the same hold. It is released on
    // both paths, also when the controller has gone, or input would stay held.
    auto end = [self, hold] {
        CtrPopTurnPlate* live = self.get();
        if (!live) {
            hold->Release();
            return;
        }
        live->UpdateUI();
        // Must be cleared before RefreshBonus, whose UpdateUI makes the buttons usable again once
        // it sees the wheel at rest.
        live->isRolling = false;
        live->RefreshBonus();
        hold->Release();
        // Checked after the refresh, so the pop-up closes by itself when no spin is left.
        if (MgrTurnPlate::Instance().isReachRollTimesLimit())
            if (PopTurnPlate* pop = live->pop_.get()) pop->Close();
    };
    auto stop = [self, won] {
        if (CtrPopTurnPlate* live = self.get()) live->ShowReward(won);
    };
    if (plate) plate->RollThePlate(index, stop, end);
    else {
        // Without a wheel both steps run at once, so the reward is still shown and the hold is
        // still released.
        stop();
        end();
    }
}

void CtrPopTurnPlate::ShowReward(const TurnPlateReward& credited) {
    switch (credited.Type) {
        case RewardType::Gold: {
            // Credited by the draw; the flight shows it arriving.
            const int coins = credited.RewardNum;
            if (MgrFlyObject::Exists() && MgrFlyObject::Instance().inited) MgrFlyObject::Instance().FlyCoins(coins);
            else {
                // With no flight to bring the coins in, the same amount is taken from the cache
                // here and the coin item is updated directly.
                MgrProp::Instance().UseCache(PropType::Coin, coins);
                MgrProp::Instance().GetItem(PropType::Coin).ForceUpdate();
            }
            break;
        }
        case RewardType::Hint: PlayReward("RewardHint"); break;
        case RewardType::AutoPencil: PlayReward("RewardAutoPencil"); break;
    }
}

void CtrPopTurnPlate::PlayReward(const char* clip) {
    GameObject* item = At(gameObject(), "RewardItem");
    if (!item) return;
    runtime::tweens::kill(item);
    const std::string name = clip;
    if (name == "RewardReset") {
        item->setActive(false);
        return;
    }
    const bool hint = name == "RewardHint";
    Show(item, "Hint", hint);
    Show(item, "AutoPencil", !hint);
    item->setActive(true);
    item->rectTransform().setLocalScale({0.2f, 0.2f, 1});
    runtime::tweens::scale(*item, 1.0f, 0.35f)->setEase(runtime::Ease::OutBack);
    runtime::Handle<GameObject> h = item->handle();
    runtime::tweens::delayedCall(1.2f, [h] {
        if (GameObject* o = h.get()) o->setActive(false);
    });
}

// ---- PopTurnPlate ----

void PopTurnPlate::LoadUI() {
    BasePop::LoadUI();
    GameObject* p = panel();
    SetCloseSymbol(p);
    if (GameObject* close = At(p, "CloseBtn")) {
        runtime::Handle<PopTurnPlate> self(this);
        MgrInputForClick::Get(close)->onClick = [self](GameObject*) {
            if (PopTurnPlate* live = self.get()) live->Close();
        };
    }
    if (!p) return;
    auto* ctr = p->getComponent<CtrPopTurnPlate>();
    if (!ctr) ctr = p->addComponent<CtrPopTurnPlate>();
    ctr_ = runtime::Handle<CtrPopTurnPlate>(ctr);
    ctr->OnInit(*this);
    // Guards against a second subscription if LoadUI runs again; otherwise one day change would
    // call the controller twice.
    if (!listening_) {
        listening_ = true;
        AppEvents::CrossDay += runtime::Delegate<void()>::bind(ctr, &CtrPopTurnPlate::OnCrossDay);
    }
}

void PopTurnPlate::onDestroy() {
    // Built from the same object and method as the subscription, so that it matches. This comes
    // before the base class tears the pop-up down, leaving no day-change call aimed at a destroyed
    // controller.
    if (listening_ && ctr_) AppEvents::CrossDay -= runtime::Delegate<void()>::bind(ctr_.get(), &CtrPopTurnPlate::OnCrossDay);
    listening_ = false;
    BasePop::onDestroy();
}

void PopTurnPlate::OnShow(const UIParam& param) {
    GameClockPop::OnShow(param);
    if (CtrPopTurnPlate* ctr = ctr_.get()) ctr->OnPop();
}

void PopTurnPlate::ApplyTheme(ThemeId theme) {
    GameClockPop::ApplyTheme(theme);
    const ThemeColors& t = ThemeColors::Table();
    GameObject* p = panel();
    TintStorePopFrame(*this, theme);
    TintAt(p, "CloseBtn", t.popPause_kuang, theme);
    TintAt(p, "SpinBtn/SpinTextNumber", t.pop_title, theme);
    TintAt(p, "SpinADBtn/SpinADTextNumber", t.pop_title, theme);
}

void PopTurnPlate::Close() { UIManager::Instance().ClosePop<PopTurnPlate>(); }

}  // namespace sudoku
