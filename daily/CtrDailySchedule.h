#pragma once
// Above the daily calendar: the month title, the bar of completed days over the month's days,
// the three reward boxes (10 days, 20 days, the whole month) and the month's trophy. A box is
// stored as taken when it is reached, before its pop-up opens, so it pays once.
#include <array>
#include <functional>
#include <memory>

#include "daily/MgrDaily.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Color.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class Animation;
class Sprite;
class GameObject;
class Image;
}  // namespace runtime

namespace sudoku {

class CtrCalender;
class CtrPageDaily;

// Whoever opens the reward pop-up: where the items fly and what reacts when they land.
class IDailyRewardOwner {
public:
    virtual ~IDailyRewardOwner() = default;
    virtual runtime::Vec3 GetRewardTargetBtnPos() = 0;
    virtual void PlayRewardTargetBtnAni() = 0;
    virtual void DoWhenHidePopReward() = 0;
    // After the reward was collected (the month's trophy lights up if it is complete).
    virtual void OnRewardCollected() {}
    virtual int HintCount() const = 0;
    virtual int AutoCount() const = 0;
    // Pays the reward once more (a watched video pays twice more).
    virtual void AddReward() = 0;
    // The rewarded-video placement of the tripling button.
    virtual const char* VideoPlacement() const { return "VDT"; }
};

enum class CupState { Lock = 0, UnLock = 1, Hide = 2 };

// A cup picture: the month's own cup when won, its grey form when not, invisible for a month
// still to come. The pictures come from the cup atlases, four months to an atlas.
class CtrCupBase : public runtime::Component {
public:
    static constexpr const char* ATLAS = "Cups/jiangbei_Atlas";
    static constexpr const char* GREY_ATLAS = "Cups/jiangbei_grey_Atlas";
    int Year = 0, Month = 0;
    CupState State = CupState::Lock;
    void InitUI();
    virtual void SetState(CupState state);
    // The month's coloured cup when won, its grey one otherwise.
    std::shared_ptr<runtime::Sprite> GetCupSprite(int month) const;
    virtual void SetCupImage(int month);
    static void SetThemeColor(ThemeId theme);
    static inline runtime::Color lockColor_daily = runtime::Color::black(), unLockColor_daily = runtime::Color::white(),
                                 lockColor_cupRoom = runtime::Color::black(), unLockColor_cupRoom = runtime::Color::white();
    // One per month, January first; read once, by the first cup made.
    static inline std::array<std::shared_ptr<runtime::Sprite>, 12> cupSpriteArr, cupSpriteGeryArr;
    static constexpr float FADE_TIME = 0.2f;

protected:
    virtual runtime::Image* GetCupImage() = 0;
    virtual void SetLockLook() = 0;
    virtual void SetUnLock(bool animate) = 0;
    void SetVisible(bool visible);
};

// The sparkle around a won month's trophy: stars on a slowly turning ring, each twinkling in its
// own phase. It runs while its object is active.
class CtrStarEffect : public runtime::Component {
public:
    static constexpr int STAR_COUNT = 8;
    static constexpr const char* SPRITE = "Sprites/Daily/star";
    int StarCount() const;
    float Time() const { return time_; }

protected:
    void onEnable() override;
    void update() override;

private:
    void Build();
    void Place();
    float time_ = 0.0f;
    bool built_ = false;
};

class CtrDailyCup : public CtrCupBase {
public:
    static constexpr float WAIT_TIME = 0.64f;
    static constexpr const char* CLIP = "Anim/Daily/CupUnlock";
    void Init(int year, int month);
    void SetUnLock(bool animate) override;
    void SetLockLook() override;
    // Also keeps the month.
    void SetCupImage(int month) override;
    void HideDust();
    int UnlockAnimations() const { return unlockAnimations_; }
    // The unlock clip or the colour fade is still running (input waits meanwhile).
    bool Unlocking() const { return clipBlocking_ || fadeBlocking_; }

protected:
    runtime::Image* GetCupImage() override;
    void update() override;
    void onDestroy() override;

private:
    runtime::Animation* CupAni();
    int unlockAnimations_ = 0;
    bool clipBlocking_ = false, fadeBlocking_ = false;
};

class CtrDailySchedule : public runtime::Component, public IDailyRewardOwner {
public:
    static constexpr std::array<std::array<int, 2>, 3> rewardArr{{{1, 0}, {0, 1}, {1, 1}}};

    void Init(CtrPageDaily* page);
    void RefreshToday();
    void SetValueBy(CtrCalender& calender, bool updateProgress);
    void SetJindu(int progress, DailyMonthData& data, bool update);
    static constexpr float JINDU_ANI_TIME = 0.3f;
    // Moves the bar; once there, a box reached now is taken, paid and shown in the reward pop-up,
    // then `done`.
    void AnimateJindu(int progress, DailyMonthData& data, std::function<void()> done = nullptr);
    bool Animating() const { return animating_; }
    bool UpdateBoxes(int progress, DailyMonthData& data);
    void CompleteShowCup(bool animate);
    void SetDateText(int year, int month);
    void RefreshLanguage();
    void SetTheme(ThemeId theme);
    void HideDust();

    int GetHintRewardCount() const;
    int GetAutoRewardCount() const;
    float Value() const { return value_; }
    int UnlockedBoxIndex() const { return unlockBoxIndexReward; }
    CtrDailyCup* Trophy() const { return trophy_.get(); }

    // IDailyRewardOwner
    runtime::Vec3 GetRewardTargetBtnPos() override;
    void PlayRewardTargetBtnAni() override;
    void DoWhenHidePopReward() override {}
    void OnRewardCollected() override { CompleteShowCup(true); }
    int HintCount() const override { return GetHintRewardCount(); }
    int AutoCount() const override { return GetAutoRewardCount(); }
    void AddReward() override;

private:
    void ShowValue(float value);
    void PlaceBoxes();
    void ShowBox(int box, bool open);

    CtrPageDaily* page_ = nullptr;
    runtime::Handle<runtime::GameObject> date_, fill_, slider_;
    std::array<runtime::Handle<runtime::GameObject>, 3> boxes_;
    runtime::Handle<CtrDailyCup> trophy_;
    int totalDays = 31;
    bool complete = false;
    int unlockBoxIndexReward = -1;
    int shownYear_ = 0, shownMonth_ = 1;
    float value_ = 0.0f;
    bool animating_ = false;
};

}  // namespace sudoku
