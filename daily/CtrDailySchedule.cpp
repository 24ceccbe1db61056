/*
 * Runs the strip above the daily calendar: the progress bar, the three reward boxes, and the
 * month's trophy with its unlock animation and ring of stars. SetValueBy loads a month: it stores
 * the days and the month, UpdateBoxes claims the boxes reached and sets complete, and complete
 * decides the cup's look. AnimateJindu moves the bar first, then goes through the same
 * UpdateBoxes, but also pays and opens the pop-up. Collecting the reward leads to CompleteShowCup,
 * which plays the unlock if the month is complete. The cup's State must be set before its picture
 * is chosen.
 */
#include "daily/CtrDailySchedule.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/MgrSound.h"
#include "daily/CtrCalender.h"
#include "daily/CtrPageDaily.h"
#include "daily/DailyLinks.h"
#include "daily/MgrSpriteAtlas.h"
#include "daily/PopDailyReward.h"
#include "runtime/anim/Animation.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {

void Activate(runtime::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

// ---- cups

void CtrCupBase::InitUI() {
    // The pictures are shared by all cups, so the first one loads them. The flag is set before
    // loading, so a sprite that was not found is not asked for again.
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        SetThemeColor(UIEnvironment::CurrentTheme());
        MgrSpriteAtlas& atlases = MgrSpriteAtlas::Instance();
        for (int m = 1; m <= 12; ++m) {
            // Month 5 gives (5 - 1) / 4 + 1 = 2, so its cup is "jiangbei5" in the second atlas;
            // month 12 falls in the third.
            const std::string n = std::to_string((m - 1) / 4 + 1), name = "jiangbei" + std::to_string(m);
            cupSpriteArr[m - 1] = atlases.GetSprite(ATLAS + n, name);
            cupSpriteGeryArr[m - 1] = atlases.GetSprite(GREY_ATLAS + n, name);
        }
    }
}

// Changes only the shared colours. A cup already on screen keeps its old one until it is painted
// again, as CtrDailySchedule::SetTheme does through SetState.
void CtrCupBase::SetThemeColor(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    lockColor_daily = ThemeColors::Get(t.cup_lockColor_daily, theme);
    unLockColor_daily = ThemeColors::Get(t.cup_unLockColor_daily, theme);
    lockColor_cupRoom = ThemeColors::Get(t.cup_lockColor_cupRoom, theme);
    unLockColor_cupRoom = ThemeColors::Get(t.cup_unLockColor_cupRoom, theme);
}

std::shared_ptr<runtime::Sprite> CtrCupBase::GetCupSprite(int month) const {
    if (month < 1 || month > 12) {
        runtime::logError("no cup for month {}", month);
        return nullptr;
    }
    // The choice follows State, so State has to be set before the picture is.
    return State == CupState::UnLock ? cupSpriteArr[month - 1] : cupSpriteGeryArr[month - 1];
}

void CtrCupBase::SetCupImage(int month) {
    if (runtime::Image* image = GetCupImage()) image->setSprite(GetCupSprite(month));
}

// The cup is hidden by its alpha and stays active, so its update keeps running.
void CtrCupBase::SetVisible(bool visible) {
    runtime::CanvasGroup* group = gameObject()->getComponent<runtime::CanvasGroup>();
    if (!group) group = gameObject()->addComponent<runtime::CanvasGroup>();
    group->setAlpha(visible ? 1.0f : 0.0f);
    group->setBlocksRaycasts(visible);
}

// For the daily cup this repaints colour and visibility but not the picture; a change between won
// and not won also needs SetCupImage.
void CtrCupBase::SetState(CupState state) {
    if (state == CupState::Hide) SetVisible(false);
    else if (state == CupState::UnLock) {
        SetVisible(true);
        SetUnLock(false);
    } else {
        SetVisible(true);
        SetLockLook();
    }
    State = state;
}

void CtrDailyCup::Init(int year, int month) {
    Year = year;
    Month = month;
    InitUI();
    SetLockLook();
    State = CupState::Lock;
}

runtime::Image* CtrDailyCup::GetCupImage() {
    runtime::GameObject* cup = gameObject()->findChild("Cup");
    return cup ? cup->getComponent<runtime::Image>() : nullptr;
}

void CtrDailyCup::SetLockLook() {
    SetVisible(true);
    if (runtime::Image* image = GetCupImage()) {
        // A fade still running would go on painting over the lock colour.
        runtime::tweens::kill(image);
        image->setColor(lockColor_daily);
    }
    // A colour fade cut short here still gives the taps back.
    if (fadeBlocking_) {
        fadeBlocking_ = false;
        MgrInput::BlockInput(false);
    }
    Activate(gameObject()->findChild("Particle System"), false);
}

