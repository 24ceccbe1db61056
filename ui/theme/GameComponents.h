#pragma once

namespace sudoku {

// Lets templates name the game's own components (theme items and the small text, switch and
// mesh-effect components): registers them with the engine's component registry. Safe to call
// more than once; the start-up calls it before the first template is made.
void RegisterGameComponents();

}  // namespace sudoku
