#pragma once
// The few settings the game model reads, straight from the key/value store under the settings'
// own keys and with their defaults, so the model follows whatever the settings page stored.
#include "engine/puzzle/GameCompleteInfo.h"

namespace sudoku {

struct GameSettingsLink {
    // A wrong digit costs a life only when on.
    static bool MistakeLimit();
    // On: digits are judged against the answer; off: only against clashes.
    static bool AnsCheck();
    // The ten settings a game's record copies.
    static CompleteInfoSettings ForRecord();
};

}  // namespace sudoku