void CtrDailyCup::SetCupImage(int month) {
    Month = month;
    CtrCupBase::SetCupImage(month);
}

runtime::Animation* CtrDailyCup::CupAni() {
    runtime::GameObject* go = gameObject();
    runtime::Animation* ani = go->getComponent<runtime::Animation>();
    if (!ani) {
        ani = go->addComponent<runtime::Animation>();
        // SetUnLock starts the clip itself, so the component must not play on its own when it is
        // added.
        ani->setPlayAutomatically(false);
        if (!ani->addClip(CLIP, "CupUnlock")) runtime::logError("trophy: no clip {}", CLIP);
    }
    return ani;
}

void CtrDailyCup::SetUnLock(bool animate) {
    // Set first, because SetCupImage picks the coloured or the grey picture by State.
    State = CupState::UnLock;
    runtime::Image* image = GetCupImage();
    if (!animate) {
        Activate(gameObject()->findChild("Particle System"), true);
        if (image) {
            runtime::tweens::kill(image);
            image->setColor(unLockColor_daily);
        }
        return;
    }
    ++unlockAnimations_;
    // The clip shows the won cup over the grey one; after a short wait the cup itself turns.
    if (runtime::GameObject* over = gameObject()->findChild("Cup (1)"))
        if (auto* overImage = over->getComponent<runtime::Image>()) overImage->setSprite(cupSpriteArr[std::clamp(Month, 1, 12) - 1]);
    // Taps wait for both the colour and the clip.
    if (image && !fadeBlocking_) {
        // The flag marks a block held by this cup. A second call during the fade takes the branch
        // below and raises no further one.
        fadeBlocking_ = true;
        MgrInput::BlockInput(true);
        runtime::Handle<CtrDailyCup> self(this);
        runtime::tweens::kill(image);
        // The wait of 0.64 s and the fade of 0.2 s together end 0.84 s after the call.
        runtime::tweens::color(*image, unLockColor_daily, FADE_TIME)
            ->setDelay(WAIT_TIME)
            .onStart([self] {
                // Month is read when the fade starts, not when it was ordered, so a month switched
                // during the wait is the one shown.
                if (CtrDailyCup* live = self.get()) live->SetCupImage(live->Month);
            })
            .onComplete([self] {
                // SetLockLook may have released the block already; the flag keeps it from being
                // released twice.
                if (CtrDailyCup* live = self.get(); live && live->fadeBlocking_) {
                    live->fadeBlocking_ = false;
                    MgrInput::BlockInput(false);
                }
            });
    } else if (image) {
        SetCupImage(Month);
        image->setColor(unLockColor_daily);
    }
    // Input is blocked only if the clip really started, since update gives it back once the clip
    // has stopped.
    if (runtime::Animation* ani = CupAni(); ani && !clipBlocking_ && ani->play("CupUnlock")) {
        clipBlocking_ = true;
        MgrInput::BlockInput(true);
    }
}

void CtrDailyCup::update() {
    if (!clipBlocking_) return;
    runtime::Animation* ani = gameObject()->getComponent<runtime::Animation>();
    // A missing Animation counts as finished, so the block does not wait for a clip that cannot
    // end.
    if (ani && ani->isPlaying()) return;
    clipBlocking_ = false;
    MgrInput::BlockInput(false);
}

void CtrDailyCup::onDestroy() {
    // A block raised here is released even when the page goes away mid-animation.
    if (clipBlocking_) MgrInput::BlockInput(false);
    // The fade and the clip each raised a block of their own, so each flag still set gives one
    // back.
    if (fadeBlocking_) MgrInput::BlockInput(false);
    clipBlocking_ = fadeBlocking_ = false;
}

// ---- stars

int CtrStarEffect::StarCount() const {
    int n = 0;
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i)
        if (gameObject()->child(i)->name().rfind("Star", 0) == 0) ++n;
    return n;
}

void CtrStarEffect::Build() {
    // onEnable runs each time the object is switched on; without this check each time would add
    // eight more stars.
    if (built_) return;
    built_ = true;
    runtime::GameObject* go = gameObject();
    for (int i = 0; i < STAR_COUNT; ++i) {
        runtime::GameObject* star = go->scene().createObject("Star" + std::to_string(i), go);
        runtime::RectTransform& rt = star->rectTransform();
        // Anchored to the middle, so Place can set a star by its offset from the centre.
        rt.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        const float size = i % 2 == 0 ? 34.0f : 22.0f;
        rt.setSizeDelta({size, size});
        auto* image = star->addComponent<runtime::Image>();
        image->setSprite(SPRITE);
        image->setRaycastTarget(false);
        image->setColor(runtime::Color::fromBytes(255, 236, 160));
    }
}

