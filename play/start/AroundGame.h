#pragma once
// Connects the screens around a game to the screens that open them: the home page's New Game,
// the statistics page's reset question, and the entry points the play page calls when it
// pauses, loses or wins a game.
#include <memory>

namespace runtime {
class GameObject;
}

namespace sudoku {

class BasePage;
class SudokuGame;

struct AroundGame {
    // Sets the home and statistics links (each only when still empty); a build with the debug
    // tools also puts the cheat panel on the interface root.
    static void Wire(runtime::GameObject* uiRoot);
    // The play page's pause pop-up, game-over pop-up (VIP or not) and result page.
    static void OpenPause(BasePage& corePlay);
    static void OpenGameOver(BasePage& corePlay, bool vip);
    static void OpenResult(std::shared_ptr<SudokuGame> game);
};

}  // namespace sudoku
