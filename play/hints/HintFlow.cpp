/*
 * Chooses what a press of the hint button gives and turns a solver step into marks for the board
 * plus an action to run on closing. OnHintBtnClick asks whether a hint may be used, lets the notes
 * check pick the range of method ids to search, and ends with a step, a notes repair or a plain
 * fill. Present and its helpers write the marks into display_ and store the board change in
 * OnHintOkBtnClick, which waits until EndHintDisplay runs it; a fill hint changes the board at
 * once instead. Cells count as row * 9 + column, units by kind (0 row, 1 column, 2 box) and index.
 */
#include "play/hints/HintFlow.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/solver/HintSolver.h"
#include "play/hints/HintTextBuilder.h"
#include "play/services/MgrSetting.h"
#include "runtime/log/Log.h"

namespace sudoku {
namespace {

// The cell loops and index sums below assume rows of nine. UseTechniqueHints tests the board size
// against this, so other sizes go straight to the fill hint, which does no such sums.
constexpr int kN = 9;

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Boxes count from left to right, then down. Integer division does the rounding: row 4, column 7
// gives 4 / 3 * 3 + 7 / 3 = 3 + 2 = box 5.
int BoxOf(int r, int c) { return r / 3 * 3 + c / 3; }

}  // namespace

// The board as the hint solver reads it.
struct HintFlow::Source : HintBoardSource {
    // Holds a reference and no copy, so each read sees the board as it is at that moment, and the
    // board has to outlive the flow.
    explicit Source(HintBoard& b) : board(b) {}
    int ShownDigit(int cell) const override { return board.Digit(cell); }
    int AnswerDigit(int cell) const override { return board.Answer(cell); }
    bool IsGiven(int cell) const override { return board.IsGiven(cell); }
    HintBoard& board;
};

HintFlow::HintFlow(HintBoard& board, HintServices services)
    : board_(board), services_(std::move(services)), solver_(std::make_unique<HintSolver>()),
      source_(std::make_unique<Source>(board)) {}

// Defaulted here because the header only declares HintSolver and Source, and their unique_ptr
// members need the complete types to delete them.
HintFlow::~HintFlow() = default;

// A true result is the precondition for CheckNotesForHint and FindStep in the button flow, since
// both walk 81 cells and assume 3x3 boxes.
bool HintFlow::UseTechniqueHints() const {
    const bool limit = services_.mistakeLimit ? services_.mistakeLimit() : MgrSetting::Instance().MistakeLimit();
    const bool hint = services_.hintSetting ? services_.hintSetting() : MgrSetting::Instance().Hint();
    return limit && hint && board_.Size() == kN;
}

// Collects the digits of peers that are given or right. Wrong digits are left out, as they would
// otherwise strike out notes that may be correct. A digit can appear twice, once from the row and
// once from the column, which does no harm because the callers just test membership.
std::vector<int> HintFlow::RightPeerDigits(int cell) const {
    const int r = cell / kN, c = cell % kN;
    std::vector<int> out;
    for (int k = 0; k < kN * kN; ++k) {
        if (k == cell) continue;
        const int kr = k / kN, kc = k % kN;
        // Sharing one unit makes a peer. Looping over cells rather than units means that a cell in
        // both the same row and the same box is visited once.
        if (kr != r && kc != c && BoxOf(kr, kc) != BoxOf(r, c)) continue;
        if (board_.IsGiven(k) || board_.IsRight(k)) out.push_back(board_.Digit(k));
    }
    return out;
}

// Sorts each faulty cell into one of three lists: a wrong digit, notes without the answer, or
// notes that clash with a peer. The lists outlive the call, since the marking of the notes hint
// and its closing action read them later. An empty cell without notes counts as missing its
// answer, so a board with no notes at all gives false.
bool HintFlow::CheckNotesForHint() {
    toClearNumList.clear();
    conflictDic.clear();
    toReFastNote.clear();
    for (int k = 0; k < kN * kN; ++k) {
        const int digit = board_.Digit(k);
        if (digit != 0) {
            if (!board_.IsGiven(k) && digit != board_.Answer(k)) toClearNumList.push_back(k);
            continue;
        }
        const DigitSet& notes = board_.Notes(k);
        // This test comes before the clash test because FillAllNotes builds such a cell's notes
        // afresh, so its clashes need no list of their own.
        if (!notes.Contains(board_.Answer(k))) {
            toReFastNote.push_back(k);
            continue;
        }
        // For example, notes 2, 5 and 7 with a right 5 in the same row give the clash list {5}.
        const std::vector<int> peers = RightPeerDigits(k);
        std::vector<int> clash;
        notes.ForEach([&](int d) {
            if (Contains(peers, d)) clash.push_back(d);
        });
        if (!clash.empty()) conflictDic[k] = clash;
    }
    return toClearNumList.empty() && conflictDic.empty() && toReFastNote.empty();
}

// Searches the method ids from..to. step_ is assigned after a successful search, so a failed one
// leaves it as it was; OnHintBtnClick resets it beforehand.
bool HintFlow::FindStep(int from, int to) {
    std::array<DigitSet*, 81> sets{};
    // The solver receives pointers to the board's own note sets, one for each cell in index order.
    for (int k = 0; k < 81; ++k) sets[static_cast<std::size_t>(k)] = &board_.Notes(k);
    if (!solver_->BindBoard(*source_, sets)) return false;
    std::shared_ptr<HintOperation> found;
    try {
        if (!solver_->FindHint(from, to, found)) return false;
    } catch (const SolverError& e) {
        // A board the solver cannot read gets no technique hint; the flow goes on without.
        runtime::logError("hint search {}..{} abandoned: {}", from, to, e.what());
        return false;
    }
    step_ = std::move(found);
    return step_ != nullptr;
}

// The order of the tests decides which help wins. The reset must stay below the showing_ test: a
// press during an open display would otherwise wipe its marks and its closing action.
const HintDisplay& HintFlow::OnHintBtnClick() {
    if (showing_) return display_;
    display_ = HintDisplay{};
    step_.reset();
    OnHintOkBtnClick = nullptr;
    const bool canUse = services_.canUseHint ? services_.canUseHint() : true;
    if (!canUse) {
        if (services_.openPurchase) services_.openPurchase();
        display_.kind = HintKind::Purchase;
        return display_;
    }
    if (UseTechniqueHints()) {
        // With faulty notes the search is limited to ids 1 to 8, whose presentation marks no
        // notes. If none of them applies, the notes repair is shown instead.
        if (!CheckNotesForHint()) {
            if (services_.stopCompletionEffects) services_.stopCompletionEffects();
            if (!FindStep(1, 8)) {
                // Spent here because ShowSmartNotesHint does not do it, whereas ShowTechnique
                // spends its own hint. Adding a call before ShowTechnique would charge twice.
                if (services_.useHint) services_.useHint();
                ShowSmartNotesHint();
                return display_;
            }
            ShowTechnique();
            return display_;
        }
        // Here the notes hold every answer and clash with no right peer, so steps that argue from
        // notes can be used. When none is found, the press falls through to the fill hint.
        if (FindStep(9, 22)) {
            if (services_.stopCompletionEffects) services_.stopCompletionEffects();
            ShowTechnique();
            return display_;
        }
    }
    GiveFillHint();
    return display_;
}

// Dereferences step_, so it may run only after FindStep has returned true.
void HintFlow::ShowTechnique() {
    display_.kind = HintKind::Technique;
    display_.methodID = step_->methodID;
    display_.title = HintTextBuilder::TechniqueName(step_->methodID);
    display_.text = HintTextBuilder::BuildExplanation(*step_);
    if (services_.useHint) services_.useHint();
    showing_ = true;
    Present(*step_);
}

// The flag is cleared and the action taken out before it runs, so a second call, even one made
// from inside the action, finds nothing left to apply.
bool HintFlow::EndHintDisplay() {
    if (!showing_) return false;
    showing_ = false;
    auto action = std::move(OnHintOkBtnClick);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    OnHintOkBtnClick = nullptr;
    if (action) action();
    return true;
}

// ---- marking ----------------------------------------------------------------------------

std::vector<int> HintFlow::UnitCells(int kind, int index) const {
    // Cells are produced in ascending order, so the first and last are opposite corners of the
    // unit; Frame and Mask build their spans from these two. A bad index or kind is logged and
    // gives an empty list, for which those two add no span.
    std::vector<int> cells;
    if (index < 0 || index >= kN) {
        runtime::logError("hint: no unit {} of kind {}", index, kind);
        return cells;
    }
    for (int i = 0; i < kN; ++i) {
        switch (kind) {
            case 0: cells.push_back(index * kN + i); break;
            case 1: cells.push_back(i * kN + index); break;
            // Box 5 with i = 7 gives row 3 + 2 = 5 and column 6 + 1 = 7, which is cell 52.
            case 2: cells.push_back((index / 3 * 3 + i / 3) * kN + index % 3 * 3 + i % 3); break;
            default: runtime::logError("hint: unit kind {} is not a row, column or box", kind); return {};
        }
    }
    return cells;
}

// Returns the unit's cells as well as adding the span, so that a caller can mark notes in the same
// unit. Box 4 becomes the span from 30 to 50.
std::vector<int> HintFlow::Frame(int kind, int index) {
    auto cells = UnitCells(kind, index);
    if (!cells.empty()) display_.frames.push_back({cells.front(), cells.back()});
    return cells;
}

// Works like Frame but adds to the masks; its result is often passed straight to ReferenceDigit.
std::vector<int> HintFlow::Mask(int kind, int index) {
    auto cells = UnitCells(kind, index);
    if (!cells.empty()) display_.masks.push_back({cells.front(), cells.back()});
    return cells;
}

void HintFlow::FrameBoard() { display_.frames.push_back({0, kN * kN - 1}); }

// Marks the cell and sets what closing places there. Ids 9 to 11 also come through here, do not
// blink, and get their highlighted note from Present afterwards.
void HintFlow::FillCell(int r, int c, int methodID, int digit) {
    const int cell = r * kN + c;
    display_.fillCell = cell;
    display_.fillDigit = digit;
    display_.blinkAnswer = methodID <= 8;
    // Cell and digit are captured by value because the action runs long after this call has
    // returned.
    OnHintOkBtnClick = [this, cell, digit] { board_.PlaceDigit(cell, digit); };
}

// The first cell that shows the digit becomes the reference and the others are covered in the
// order given. If no cell shows it, or the list is empty, no reference is added and a mask made
// earlier stays.
void HintFlow::ReferenceDigit(const std::vector<int>& cells, int digit) {
    auto ref = std::find_if(cells.begin(), cells.end(), [&](int k) { return board_.Digit(k) == digit; });
    if (ref == cells.end()) {
        runtime::logError("cell is null");
        return;
    }
    HintReference reference{digit, *ref, {}};
    for (int k : cells)
        if (k != *ref) reference.covered.push_back(k);
    display_.references.push_back(std::move(reference));
}

// Shows just those digits a cell really has as notes: for digits 2, 5 and 8, a cell noted 2 and 8
// shows 2 and 8. Filled cells and cells with none of the digits get no mark.
void HintFlow::ReferenceNotes(const std::vector<int>& cells, const std::vector<int>& digits) {
    for (int k : cells) {
        if (board_.Digit(k) != 0) continue;
        std::vector<int> shown;
        board_.Notes(k).ForEach([&](int d) {
            if (Contains(digits, d)) shown.push_back(d);
        });
        if (shown.empty()) continue;
        display_.refNotes[k] = shown;
        display_.refTextCells.push_back(k);
        display_.noteBlockCells.push_back(k);
    }
}

// Marks the notes that closing will remove and returns the cells that have such notes, ready for
// RemoveNotesAction. Cells with other notes get the text colour, and each cell passed in gets the
// background, even a filled one. Callers must take the reference cells out of the list first.
std::vector<int> HintFlow::RemovableNotes(const std::vector<int>& cells, const std::vector<int>& digits) {
    std::vector<int> collected;
    for (int k : cells) {
        const DigitSet& notes = board_.Notes(k);
        std::vector<int> marked;
        notes.ForEach([&](int d) {
            if (Contains(digits, d)) marked.push_back(d);
        });
        if (!marked.empty()) {
            display_.removeNotes[k] = marked;
            collected.push_back(k);
        } else if (!notes.Empty()) {
            display_.removeTextCells.push_back(k);
        }
        display_.removeBlockCells.push_back(k);
    }
    return collected;
}

// Stores a closing action that drops the digits from the cells. Notes are read when the action
// runs, not now, and filled cells are skipped. ReplaceNotes takes the full list of notes to keep,
// and one call carries all cells.
void HintFlow::RemoveNotesAction(std::vector<int> cells, std::vector<int> digits) {
    OnHintOkBtnClick = [this, cells = std::move(cells), digits = std::move(digits)] {
        std::vector<std::pair<int, std::vector<int>>> changes;
        for (int k : cells) {
            if (board_.Digit(k) != 0) continue;
            std::vector<int> kept;
            board_.Notes(k).ForEach([&](int d) {
                if (!Contains(digits, d)) kept.push_back(d);
            });
            changes.emplace_back(k, std::move(kept));
        }
        if (!changes.empty()) board_.ReplaceNotes(changes);
    };
}

// Each cast relies on methodID matching the record's real type; nothing checks it at run time. A
// new id needs a case here as well as in HintTextBuilder's TechniqueName and BuildExplanation.
void HintFlow::Present(const HintOperation& step) {
    const int id = step.methodID;
    auto fill = [&](const FillHintStep& s) { FillCell(s.r, s.c, id, s.fillNum); };
    switch (id) {
        case 1: {
            const auto& s = static_cast<const FullHouseStep&>(step);
            Frame(s.rcsType, s.rcs);
            fill(s);
            break;
        }
        case 2: {
            const auto& s = static_cast<const BlockHatchStep&>(step);
            Frame(2, BoxOf(s.r, s.c));
            // Mask hands the line's cells to ReferenceDigit, which looks for fillNum among them,
            // so each listed line is expected to show that digit.
            for (int row : s.rowSet) ReferenceDigit(Mask(0, row), s.fillNum);
            for (int col : s.colSet) ReferenceDigit(Mask(1, col), s.fillNum);
            fill(s);
            break;
        }
        case 3:
        case 5:
        case 7: {
            const auto& s = static_cast<const FillHintStep&>(step);
            // The box frame with the row and column masks covers all twenty peers of the cell; no
            // single reference digit is singled out.
            Frame(2, BoxOf(s.r, s.c));
            Mask(0, s.r);
            Mask(1, s.c);
            fill(s);
            break;
        }
        case 4: {
            const auto& s = static_cast<const LineHatchBlockStep&>(step);
            Frame(s.fill_rcType, s.fill_rc);
            ReferenceDigit(Mask(2, s.refSquare), s.fillNum);
            fill(s);
            break;
        }
        case 6: {
            const auto& s = static_cast<const LineHatchLinesStep&>(step);
            Frame(s.fill_rcType, s.fill_rc);
            for (int line : s.refRCList) ReferenceDigit(Mask(s.refRC_type, line), s.fillNum);
            fill(s);
            break;
        }
        case 8: {
            const auto& s = static_cast<const LineHatchMixedStep&>(step);
            Frame(s.fill_rcType, s.fill_rc);
            // Joins the marks of ids 4 and 6: one box and any number of lines, each with its own
            // reference digit.
            ReferenceDigit(Mask(2, s.refSquare), s.fillNum);
            for (int line : s.refRCList) ReferenceDigit(Mask(s.refRC_type, line), s.fillNum);
            fill(s);
            break;
        }
        case 9: {
            const auto& s = static_cast<const FillHintStep&>(step);
            Frame(2, BoxOf(s.r, s.c));
            fill(s);
            // Replaces the blinking answer, which FillCell turns on for ids up to 8.
            display_.highlightNote = s.fillNum;
            break;
        }
        case 10:
        case 11: {
            const auto& s = static_cast<const HiddenSingleStep&>(step);
            // The record names the kind of unit, and its index comes from the cell: row 7, column
            // 2 gives row 7, column 2 or box 6.
            const int index = s.rcsType == 2 ? BoxOf(s.r, s.c) : s.rcsType == 1 ? s.c : s.r;
            Frame(s.rcsType, index);
            fill(s);
            display_.highlightNote = s.fillNum;
            break;
        }
        case 12: {
            const auto& s = static_cast<const PointingStep&>(step);
            const auto box = Frame(2, s.refSquareIndex);
            auto line = Mask(s.toremvoeRCType, s.toremvoeRC);
            ReferenceNotes(box, {s.removeNote});
            // The cells where line and box cross are the references. They must leave the list
            // before RemovableNotes sees it, or closing would strip the very notes the step rests
            // on.
            std::erase_if(line, [&](int k) { return Contains(box, k); });
            RemoveNotesAction(RemovableNotes(line, {s.removeNote}), {s.removeNote});
            break;
        }
        case 13: {
            const auto& s = static_cast<const ClaimingStep&>(step);
            const auto line = Frame(s.rcType, s.rc);
            auto box = Mask(2, s.toremvoeSquareIndex);
            ReferenceNotes(line, {s.removeNote});
            // The mirror of id 12: the line holds the references, and the rest of the box loses
            // the note.
            std::erase_if(box, [&](int k) { return Contains(line, k); });
            RemoveNotesAction(RemovableNotes(box, {s.removeNote}), {s.removeNote});
            break;
        }
        case 14:
        case 15: {
            const auto& s = static_cast<const NakedSubsetStep&>(step);
            auto unit = Frame(s.rcsType, s.rcs);
            ReferenceNotes(s.refBlockIndexList, s.noteSet);
            // The subset's own cells keep their notes; the other cells of the unit lose the
            // subset's digits.
            std::erase_if(unit, [&](int k) { return Contains(s.refBlockIndexList, k); });
            RemoveNotesAction(RemovableNotes(unit, s.noteSet), s.noteSet);
            break;
        }
        case 16:
        case 22: {
            const auto& s = static_cast<const HiddenSubsetStep&>(step);
            Frame(s.rcsType, s.rcs);
            // Collects the cells that have notes outside the subset, which are the ones closing
            // has to change.
            std::vector<int> kept;
            for (int k : s.refBlockList) {
                std::vector<int> ref, extra;
                // With noteSet {3, 7}, a cell noted 1, 3 and 7 shows 3 and 7 as support and 1 as
                // to be removed.
                board_.Notes(k).ForEach([&](int d) { (Contains(s.noteSet, d) ? ref : extra).push_back(d); });
                display_.refNotes[k] = ref;
                display_.noteBlockCells.push_back(k);
                if (!extra.empty()) {
                    display_.refTextCells.push_back(k);
                    display_.removeNotes[k] = extra;
                    kept.push_back(k);
                }
            }
            // RemoveNotesAction does not fit here: it drops the digits it is given, while this
            // action keeps them and drops the rest.
            OnHintOkBtnClick = [this, kept, noteSet = s.noteSet] {
                std::vector<std::pair<int, std::vector<int>>> changes;
                for (int k : kept) {
                    if (board_.Digit(k) != 0) continue;
                    std::vector<int> rest;
                    board_.Notes(k).ForEach([&](int d) {
                        if (Contains(noteSet, d)) rest.push_back(d);
                    });
                    changes.emplace_back(k, std::move(rest));
                }
                if (!changes.empty()) board_.ReplaceNotes(changes);
            };
            break;
        }
        case 17: {
            const auto& s = static_cast<const XWingStep&>(step);
            std::vector<int> corners;
            // Reference rows 1 and 6 with columns 2 and 8 give the corners 11, 17, 56 and 62. For
            // reference columns the two factors swap.
            for (int b : s.refRCList)
                for (int x : s.removeRCList) corners.push_back(s.refRCType == 0 ? b * kN + x : x * kN + b);
            for (int b : s.refRCList) Frame(s.refRCType, b);
            std::vector<int> crossing;
            // Gathers the crossing lines without the corners, so the note goes everywhere on them
            // except where the step needs it.
            for (int x : s.removeRCList)
                for (int k : Mask(s.removeRCType, x))
                    if (!Contains(corners, k)) crossing.push_back(k);
            ReferenceNotes(corners, {s.toremoveNote});
            RemoveNotesAction(RemovableNotes(crossing, {s.toremoveNote}), {s.toremoveNote});
            break;
        }
        case 18: {
            const auto& s = static_cast<const XYWingStep&>(step);
            std::vector<int> boxes;
            // Some of these four boxes can be the same, and the test keeps a box from being masked
            // twice.
            for (int b : {s.squareIndex4, BoxOf(s.refR1, s.refC1), BoxOf(s.refR2, s.refC2), BoxOf(s.r, s.c)})
                if (!Contains(boxes, b)) boxes.push_back(b);
            for (int b : boxes) Mask(2, b);
            ReferenceNotes({s.refR1 * kN + s.refC1, s.refR2 * kN + s.refC2, s.r * kN + s.c}, s.threeNote);
            RemoveNotesAction(RemovableNotes(s.removeBlockIndex, {s.removeNote}), {s.removeNote});
            break;
        }
        case 19: {
            const auto& s = static_cast<const BivalueGraveStep&>(step);
            FrameBoard();
            int target = -1;
            std::vector<int> others;
            for (int k = 0; k < kN * kN; ++k) {
                const DigitSet& notes = board_.Notes(k);
                if (notes.Empty()) continue;
                if (board_.Digit(k) != 0) {
                    runtime::logError("note cant be num");
                    continue;
                }
                // Cells with two notes form the background of the argument. The remaining noted
                // cell is the target, and its notes other than fillNum go: 2, 5 and 8 with fillNum
                // 5 lose 2 and 8. Closing leaves the 5 as a note and does not place it.
                if (notes.Count() == 2) {
                    display_.noteBlockCells.push_back(k);
                    display_.refTextCells.push_back(k);
                    continue;
                }
                target = k;
                others.clear();
                notes.ForEach([&](int d) {
                    if (d != s.fillNum) others.push_back(d);
                });
            }
            if (target >= 0) RemoveNotesAction(RemovableNotes({target}, others), others);
            break;
        }
        case 20:
        case 21: {
            const bool unique = id == 20;
            const int r = unique ? static_cast<const UniqueRectangleStep&>(step).r : static_cast<const AvoidableRectangleStep&>(step).r;
            const int c = unique ? static_cast<const UniqueRectangleStep&>(step).c : static_cast<const AvoidableRectangleStep&>(step).c;
            const auto& refs = unique ? static_cast<const UniqueRectangleStep&>(step).refBlockList
                                      : static_cast<const AvoidableRectangleStep&>(step).refBlockList;
            const int target = r * kN + c;
            // The lowest and highest index of a rectangle's corners are its top left and bottom
            // right. Corners 12, 16, 21 and 25 give the frame from 12 to 25.
            int lo = target, hi = target;
            for (int k : refs) {
                lo = std::min(lo, k);
                hi = std::max(hi, k);
            }
            display_.frames.push_back({lo, hi});
            std::vector<int> digits;
            // The two ids differ in what supports them: notes in the other corners for id 20,
            // placed digits for id 21.
            if (unique) {
                digits = static_cast<const UniqueRectangleStep&>(step).removeNoteSet;
                ReferenceNotes(refs, digits);
            } else {
                digits = {static_cast<const AvoidableRectangleStep&>(step).removeNote};
                display_.refNumberCells = refs;
            }
            RemoveNotesAction(RemovableNotes({target}, digits), digits);
            break;
        }
        // An unknown id sets neither marks nor a closing action, so EndHintDisplay then just
        // closes the display.
        default: runtime::logError("hint: no presentation for methodID {}", id); break;
    }
}

// ---- notes repair and fill --------------------------------------------------------------

void HintFlow::ShowSmartNotesHint() {
    // Reads the three lists, so CheckNotesForHint must have run on the current board before this.
    display_.kind = HintKind::SmartNotes;
    display_.title = HintTextBuilder::SmartNotesTitle();
    display_.text = HintTextBuilder::SmartNotesText();
    // The set merges the lists into ascending order without duplicates. Only clashing notes are
    // also drawn as to be removed; the other faulty cells get just the background.
    std::set<int> faulty(toClearNumList.begin(), toClearNumList.end());
    faulty.insert(toReFastNote.begin(), toReFastNote.end());
    for (const auto& [cell, digits] : conflictDic) {
        faulty.insert(cell);
        display_.refTextCells.push_back(cell);
        display_.removeNotes[cell] = digits;
    }
    FrameBoard();
    display_.noteBlockCells.assign(faulty.begin(), faulty.end());
    showing_ = true;
    OnHintOkBtnClick = [this] { ClearWrongNumbersAction(); };
}

// Erasing comes first, so that the cleared cells are already empty when FillAllNotes looks for
// cells that need notes.
void HintFlow::ClearWrongNumbersAction() {
    for (int k : toClearNumList) board_.EraseCell(k);
    FillAllNotes();
}

// Collects the new notes of all empty cells, changed or not, before one ReplaceNotes call.
void HintFlow::FillAllNotes() {
    std::vector<std::pair<int, std::vector<int>>> changes;
    for (int k = 0; k < kN * kN; ++k) {
        if (board_.Digit(k) != 0) continue;
        const std::vector<int> peers = RightPeerDigits(k);
        const DigitSet& notes = board_.Notes(k);
        std::vector<int> next;
        // Fresh notes are 1 to 9 without the right peers' digits: peers 1, 4, 6 and 9 leave 2, 3,
        // 5, 7 and 8. Notes that already hold the answer are merely trimmed, so the player's own
        // eliminations survive.
        if (!notes.Contains(board_.Answer(k))) {
            for (int d = 1; d <= kN; ++d)
                if (!Contains(peers, d)) next.push_back(d);
        } else {
            notes.ForEach([&](int d) {
                if (!Contains(peers, d)) next.push_back(d);
            });
        }
        changes.emplace_back(k, std::move(next));
    }
    if (!changes.empty()) board_.ReplaceNotes(changes);
}

// showing_ stays false, because the answer is placed at once and there is nothing to close. When
// no cell is filled, the kind is still Fill and fillCell stays -1.
void HintFlow::GiveFillHint() {
    display_.kind = HintKind::Fill;
    if (services_.countFillHint) services_.countFillHint();
    const int cell = board_.SelectedCell();
    // FillAnswerByHint acts on the board, so it has to stand last, behind the tests that stop the
    // chain early.
    if (cell >= 0 && board_.SelectionShown() && board_.FillAnswerByHint(cell)) {
        display_.fillCell = cell;
        display_.fillDigit = board_.Digit(cell);
    }
}

}  // namespace sudoku