void CtrStarEffect::onEnable() {
    Build();
    Place();
}

void CtrStarEffect::update() {
    // The time is not reset when the object is switched on again, so the ring goes on from where
    // it stopped.
    time_ += static_cast<float>(engine().time().deltaTime());
    Place();
}

void CtrStarEffect::Place() {
    constexpr float pi = 3.14159265f;
    const runtime::Vec2 size = gameObject()->rectTransform().sizeDelta();
    // An object of 200 by 240 gives a radius of 84; the odd stars sit further in, at 0.78 of that,
    // about 65.5.
    const float radius = std::min(size.x, size.y) * 0.42f;
    // Counts stars only, so other children leave no gap in the ring. Star 2 of 8 starts a quarter
    // turn round.
    int i = 0;
    for (std::size_t c = 0; c < gameObject()->childCount(); ++c) {
        runtime::GameObject* star = gameObject()->child(c);
        if (star->name().rfind("Star", 0) != 0) continue;
        // Each star on its own spoke of a ring turning once in 12 s, twinkling every 1.2 s.
        const float angle = 2.0f * pi * (static_cast<float>(i) / STAR_COUNT + time_ / 12.0f);
        const float phase = time_ / 1.2f + static_cast<float>(i) * 0.37f;
        // Swings between 0 and 1. At time 0 star 0 has 0.5, which gives a scale of 0.65 and an
        // alpha of 0.625; at 0 it is still drawn, with scale 0.3 and alpha 0.25.
        const float twinkle = 0.5f + 0.5f * std::sin(2.0f * pi * phase);
        const float r = radius * (i % 2 == 0 ? 1.0f : 0.78f);
        runtime::RectTransform& rt = star->rectTransform();
        rt.setAnchoredPosition({r * std::cos(angle), r * std::sin(angle)});
        rt.setLocalScale({0.3f + 0.7f * twinkle, 0.3f + 0.7f * twinkle, 1.0f});
        if (auto* image = star->getComponent<runtime::Image>()) image->setColor(image->color().withAlpha(0.25f + 0.75f * twinkle));
        ++i;
    }
}

void CtrDailyCup::HideDust() { Activate(gameObject()->findChild("Dust"), false); }

// ---- schedule

void CtrDailySchedule::Init(CtrPageDaily* page) {
    page_ = page;
    runtime::GameObject* go = gameObject();
    // A missing object is logged and leaves an empty handle, so the methods below check their
    // handles before use.
    auto handle = [&](const char* path) {
        runtime::GameObject* o = go->find(path);
        if (!o) runtime::logError("CtrDailySchedule: no {}", path);
        return o ? o->handle() : runtime::Handle<runtime::GameObject>();
    };
    date_ = handle("UIPanel/Date");
    slider_ = handle("Down/slider");
    fill_ = handle("Down/slider/Fill Area/Fill");
    for (int i = 0; i < 3; ++i) boxes_[i] = handle(("Down/boxs/box" + std::to_string(i)).c_str());
    if (runtime::GameObject* trophy = go->find("UIPanel/trophy")) {
        CtrDailyCup* cup = trophy->getComponent<CtrDailyCup>();
        if (!cup) cup = trophy->addComponent<CtrDailyCup>();
        trophy_ = runtime::Handle<CtrDailyCup>(cup);
        if (runtime::GameObject* stars = trophy->findChild("Particle System"); stars && !stars->getComponent<CtrStarEffect>())
            stars->addComponent<CtrStarEffect>();
    }
    RefreshToday();
}

void CtrDailySchedule::RefreshToday() {
    const runtime::DateTime& today = MgrDaily::Instance().Today();
    // Init turns the cup back to locked but leaves its picture alone; SetValueBy then brings both
    // in line with the month shown.
    if (CtrDailyCup* cup = trophy_.get()) cup->Init(today.year, today.month);
}

