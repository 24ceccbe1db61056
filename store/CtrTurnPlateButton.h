#pragma once
// The lucky-wheel button of the home page. While spins are left today it shows the wheel and
// opens the wheel pop-up; once the day's spins are used it turns into a free-coin entry, shown
// only while a rewarded video is ready; with neither it shows nothing. A change of look plays
// a short shrink and grow. The home page tells it when it appears and disappears.
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/routine/Routine.h"
#include "ui/theme/ThemeId.h"

namespace sudoku {

class CtrTurnPlateButton : public runtime::Component {
public:
    static constexpr float SwitchSeconds = 0.18f;

    void InitUI();
    void OnAppear();
    void OnDisappear();
    void SetTheme(ThemeId theme);
    void RefreshButton();
    void OnTurnPlateClick();
    void OnAffordGoldClick();

    bool Appearing() const { return appearing_; }
    int Appearances() const { return appearances_; }
    bool showingTurnPlate() const { return showingTurnPlate_; }
    bool showingAffordGold() const { return showingAffordGold_; }

protected:
    void update() override;

private:
    void CheckSwitch();
    void PlayIconReset();
    static runtime::Routine SwitchRoutine(runtime::Handle<CtrTurnPlateButton> self);
    runtime::GameObject* turnPlate() const;
    runtime::GameObject* affordGold() const;
    bool appearing_ = false;
    int appearances_ = 0;
    bool showingTurnPlate_ = false;
    bool showingAffordGold_ = false;
    bool switching_ = false;
};

// The page name the wheel's events carry: "PageMain", "PageCorePlay" or empty.
std::string TurnPlateCurrentPage();

}  // namespace sudoku
