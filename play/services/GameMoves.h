#pragma once
// The player's moves on the current game as the cells make them: each move records its undo
// step, changes the model and the saved entries, feeds the play record, and stores the game.
// A won board ends the game; a board whose lives ran out is stored as failed until the player
// revives, restarts or gives up.
#include <string>

namespace sudoku {

class SudokuGame;

class GameMoves {
public:
    // A digit (0 clears) into a cell that is not a given. False when nothing changed.
    static bool PlaceNumber(int index, int num);
    // The notes of an empty cell, as board characters in note order.
    static bool SetNotes(int index, const std::string& notes);
    // Takes back the newest undo step. False when there is none.
    static bool Undo();
    // The notes of a cell of the current game.
    static std::string NotesOf(int index);
};

}  // namespace sudoku
