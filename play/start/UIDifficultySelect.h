#pragma once
// The small panel that slides up when the player asks for a new game: four 9x9 difficulties,
// the 6x6 and the 16x16 board. A choice ends the player's unfinished ordinary game as a loss
// (when opened from a page or pop-up), tells a pop-up opener what was chosen, and starts the new
// game through the game manager once the panel has slid away.
#include <functional>

#include "engine/puzzle/PuzzleTypes.h"
#include "runtime/core/Handle.h"
#include "ui/framework/BaseThrowawayUI.h"

namespace sudoku {

// The opener's part when a pop-up opens the panel: onSelect closes that pop-up; onCancel runs
// after every close of the panel (a choice included) and shows the banner again.
struct DifficultySelectParam {
    std::function<void(SudokuType, Difficulty)> onSelect;
    std::function<void()> onCancel;
};

class UIDifficultySelect : public BaseThrowawayUI {
public:
    static constexpr float kShowTime = 0.25f;
    static constexpr float kHideTime = 0.2f;

    struct Choice {
        const char* button;
        SudokuType type;
        Difficulty difficulty;
        const char* event;
    };
    // The six buttons in order; the events of Medium and 16x16 begin with the digit zero.
    static const Choice kChoices[6];

    std::string GetTemplatePath() override { return "UI/UIDifficultySelect"; }
    float SHOW_TIME() const override { return kShowTime; }
    float HIDE_TIME() const override { return kHideTime; }
    runtime::Image* FindBgImage() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void OnHideEnd() override;
    void ApplyTheme(ThemeId theme) override;
    void PlayTransition(bool show, UIAction complete) override;

    void Choose(const Choice& choice);
    const UIParam& Source() const { return source_; }

private:
    UIParam source_;
    bool choosing_ = false;
};

}  // namespace sudoku
