#pragma once
// One cell of the board. It shows a digit or its pencil notes, paints its background for its
// view state, and turns touches into the game's moves: select, place or toggle a digit, toggle
// a note, erase, and restore from an undo record. Every move goes through the game model, is
// recorded for undo and written into the saved game at once.
#include <functional>
#include <string>
#include <vector>

#include "play/board/CtrNote.h"
#include "play/model/SudokuGame.h"
#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"
#include "runtime/render/Color.h"
#include "runtime/routine/Routine.h"
#include "storage/SaveData.h"

namespace runtime {
class Image;
class Text;
class CanvasGroup;
}  // namespace runtime

namespace sudoku {

class PageCorePlay;
class CtrBoard;
class CtrSameEffect;
class CtrHintCha;
class SudokuDefine;
struct Operate;

enum class CellViewState { Selected = 0, UnSelected_Normal = 1, UnSelected_RegionHighlight = 2, UnSelected_SameNumbers = 3, UnSelected_Conflict = 4 };

class CtrBlock : public runtime::Component {
public:
    // Shared by all cells: drag selection starts only after the touched cell's own enter.
    static inline int canEnterCount = 1;
    std::function<void(int)> OnFillNumEventForGuide;
    std::function<void()> OnClickEventForGuide;

    void InitUI(int row, int col, int squareIndex, const SudokuDefine& define, PageCorePlay& page, CtrBoard* board);
    void Init(int num, int row, int col, QusFlag fontState, SudokuGame& game, const std::string& notes);
    void SetNumberFontSize(int fontSizeIndex);

    // ---- Player operations ----
    void OnClickNoAni();
    // A finger tap (the same-number pulse plays only for these).
    void Tap();
    bool FillNum(int num, bool byHint) { return FillNumber(num, byHint, true); }
    bool FillNumByHint() { return FillNumber(Ans(), true, true); }
    bool FillNumForCheat(int num) { return FillNumber(num, false, false); }
    void FillNote(int digit);
    void Erase();
    void EraseBtnClick();
    void ReoverByUnitBlock(const UnitBlockRecord& record);
    UnitBlockRecord GetUnitClone() const { return blockData; }

    // ---- Notes ----
    bool ContainsNote(int digit) const { return ctrNote.Contains(digit); }
    bool ContainsAnsNote() const { return ctrNote.Contains(Ans()); }
    void HighlightNotes(int digit) { ctrNote.HighLightNum(digit); }
    void CancelHightlightNote() { ctrNote.CancelHighlight(); }
    void FastPencilBtnClick(const std::vector<CtrBlock*>& peers);
    bool RemoveNotes(const std::vector<int>& digits);
    bool RemovesNotesWithRecords(const std::vector<int>& digits, Operate& record);
    std::vector<UnitBlockRecord> RemoveNoteFromPeers(int digit);
    const CtrNote& Notes() const { return ctrNote; }

    // ---- Painting ----
    void SetState(CellViewState state);
    void CancelSelected();
    void SetFontState(QusFlag flag);
    void CheckAllPromptNormal();
    void CheckAllPromptFirst();
    void CancelAllPrompts();
    void ShowAllPrompts();
    void Flash(runtime::Color colour, float outTime, float backTime);
    void HideNoteAndNumberByEffect();
    void ShowNoteAndNumberByEffect(float seconds);
    void ApplyTheme(ThemeId theme);
    void SetDigitVisible(bool on);
    std::string GetLogStr() const;
    // The cell's pulse and hint cross, made from the page's templates over the board on first use.
    CtrSameEffect* SameEffect();
    CtrHintCha* HintCha();

    // ---- State ----
    int Index() const { return blockData.i; }
    int Num() const { return blockData.n; }
    const std::string& NotesText() const { return blockData.no; }
    QusFlag FontState() const { return curGame ? curGame->GetFlag(Index()) : QusFlag::None; }
    int Ans() const { return curGame ? curGame->GetAns(Row, Col) : 0; }
    bool IsAnswer() const { return Num() == Ans(); }
    bool IsNum() const { return Num() > 0; }
    bool IsNote() const { return ctrNote.ExistNote() && Num() <= 0; }
    bool IsEmpty() const { return Num() == 0 && !IsNote(); }
    bool IsRight() const { return FontState() == QusFlag::Right; }
    bool IsPreFilled() const { return FontState() == QusFlag::PreFilled; }
    int Row = 0, Col = 0, SquareIndex = 0;
    CellViewState CellState = CellViewState::UnSelected_Normal;
    runtime::Color BlockColor;
    runtime::GameObject* ClickArea() const { return clickAera.get(); }
    runtime::Text* NumText() const { return numTxt.get(); }
    runtime::Image* BlockImage() const { return blockImg.get(); }

private:
    bool FillNumber(int num, bool byHint, bool playDoneEffect);
    int SetNumber(int num, bool byHint);
    void SetNum(int num);
    bool CanFill();
    bool CanErase();
    void SaveCell();
    void PaintFont(QusFlag flag);
    static runtime::Routine FlashRoutine(CtrBlock* self, runtime::Color colour, float outTime, float backTime);
    static runtime::Routine FadeRoutine(CtrBlock* self, float seconds);
    runtime::RoutineHandle fade_;
    runtime::Handle<CtrSameEffect> ctrSameEffect;
    runtime::Handle<CtrHintCha> ctrHintCha;

    UnitBlockRecord blockData;
    CtrNote ctrNote;
    const SudokuDefine* define = nullptr;
    SudokuGame* curGame = nullptr;
    PageCorePlay* ctrCorePlay = nullptr;
    CtrBoard* ctrBoard = nullptr;
    runtime::Handle<runtime::Image> blockImg;
    runtime::Handle<runtime::GameObject> clickAera;
    runtime::Handle<runtime::Text> numTxt;
    runtime::Handle<runtime::GameObject> canvasGroup;
    runtime::RoutineHandle flash_;
    int AniStep = 0;
};

}  // namespace sudoku
