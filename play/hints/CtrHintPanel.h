#pragma once
// The hint panel: the template "HintUI" under the play page's panel, with the dim layer over
// the page, the text panel with the technique's name and its explanation in a scroll view,
// and the OK button. OK and a touch on the dim layer both close it, and both run the same
// closing action (the hint's step). The masks and frames the board places over its units
// are the children "showMask" and "showMaskKuang", left to the board.
#include <functional>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class CanvasGroup;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace runtime

namespace sudoku {

class CtrHintPanel : public runtime::Component {
public:
    static constexpr const char* TemplatePath = "UI/HintUI";
    static constexpr float HINT_BOOT_TIME = 0.3f;      // the dim layer fades in
    static constexpr float HINT_SHOW_TIP_TIME = 0.2f;  // the text panel fades in

    // Builds the panel under parent, hidden; null (logged) when the template is missing.
    static CtrHintPanel* Create(runtime::GameObject* parent);

    // Shows the title (translated, shrunk to fit) and the explanation (as built), from the top.
    void Show(const std::string& title, const std::string& text);
    void Hide();
    bool Shown() const { return shown_; }
    // Panel, title and text colours of a theme.
    void ApplyHintTheme(ThemeId theme);

    // Runs once per close, from OK or the dim layer.
    std::function<void()> onClose;

    runtime::GameObject* hintParent() const;
    runtime::Text* hintTitle() const { return hintTitle_.get(); }
    runtime::Text* hintTxt() const { return hintTxt_.get(); }

protected:
    void update() override;

private:
    void Bind();
    void Close();
    void FitContent();

    runtime::Handle<runtime::GameObject> blackMask_Hint;
    runtime::Handle<runtime::GameObject> okBtn_Hint;
    runtime::Handle<runtime::Image> hintTxtBG;
    runtime::Handle<runtime::ScrollRect> hintTipScrollRect;
    runtime::Handle<runtime::Text> hintTxt_;
    runtime::Handle<runtime::Text> hintTitle_;
    runtime::Handle<runtime::CanvasGroup> maskGroup_;
    runtime::Handle<runtime::CanvasGroup> panelGroup_;
    bool shown_ = false;
    float maskFade_ = 0, panelFade_ = 0;  // seconds left of each fade-in
    bool fitPending_ = false;
};

}  // namespace sudoku
