#pragma once
// What one hint shows on the board and in the panel, as data the board draws: frames and
// masks over spans of cells, the cell to fill, reference digits with the cells their ripple
// covers, and the notes drawn as supporting or as to be removed. Colours are named by their
// theme table entries; the board looks them up.
#include <map>
#include <string>
#include <vector>

namespace sudoku {

enum class HintKind {
    None,        // nothing was shown or changed
    Purchase,    // no hint left: the purchase pop-up for hints opens
    Technique,   // a solving step with its panel
    SmartNotes,  // wrong digits or notes are marked and repaired on closing
    Fill,        // the selected cell took its answer at once
};

// A frame or a mask spans the rectangle from the first to the last cell.
struct HintSpan {
    int first = 0;
    int last = 0;
    friend bool operator==(const HintSpan&, const HintSpan&) = default;
};

// One reference digit: its cell takes the reference colours, the others are covered in a
// ripple outward from it (only the empty ones show the cover mark).
struct HintReference {
    int digit = 0;
    int cell = -1;
    std::vector<int> covered;
};

struct HintDisplay {
    HintKind kind = HintKind::None;
    int methodID = 0;
    std::string title;
    std::string text;

    std::vector<HintSpan> frames;  // at most 2
    std::vector<HintSpan> masks;   // at most 6
    int fillCell = -1;             // background hint_fillBlock
    int fillDigit = 0;             // what closing places there
    bool blinkAnswer = false;      // the answer blinks in the fill cell (ids 1..8)
    int highlightNote = 0;         // the fill cell's note drawn highlighted (ids 9..11)
    std::vector<HintReference> references;
    std::map<int, std::vector<int>> refNotes;     // notes in hint_refNote, background hint_refNoteBlock
    std::map<int, std::vector<int>> removeNotes;  // notes in hint_removeNote, text hint_removeNormalNote
    std::vector<int> removeTextCells;             // notes text hint_removeNormalNote, none marked
    std::vector<int> refTextCells;                // notes text hint_refNormalNote
    std::vector<int> removeBlockCells;            // background hint_removeNoteBlock (givens among removal cells)
    std::vector<int> noteBlockCells;              // background hint_refNoteBlock
    std::vector<int> refNumberCells;              // background hint_refNumberBlock, digit hint_refNumber
};

}  // namespace sudoku
