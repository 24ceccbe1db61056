#pragma once
// What the main page needs of the page that shows a finished game's result: the game. When the
// main page comes back from such a page after a daily game, the daily calendar plays its medal.
#include <memory>

namespace sudoku {

class SudokuGame;

class IGameResultPage {
public:
    virtual ~IGameResultPage() = default;
    virtual std::shared_ptr<SudokuGame> FinishedGame() const = 0;
};

}  // namespace sudoku
