#pragma once
// The lucky wheel pop-up. The wheel turns slowly while the pop-up is open; a spin (the day's
// first is free, the others are paid by a watched video) credits its prize at once, stops the
// wheel on the prize's slot, shows the prize (coins fly to the bar), and the pop-up closes by
// itself after the day's last spin. The spin button says how many spins are left today and
// the badge what the next spin is worth.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/tween/Ease.h"
#include "store/MgrTurnPlate.h"
#include "store/StorePops.h"

namespace runtime {
class Text;
}

namespace sudoku {

class PopTurnPlate;
class CtrPopTurnPlate;

// Writes the close button's "X" under `panel`.
void SetCloseSymbol(runtime::GameObject* panel);

// The turning wheel and its six slot views.
class CtrTurnPlate : public runtime::Component {
public:
    void OnInit(PopTurnPlate& pop);
    void OnPopBegin() { IdleSpin(); }
    void IdleSpin();
    // Stops on slot `index`: `onStop` when the wheel rests, `onEnd` after the rest, then the
    // slow turn starts again.
    void RollThePlate(int index, std::function<void()> onStop, std::function<void()> onEnd);
    // The angle a stop on `index` ends at (the offset is the random spread within the slot).
    static float TargetAngle(int index, int slots, float offset);
    float Angle() const;
    float StopRotateTime() const { return stopRotateTime; }

    float AngularVelocity = 240.0f;
    float beginRotateTime = 0.5f;
    float WaitTime = 1.0f;
    runtime::Ease RotateEase = runtime::Ease::Linear;
    runtime::Ease BeginRotateEase = runtime::Ease::InQuad;
    runtime::Ease StopRotateEase = runtime::Ease::OutCubic;
    // The spread within the slot; tests may fix it.
    static inline std::function<float(float limit)> spread;

private:
    void InitRewards();
    void RestartSpin();
    runtime::Handle<PopTurnPlate> pop;
    float stopRotateTime = 0.0f;
    float rotateEulerAngles = 0.0f;
    int randomReward = -1;
};

class CtrPopTurnPlate : public runtime::Component {
public:
    void OnInit(PopTurnPlate& pop);
    void OnPop();
    void OnCrossDay();
    void RefreshBonus();
    void UpdateUI();
    void OnSpinBtnClick();
    void OnSpinAdBtnClick();
    void Spin();
    // The prize as the draw credited it (its amount already multiplied).
    void ShowReward(const TurnPlateReward& credited);

    bool isRolling = false;
    bool isSpinBtnInteractable = false;
    CtrTurnPlate* turnPlate() const { return turnPlate_.get(); }

private:
    void PlayReward(const char* clip);
    runtime::Handle<PopTurnPlate> pop_;
    runtime::Handle<CtrTurnPlate> turnPlate_;
};

class PopTurnPlate : public GameClockPop {
public:
    static constexpr const char* VIDEO_PLACEMENT = "VLTS";
    std::string GetTemplatePath() override { return "UI/TurnPlate/PopTurnPlate"; }
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void onDestroy() override;
    void Close();

    CtrPopTurnPlate* controller() const { return ctr_.get(); }

private:
    runtime::Handle<CtrPopTurnPlate> ctr_;
    bool listening_ = false;
};

}  // namespace sudoku
