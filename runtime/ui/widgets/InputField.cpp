/*
 * Keeps one filtered UTF-8 string and mirrors it into a text component and a placeholder. Typed
 * text and text set from code both go through filter, which tests it character by character; a
 * result that differs is stored, shown by refresh and then announced, unless the caller asked for
 * silence. Focus is a separate flag that only setFocused changes, together with the request for
 * text input and the end-of-edit event. Keys and typed text are ignored while the flag is off.
 */
#include "runtime/ui/widgets/InputField.h"

#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/ui/graphics/Text.h"

namespace runtime {

namespace {

// Length of the UTF-8 sequence that starts with this byte (1 for stray bytes).
std::size_t sequenceLength(unsigned char c) {
    // The high bits of the lead byte give the length: 110xxxxx starts two bytes, 1110xxxx three,
    // 11110xxx four. 0xC3 >> 5 is 6, so it reads as 2.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Splits UTF-8 into characters, keeping malformed tails as single bytes.
template <typename F>
void forEachCharacter(std::string_view s, F&& f) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
        // A sequence cut off by the end of the text goes out byte by byte, which also keeps s[i +
        // k] below within the text.
        if (i + n > s.size()) n = 1;
        // A byte that is no continuation sets n to 1, which ends this loop too: E2 41 42 comes out
        // as three single bytes.
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
        f(s.substr(i, n));
        i += n;
    }
}

}  // namespace

int InputField::characterCount(std::string_view utf8) {
    int n = 0;
    forEachCharacter(utf8, [&](std::string_view) { ++n; });
    return n;
}

std::string InputField::filter(std::string_view typed, std::string_view before) const {
    // The existing text is kept as it is and only new characters are tested. With a limit of 5,
    // "abc" followed by "defg" gives "abcde".
    std::string out(before);
    int count = characterCount(before);
    forEachCharacter(typed, [&](std::string_view ch) {
        if (characterLimit > 0 && count >= characterLimit) return;
        // Multi-byte characters turn into '\0' here, which none of the digit and letter tests
        // accept, so only Standard lets them in.
        const char c = ch.size() == 1 ? ch[0] : '\0';
        bool ok = true;
        if (c == '\r') return;  // line breaks arrive as '\n' only
        if (c == '\n' && lineType == LineType::SingleLine) return;
        switch (contentType) {
            case ContentType::Standard: break;
            case ContentType::IntegerNumber:
                // The sign is tested against the text built so far, so "1-2" becomes "12".
                ok = (c >= '0' && c <= '9') || (c == '-' && out.empty());
                break;
            case ContentType::DecimalNumber:
                ok = (c >= '0' && c <= '9') || (c == '-' && out.empty()) || (c == '.' && out.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                break;
        }
        if (!ok) return;
        out += ch;
        ++count;
    });
    return out;
}

void InputField::set(std::string text, bool notify) {
    // Filtering against an empty start replaces the text instead of appending. The comparison uses
    // the filtered result, so setting "1a2" on an integer field that holds "12" changes nothing
    // and raises nothing.
    std::string filtered = filter(text, {});
    if (filtered == text_) return;
    text_ = std::move(filtered);
    refresh();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = Handle<Text>(text);
    refresh();
}

void InputField::setPlaceholder(GameObject* placeholder) {
    placeholder_ = Handle<GameObject>(placeholder);
    refresh();
}

void InputField::refresh() {
    if (Text* t = textComponent_.get(); t && t->text() != text_) t->setText(text_);
    if (GameObject* p = placeholder_.get()) {
        const bool show = text_.empty();
        if (p->activeSelf() != show) p->setActive(show);
    }
}

void InputField::setFocused(bool focused) {
    // Return, deselecting and disabling can all end the same edit; this check lets onEndEdit fire
    // once for it.
    if (focused_ == focused) return;
    focused_ = focused;
    if (EventSystem* es = EventSystem::current()) es->queue().setTextInputWanted(focused);
    if (!focused) onEndEdit.invoke(text_);
}

void InputField::activateInputField() {
    if (!isInteractable()) return;
    // Selecting may already focus the field through onSelect. The call below covers a missing
    // event system and a field that is selected but no longer focused.
    if (EventSystem* es = EventSystem::current(); es && es->selected() != gameObject()) es->setSelected(gameObject());
    setFocused(true);
}

void InputField::deactivateInputField() { setFocused(false); }

void InputField::onPointerClick(PointerEventData&) { activateInputField(); }

void InputField::onSelect() {
    Selectable::onSelect();
    if (isInteractable()) setFocused(true);
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    setFocused(false);
}

void InputField::onDisable() {
    Selectable::onDisable();
    setFocused(false);
}

void InputField::onKeyDown(int key) {
    if (!focused_) return;
    if (key == kKeyBackspace) {
        if (text_.empty()) return;
        // Remove the last whole character.
        std::size_t cut = text_.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
        // The walk back stops at a lead byte. If the length it announces differs from the bytes
        // found, the tail is malformed and only its last byte goes. In 61 C3 A9, cut stops at 1,
        // both lengths are 2, and 61 remains.
        if (sequenceLength(static_cast<unsigned char>(text_[cut])) != text_.size() - cut) cut = text_.size() - 1;
        text_.erase(cut);
        refresh();
        onValueChanged.invoke(text_);
    } else if (key == kKeyReturn) {
        if (lineType == LineType::MultiLineNewline) {
            // The break takes the path of typed text, so the content type and the character limit
            // can still refuse it.
            onTextInput("\n");
            return;
        }
        setFocused(false);
        // Focus is already off, so a deselect caused by this call has nothing left to end. An
        // onEndEdit handler may have selected something else, which must then stay selected.
        if (EventSystem* es = EventSystem::current(); es && es->selected() == gameObject()) es->setSelected(nullptr);
    }
}

void InputField::onTextInput(std::string_view typed) {
    if (!focused_) return;
    std::string next = filter(typed, text_);
    if (next == text_) return;
    text_ = std::move(next);
    refresh();
    onValueChanged.invoke(text_);
}

void InputField::remapReferences(const CloneMap& map) {
    textComponent_ = map.remap(textComponent_);
    placeholder_ = map.remap(placeholder_);
}

}  // namespace runtime
