/*
 * Holds a cell's pencil notes as sets of digits and draws them with one text object per possible
 * digit, built once and then only shown, hidden or recoloured. Changes to the digits, theme or
 * hint colours end in Redraw, which works out every text afresh from the current state. InitUI has
 * to come first, since its grid size decides which digits are accepted.
 */
#include "play/board/CtrNote.h"

#include <algorithm>

#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/SudokuDefine.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

void CtrNote::InitUI(runtime::GameObject* noteRoot, const SudokuDefine& define, float cellWidth, float cellHeight) {
    root_ = noteRoot ? noteRoot->handle() : runtime::Handle<runtime::GameObject>();
    // Only the address is kept, so the definition must outlive this object.
    define_ = &define;
    // The note grid has the shape of a box turned on its side: as many columns as a box has.
    note_col = define.BoxColumns();
    note_row = define.BoxRows();
    // Sides 9 and 16 get a fixed square grid; other sizes keep the box's own shape.
    if (define.SideLength() == 9) note_row = note_col = 3;
    if (define.SideLength() == 16) note_row = note_col = 4;
    texts_.clear();
    if (!noteRoot) return;
    const float w = cellWidth / static_cast<float>(note_col);
    const float h = cellHeight / static_cast<float>(note_row);
    for (int d = 1; d <= note_row * note_col; ++d) {
        // Digits fill the grid row by row. With three columns, digit 6 gets row 1, column 2, and
        // its centre lies at 2.5 widths across and 1.5 heights down.
        const int r = (d - 1) / note_col, c = (d - 1) % note_col;
        runtime::GameObject* o = noteRoot->createChild("n" + std::to_string(d));
        auto& rt = o->rectTransform();
        rt.setAnchors({0, 1}, {0, 1});
        rt.setPivot({0.5f, 0.5f});
        rt.setSizeDelta({w, h});
        rt.setAnchoredPosition({w * (static_cast<float>(c) + 0.5f), -h * (static_cast<float>(r) + 0.5f)});
        auto* t = o->addComponent<runtime::Text>();
        t->setText(NumToStr(d, false, true));
        t->setAlignment(runtime::TextAnchor::MiddleCenter);
        t->setHorizontalOverflow(runtime::HorizontalWrapMode::Overflow);
        t->setVerticalOverflow(runtime::VerticalWrapMode::Overflow);
        t->setRaycastTarget(false);
        o->setActive(false);
        // Digit d must end up at index d - 1, because Redraw derives the digit from the index.
        texts_.emplace_back(t);
    }
}

void CtrNote::SetNoteFontSize(int fontSizeIndex) {
    if (!define_) return;
    // The three allowed indexes mean that NoteFontSizes must have at least three entries.
    const int index = std::clamp(fontSizeIndex, 0, 2);
    const int size = static_cast<int>(static_cast<float>(define_->NoteFontSizes()[static_cast<std::size_t>(index)]) *
                                      define_->NoteScale().x);
    for (auto& h : texts_)
        if (runtime::Text* t = h.get()) {
            t->setResizeTextForBestFit(false);
            // Best fit would override the chosen size, so it is switched off first. The scaled
            // size is cut to a whole number and never goes below 8.
            t->setFontSize(std::max(8, size));
        }
}

void CtrNote::SetNotes(const std::string& notes) {
    NoteSet.clear();
    HighlightNote.clear();
    ConflictNote.clear();
    const int most = note_row * note_col;
    for (char ch : notes) {
        const int d = CellValueOf(ch);
        // Characters that do not stand for a digit of this grid are skipped, so a 3 by 3 grid
        // drops a value of 10.
        if (d >= 1 && d <= most) NoteSet.insert(d);
    }
    Redraw();
}

std::string CtrNote::GetNotesStr() const {
    std::string out;
    // One character per digit, even above 9, so that SetNotes can read the text back character by
    // character.
    for (int d : NoteSet) out.push_back(CellCharOf(d));
    return out;
}

