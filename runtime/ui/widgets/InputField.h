#pragma once
// A one-line (or multi-line) text entry. Tapping it selects and focuses it: the event system
// then asks the window for OS text input, typed text is appended (filtered by the content
// type, cut at the character limit), Backspace removes the last character, and Return ends
// the edit (single line) or adds a line break (multi-line). Ending the edit, by Return or by
// pressing elsewhere, raises onEndEdit. The text shows in the text component; the placeholder
// object shows while the text is empty.
#include "runtime/ui/widgets/Selectable.h"
#include "runtime/ui/widgets/WidgetEvent.h"

#include <string>

namespace runtime {

class Text;

class InputField : public Cloneable<InputField, Selectable>,
                   public PointerClickHandler,
                   public KeyHandler,
                   public TextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    enum class LineType { SingleLine, MultiLineNewline };

    WidgetEvent<const std::string&> onValueChanged;
    WidgetEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered and cut like typed text; raises onValueChanged when it changed.
    void setText(std::string text) { set(std::move(text), true); }
    void setTextWithoutNotify(std::string text) { set(std::move(text), false); }

    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    // Characters (not bytes) at most; 0 for no limit.
    int characterLimit = 0;

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    GameObject* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(GameObject* placeholder);

    bool isFocused() const { return focused_; }
    // Focuses it as a tap would (selects it in the event system).
    void activateInputField();
    void deactivateInputField();

    void onPointerClick(PointerEventData& data) override;
    void onSelect() override;
    void onDeselect() override;
    void onKeyDown(int key) override;
    void onTextInput(std::string_view text) override;

    void remapReferences(const CloneMap& map) override;

    // Code points of a UTF-8 text (malformed bytes count one each).
    static int characterCount(std::string_view utf8);

protected:
    void onEnable() override { refresh(); }
    void onDisable() override;

private:
    void set(std::string text, bool notify);
    std::string filter(std::string_view typed, std::string_view before) const;
    void refresh();
    void setFocused(bool focused);

    std::string text_;
    bool focused_ = false;
    Handle<Text> textComponent_;
    Handle<GameObject> placeholder_;
};

}  // namespace runtime