void CtrDailySchedule::PlaceBoxes() {
    // Boxes stand where the bar reaches their day counts.
    runtime::GameObject* slider = slider_.get();
    const float width = slider ? slider->rectTransform().sizeDelta().x : 800.0f;
    for (int i = 0; i < 3; ++i) {
        runtime::GameObject* box = boxes_[i].get();
        if (!box) continue;
        const int threshold = i == 2 ? totalDays : (i == 0 ? MgrDaily::BOX_STEP_1 : MgrDaily::BOX_STEP_2);
        // On a bar 800 wide in a month of 30 days, a box for 10 days stands about 133 left of the
        // middle, and the whole-month box 400 to the right, at the end of the bar.
        box->rectTransform().setAnchoredPosition({width * (static_cast<float>(threshold) / totalDays - 0.5f), 0.0f});
        if (runtime::GameObject* num = box->findChild("Num"))
            if (auto* t = num->getComponent<runtime::Text>()) t->setText(std::to_string(threshold));
    }
}

void CtrDailySchedule::ShowValue(float value) {
    // Kept even when there is no bar to draw, because the tween in AnimateJindu starts from it.
    value_ = std::clamp(value, 0.0f, 1.0f);
    runtime::GameObject* fill = fill_.get();
    runtime::GameObject* slider = slider_.get();
    if (!fill || !slider) return;
    fill->rectTransform().setSizeDelta({slider->rectTransform().sizeDelta().x * value_, 0.0f});
}

void CtrDailySchedule::ShowBox(int box, bool open) {
    runtime::GameObject* o = boxes_[box].get();
    if (!o) return;
    Activate(o->findChild("lihe1"), !open);
    Activate(o->findChild("lihe2"), open);
}

// The order matters: UpdateBoxes needs the days and the month, CompleteShowCup needs complete, and
// SetCupImage needs the State that CompleteShowCup has set.
void CtrDailySchedule::SetValueBy(CtrCalender& calender, bool updateProgress) {
    totalDays = calender.TotalDays;
    shownYear_ = calender.Year;
    shownMonth_ = calender.Month;
    PlaceBoxes();
    SetJindu(calender.Jindu, calender.CalSaveData, updateProgress);
    CompleteShowCup(false);
    SetDateText(calender.Year, calender.Month);
    if (CtrDailyCup* cup = trophy_.get()) cup->SetCupImage(calender.Month);
}

void CtrDailySchedule::SetJindu(int progress, DailyMonthData& data, bool update) {
    // The bar, the boxes and complete then keep what an earlier call gave them.
    if (!update) return;
    // 12 of 30 days fill 0.4 of the bar; a total of zero shows an empty bar instead of dividing by
    // it.
    ShowValue(totalDays > 0 ? static_cast<float>(progress) / totalDays : 0.0f);
    // Boxes passed here are only taken: nothing is paid and no pop-up opens.
    UpdateBoxes(progress, data);
}

void CtrDailySchedule::AnimateJindu(int progress, DailyMonthData& data, std::function<void()> done) {
    const float target = totalDays > 0 ? static_cast<float>(progress) / totalDays : 0.0f;
    runtime::Handle<CtrDailySchedule> self(this);
    // Only the address is kept, so the caller's month data has to live until the bar has arrived.
    DailyMonthData* month = &data;
    auto arrived = [self, progress, month, done] {
        CtrDailySchedule* live = self.get();
        // With the schedule gone no box is claimed or paid, but the caller is still told that the
        // move is over.
        if (!live) {
            if (done) done();
            return;
        }
        live->animating_ = false;
        // True only if this very call claimed a box, so arriving again at one already taken pays
        // nothing and opens nothing.
        if (live->UpdateBoxes(progress, *month)) {
            live->AddReward();
            UIManager::Instance().OpenPop<PopDailyReward>(UIParam(static_cast<IDailyRewardOwner*>(live)));
        }
        // Follows the opening of the pop-up directly, without waiting for the reward to be
        // collected.
        if (done) done();
    };
    animating_ = true;
    runtime::tweens::kill(this);
    runtime::tweens::to<float>([self] { return self ? self->value_ : 0.0f; },
                               [self](float v) {
                                   if (CtrDailySchedule* live = self.get()) live->ShowValue(v);
                               },
                               target, JINDU_ANI_TIME, runtime::tweens::componentTarget(*this))
        ->onComplete(arrived);
}

