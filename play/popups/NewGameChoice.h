#pragma once
// New Game from a pop-up over the play page.
#include "play/model/SudokuGame.h"
#include "play/popups/CorePlayLinks.h"
#include "play/services/GameManager.h"
#include "play/start/UIDifficultySelect.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/UIManager.h"

namespace sudoku {

// Shared by the pause and game-over pop-ups: a daily or activity game leaves by the page's
// back action; any other game goes to the difficulty choice, which closes the pop-up on a
// choice and shows the banner again whenever it closes.
template <typename Pop>
inline void OpenNewGameChoice() {
    SudokuGame* game = GameManager::Instance().CurGame.get();
    const PuzzleSource source = game ? game->SourceID() : PuzzleSource::Ordinary;
    UIManager& ui = UIManager::Instance();
    if (source == PuzzleSource::Daily || source == PuzzleSource::Activity) {
        ui.HideNow<Pop>();
        if (CorePlayLinks::Back) CorePlayLinks::Back();
        return;
    }
    if (AroundGameServices::SetBannerShown) AroundGameServices::SetBannerShown(false);
    DifficultySelectParam choice;
    choice.onSelect = [](SudokuType, Difficulty) { UIManager::Instance().HideNow<Pop>(); };
    choice.onCancel = [] {
        if (AroundGameServices::SetBannerShown) AroundGameServices::SetBannerShown(true);
    };
    ui.ShowTransient<UIDifficultySelect>(UIParam(choice));
}

}  // namespace sudoku
