#pragma once
// One card of the activity page: a tile over a piece of the picture, coloured by its puzzle's
// difficulty, marked while that puzzle is started but unfinished, gone once it is won (so the
// picture shows through), and pulsing while it is the selected card.
#include <cstdint>

#include "engine/puzzle/PuzzleTypes.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/input/EventHandlers.h"
#include "runtime/render/Color.h"

namespace runtime {
class GameObject;
class Image;
}  // namespace runtime

namespace sudoku {

class CtrPuzzle;

// What the page owning the cards gives them: the theme's card colours and the selection.
class ActiPuzzleCardHost {
public:
    virtual ~ActiPuzzleCardHost() = default;
    runtime::Color EasyColor, MediumColor, HardColor, ExpertColor, SelectedColor, Kuang;
    virtual CtrPuzzle* CurCtrPuzzle() const = 0;
    virtual void SetCurCtrPuzzle(CtrPuzzle* card) = 0;
};

class CtrPuzzle : public runtime::Component, public runtime::PointerClickHandler {
public:
    // Difficulty numbers as the activity save data keeps them.
    enum DiffNumber : std::int32_t { Easy = 1, Medium = 2, Hard = 3, Expert = 4 };
    static constexpr float PULSE_SCALE = 1.08f;
    static constexpr float PULSE_TIME = 0.45f;

    void InitUI(int id, ActiPuzzleCardHost* page);
    void Init(std::int32_t difficulty, SaveState state);
    void SetState(SaveState state);
    void Selected();
    // The page has switched its colours to the new theme already.
    void SetTheme();
    bool ActiveSelf() const;

    int ID() const { return id_; }
    SaveState State() const { return saveState_; }
    std::int32_t Diff() const { return diff_; }
    runtime::Color PreColor() const { return preColor_; }
    bool Animating() const { return animating_; }

    void onPointerClick(runtime::PointerEventData& data) override;
    // Lets the page refuse taps (input blocked, a flight under way).
    static inline bool (*ClickAllowed)() = nullptr;

protected:
    void onDestroy() override;

private:
    void ApplyDifficultyColor(std::int32_t difficulty);
    void SelectedLook();
    void NormalLook();
    void StopPulse();
    runtime::Image* Bg() const;

    int id_ = -1;
    ActiPuzzleCardHost* page_ = nullptr;
    runtime::Handle<runtime::GameObject> kuang_, img_, progress_;
    SaveState saveState_ = SaveState::UnStart;
    std::int32_t diff_ = Easy;
    runtime::Color preColor_ = runtime::Color::white();
    bool animating_ = false;
};

}  // namespace sudoku