bool CtrDailySchedule::UpdateBoxes(int progress, DailyMonthData& data) {
    complete = progress >= totalDays;
    runtime::logInfo("SetComplete {}", complete);
    bool claimed = false;
    for (int i = 0; i < 3; ++i) {
        const int threshold = MgrDaily::BoxThreshold(shownYear_, shownMonth_, i);
        if (progress < threshold) {
            ShowBox(i, false);
            continue;
        }
        if (data.boxStateArr[i] == DailyBoxState::None_Obtain) {
            MgrSound::Instance().PlaySound("sound_dailyBox");
            // Stored before anything is paid or shown; of two taken at once the later one is
            // the one paid and shown.
            if (MgrDaily::Instance().ClaimBox(shownYear_, shownMonth_, i)) {
                // The caller's data is marked too, so the next pass does not claim the box again
                // and ShowBox below opens it.
                data.boxStateArr[i] = DailyBoxState::Obtained;
                // If progress 20 claims boxes 0 and 1 in one pass, this ends as 1.
                unlockBoxIndexReward = i;
                claimed = true;
            }
        }
        // A box whose claim was refused stays closed here and is tried again on the next pass.
        ShowBox(i, data.boxStateArr[i] == DailyBoxState::Obtained);
    }
    return claimed;
}

void CtrDailySchedule::CompleteShowCup(bool animate) {
    runtime::logInfo("CompleteShowCup {}", complete);
    CtrDailyCup* cup = trophy_.get();
    if (!cup) return;
    // The value is the one left by the last UpdateBoxes, so that has to run first for the month
    // shown.
    if (complete) {
        if (animate) MgrSound::Instance().PlaySoundDelayed("sound_getcup", 0.05f);
        cup->SetUnLock(animate);
    } else {
        cup->SetLockLook();
        // SetLockLook only paints, so State is set here for the SetCupImage that may follow.
        cup->State = CupState::Lock;
    }
}

int CtrDailySchedule::GetHintRewardCount() const {
    // The index is -1 until this schedule has claimed its first box.
    if (unlockBoxIndexReward < 0) {
        runtime::logError("GetHintRewardCount");
        return 0;
    }
    // Box 0 gives one hint, box 1 one auto-note, and box 2 one of each.
    return rewardArr[unlockBoxIndexReward][0];
}

int CtrDailySchedule::GetAutoRewardCount() const {
    if (unlockBoxIndexReward < 0) {
        runtime::logError("GetAutoRewardCount");
        return 0;
    }
    return rewardArr[unlockBoxIndexReward][1];
}

// The index stays as it is after paying, so each further call pays the same box once more.
void CtrDailySchedule::AddReward() {
    const int hints = GetHintRewardCount(), autos = GetAutoRewardCount();
    if (hints <= 0 && autos <= 0) return;
    if (DailyLinks::GrantTools) DailyLinks::GrantTools(hints, autos);
    else runtime::logError("daily box reward not paid: no tool counts (hints {}, auto-notes {})", hints, autos);
}

void CtrDailySchedule::SetDateText(int year, int month) {
    // These fields are more than the title's: UpdateBoxes takes its thresholds from them and
    // claims boxes for the month they name.
    shownYear_ = year;
    shownMonth_ = month < 1 || month > 12 ? 1 : month;
    runtime::GameObject* date = date_.get();
    if (auto* text = date ? date->getComponent<runtime::Text>() : nullptr)
        LanguageManager::Instance().ApplyText(text, "{0} {1}", true, true,
                                              {MgrDaily::GetLocalMonthName(shownMonth_, false), std::to_string(year)});
}

void CtrDailySchedule::RefreshLanguage() { SetDateText(shownYear_, shownMonth_); }

void CtrDailySchedule::SetTheme(ThemeId theme) {
    const ThemeColors& t = ThemeColors::Table();
    // The new colours must be in place before SetState, which is called with the cup's present
    // state just to repaint it.
    CtrCupBase::SetThemeColor(theme);
    if (CtrDailyCup* cup = trophy_.get()) cup->SetState(cup->State);
    auto tint = [&](runtime::GameObject* o, const ThemeColorArray& entry) {
        if (auto* g = o ? o->getComponent<runtime::Graphic>() : nullptr) g->setColor(ThemeColors::Get(entry, theme));
    };
    if (runtime::GameObject* slider = slider_.get()) {
        tint(slider, t.dai_jindu_grey);
        tint(slider->findChild("Background"), t.dai_jindu_grey);
    }
    tint(fill_.get(), t.dai_jindu_blue);
    tint(date_.get(), t.dai_Month);
    for (auto& box : boxes_)
        if (runtime::GameObject* o = box.get()) tint(o->findChild("Num"), t.sta_item_leftTxt);
}

void CtrDailySchedule::HideDust() {
    if (CtrDailyCup* cup = trophy_.get()) cup->HideDust();
}

void CtrDailySchedule::PlayRewardTargetBtnAni() {
    if (page_) page_->PlayPlayBtnAni();
}

runtime::Vec3 CtrDailySchedule::GetRewardTargetBtnPos() { return page_ ? page_->GetPlayBtnPos() : runtime::Vec3{}; }

}  // namespace sudoku
