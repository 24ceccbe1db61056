#pragma once
// The data-request page: the player's message goes with the device description to the
// feedback server as a data-deletion request; every SDK is switched to limited data use at once
// and the consent form is shown again. Without a network only a toast says so, and nothing is
// recorded, so the player can try again.
#include "runtime/core/Handle.h"
#include "ui/framework/BasePage.h"

namespace runtime {
class CanvasGroup;
class InputField;
}  // namespace runtime

namespace sudoku {

class PagePrivavyDetails : public BasePage {
public:
    std::string GetTemplatePath() override { return "UI/PagePrivavyDetails"; }
    runtime::GameObject* GetBackBtn() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void OnSend();
    // Seam for tests and desktops without a network check.
    static bool NetworkReachable();
    // The rights text and the policy pointer read as one paragraph: scripts that put a space
    // after a full stop get one, the others (CJK, Thai) are joined as they stand.
    static std::string JoinSentences(const std::string& first, const std::string& second);

private:
    void PlayThankYou();

    runtime::Handle<runtime::GameObject> thankyouImg, okBtn, description, warningTxt;
    runtime::Handle<runtime::CanvasGroup> thankyouCanvasGroup;
    runtime::Handle<runtime::InputField> input_message;
};

}  // namespace sudoku
