#pragma once
// Connects the screens around a game to the screens that open them: the statistics page's reset
// question and the play page, which opens the pause, game-over and
// result screens and is driven by them in turn.
#include <memory>

namespace runtime {
class GameObject;
}

namespace sudoku {

class BasePage;
class SudokuGame;

struct AroundGame {
    // Sets the statistics link (only when still empty); a build with the debug
    // tools also puts the cheat panel on the interface root.
    static void Wire(runtime::GameObject* uiRoot);
    // Joins the play page and the screens around it, each link only when still empty: the
    // page opens the pause, game-over and result screens here, and those act on the page
    // (its resume, restart, second chance, back and clock text).
    static void WirePlayPage();
    // The play page's pause pop-up, game-over pop-up (VIP or not) and result page.
    static void OpenPause(BasePage& corePlay);
    static void OpenGameOver(BasePage& corePlay, bool vip);
    static void OpenResult(std::shared_ptr<SudokuGame> game);
};

}  // namespace sudoku
