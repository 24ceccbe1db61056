#pragma once
// The pencil notes of one cell: a fixed grid (3x3 on 9x9, 2x3 on 6x6, 4x4 on 16x16) in which
// the note d always sits at the same place, row by row from 1. Absent notes are hidden, so a
// note never moves when others come or go. Notes marked as "same" or "conflict" are drawn bold
// in their marking colour.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "ui/theme/ThemeId.h"

namespace runtime {
class GameObject;
class Text;
}  // namespace runtime

namespace sudoku {

class SudokuDefine;

class CtrNote {
public:
    // Automatic notes fade in over this time.
    static constexpr float NOTE_FADE_TIME = 0.2f;
    void InitUI(runtime::GameObject* noteRoot, const SudokuDefine& define, float cellWidth, float cellHeight);
    void SetNoteFontSize(int fontSizeIndex);

    // Loads a notes string (digits as board characters, either case; repeats read once).
    void SetNotes(const std::string& notes);
    std::string GetNotesStr() const;
    bool AddNote(int digit);
    bool RemoveNote(int digit) { return RemoveNotes({digit}); }
    bool RemoveNotes(const std::vector<int>& digits);
    void ClearAllNote();
    // Every digit of the grid that no given or right peer holds.
    void FastNote(const std::vector<int>& peerDigits);
    bool Contains(int digit) const { return NoteSet.count(digit) != 0; }
    int NoteCount() const { return static_cast<int>(NoteSet.size()); }
    bool ExistNote() const { return !NoteSet.empty(); }

    void HighLightNum(int digit);
    void CancelHighlight();
    void ApplyTheme(ThemeId theme);
    // While a hint is explained: the notes' text colour and some notes drawn bold in their
    // own colours; cleared when the explanation closes.
    void SetHintColours(std::optional<runtime::Color> text, std::map<int, runtime::Color> marks);
    void ClearHintColours();
    bool HintColoured() const { return hintText_.has_value() || !hintMarks_.empty(); }
    void SetActive(bool on);
    bool Active() const;

    std::set<int> NoteSet;
    std::set<int> HighlightNote;
    std::set<int> ConflictNote;

private:
    void Redraw();

    runtime::Handle<runtime::GameObject> root_;
    std::vector<runtime::Handle<runtime::Text>> texts_;
    const SudokuDefine* define_ = nullptr;
    int note_row = 3, note_col = 3;
    runtime::Color normal_, highlight_, conflict_;
    std::optional<runtime::Color> hintText_;
    std::map<int, runtime::Color> hintMarks_;
};

}  // namespace sudoku