bool CtrNote::AddNote(int digit) {
    // False tells the caller that nothing changed, either because the digit is out of range or
    // because it is already noted.
    if (digit < 1 || digit > note_row * note_col || Contains(digit)) return false;
    NoteSet.insert(digit);
    Redraw();
    return true;
}

bool CtrNote::RemoveNotes(const std::vector<int>& digits) {
    bool any = false;
    for (int d : digits) {
        any |= NoteSet.erase(d) != 0;
        HighlightNote.erase(d);
        ConflictNote.erase(d);
    }
    // No redraw is needed if no note went away, since highlights show only on noted digits.
    if (any) Redraw();
    return any;
}

void CtrNote::ClearAllNote() {
    NoteSet.clear();
    HighlightNote.clear();
    ConflictNote.clear();
    Redraw();
}

void CtrNote::FastNote(const std::vector<int>& peerDigits) {
    NoteSet.clear();
    HighlightNote.clear();
    ConflictNote.clear();
    // Starts full and strikes out what the peers hold: on a 9 grid, peers 1, 2, 2 and 5 leave 3,
    // 4, 6, 7, 8 and 9. Zeros and repeats in the list do no harm.
    for (int d = 1; d <= note_row * note_col; ++d) NoteSet.insert(d);
    for (int d : peerDigits) NoteSet.erase(d);
    Redraw();
}

void CtrNote::HighLightNum(int digit) {
    if (!Contains(digit)) return;
    // Assignment replaces the set, so at most one digit is highlighted at a time.
    HighlightNote = {digit};
    Redraw();
}

void CtrNote::CancelHighlight() {
    if (HighlightNote.empty()) return;
    HighlightNote.clear();
    Redraw();
}

void CtrNote::ApplyTheme(ThemeId theme) {
    const ThemeColors& c = ThemeColors::Table();
    normal_ = ThemeColors::Get(c.normalNoteColor, theme);
    highlight_ = ThemeColors::Get(c.highlightNoteColor, theme);
    conflict_ = ThemeColors::Get(c.hint_removeNote, theme);
    Redraw();
}

// Hint colours lie over the normal ones without touching the digit sets, so clearing them brings
// the earlier look back.
void CtrNote::SetHintColours(std::optional<runtime::Color> text, std::map<int, runtime::Color> marks) {
    hintText_ = text;
    hintMarks_ = std::move(marks);
    Redraw();
}

void CtrNote::ClearHintColours() {
    if (!HintColoured()) return;
    hintText_.reset();
    hintMarks_.clear();
    Redraw();
}

void CtrNote::SetActive(bool on) {
    if (runtime::GameObject* r = root_.get()) r->setActive(on);
}

bool CtrNote::Active() const {
    const runtime::GameObject* r = root_.get();
    // Reports the root's own switch, not whether its parents are visible.
    return r && r->activeSelf();
}

void CtrNote::Redraw() {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        runtime::Text* t = texts_[i].get();
        if (!t) continue;
        const int d = static_cast<int>(i) + 1;
        const bool shown = Contains(d);
        t->gameObject()->setActive(shown);
        if (!shown) continue;
        // The first match wins: a mark for this digit, then the general hint colour, then
        // conflict, highlight and normal. Each branch also sets the font style, because the text
        // keeps the bold of an earlier draw.
        if (auto mark = hintMarks_.find(d); mark != hintMarks_.end()) {
            t->setColor(mark->second);
            t->setFontStyle(runtime::FontStyle::Bold);
            continue;
        }
        if (hintText_) {
            t->setColor(*hintText_);
            t->setFontStyle(runtime::FontStyle::Normal);
            continue;
        }
        const bool conflict = ConflictNote.count(d) != 0;
        const bool high = !conflict && HighlightNote.count(d) != 0;
        t->setColor(conflict ? conflict_ : high ? highlight_ : normal_);
        t->setFontStyle(conflict || high ? runtime::FontStyle::Bold : runtime::FontStyle::Normal);
    }
}

}  // namespace sudoku
