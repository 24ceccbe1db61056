#pragma once
// The feedback page: the player's free text goes with the device description to the feedback
// server ("/feedback") and a check mark thanks them; nobody waits for the answer. The page
// stays open with the text, so a second send is a second post.
#include <string>

#include "runtime/core/Handle.h"
#include "ui/framework/BasePage.h"

namespace runtime {
class CanvasGroup;
class InputField;
}  // namespace runtime

namespace sudoku {

class PageFeedback : public BasePage {
public:
    static constexpr const char* Path = "/feedback";
    static constexpr int SortingOrder = 30;

    std::string GetTemplatePath() override { return "UI/PageFeedback"; }
    runtime::GameObject* GetBackBtn() override;
    void LoadUI() override;
    void OnShow(const UIParam& param) override;
    void ApplyTheme(ThemeId theme) override;
    void ApplyShowLayer() override { SetPageCanvasLayer(SortingOrder); }
    void ApplyHideLayer() override { SetPageCanvasLayer(SortingOrder); }
    void ApplyRestLayer() override { SetPageCanvasLayer(SortingOrder); }

    void OnOK();
    // "hosts.feedback" + "/feedback".
    static std::string Url();
    // The device description with the message as "OtherQuestions"; non-ASCII text is escaped,
    // so the body is ASCII and arrives whole.
    static std::string BuildBody(const std::string& message);
    static void SendFeedback(const std::string& text);

private:
    void PlayThanks();

    runtime::Handle<runtime::GameObject> thankyouImg, okBtn;
    runtime::Handle<runtime::CanvasGroup> thankyouCanvasGroup;
    runtime::Handle<runtime::InputField> input_message;
};

}  // namespace sudoku
