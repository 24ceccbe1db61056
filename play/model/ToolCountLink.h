#pragma once
// Where the game meets the tool counts (hints, auto-notes): the counts raise the special-hint
// change, and take a game's own special-hint count when a game starts over. Until the tool
// counts are in place the loader is empty and nothing is taken.
#include <functional>

#include "runtime/event/MulticastEvent.h"

namespace sudoku {

struct ToolCountLink {
    // Raised with the new count whenever the special hints change.
    static inline runtime::MulticastEvent<int> OnSpecialHintsChanged;
    // The tool counts take this count as the current special hints.
    static inline std::function<void(int)> LoadSpecialHints;
};

}  // namespace sudoku
