#pragma once
// The consent dialog service. On the first run it shows our own consent form over the game
// (may ads be personalised?); the player's answer is stored ("UMP_Consent": 1 yes, 0 no) and
// handed to the completion, and later runs answer from the store without asking. The data
// request page opens the form again to let the player change their answer.
#include <functional>
#include <vector>

#include "runtime/core/Handle.h"

namespace runtime {
class GameObject;
}

namespace sudoku::platform {

class MgrUMP {
public:
    static constexpr const char* Key_Consent = "UMP_Consent";
    static constexpr const char* TemplatePath = "UI/PopConsent";

    static MgrUMP& Instance();
    static void Reset();

    // Calls done(consent) with the stored answer, or once the player has answered the form.
    void RequestUMP(std::function<void(bool consent)> done);
    // Shows the form whatever was answered before; the new answer replaces the stored one.
    void ShowUMPDialog(std::function<void(bool consent)> done = nullptr);
    // Stored answer: 1 yes, 0 no, -1 never asked.
    static int StoredAnswer();
    bool FormShowing() const { return form_.get() != nullptr; }

    // Everyone told of each answer (the ad SDK's consent switch).
    static inline std::function<void(bool consent)> onAnswer;

private:
    void ShowForm();
    void Answer(bool consent);

    runtime::Handle<runtime::GameObject> form_;
    std::vector<std::function<void(bool)>> waiting_;
};

}  // namespace sudoku::platform
