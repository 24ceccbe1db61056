// One cell of the board.
//
// Sections: Set-up (layout and touches); Selection; Digits; Notes; Painting (states, flashes,
// fades, overlays).
#include "play/board/CtrBlock.h"

#include <algorithm>
#include <cmath>

#include "common/MgrSound.h"
#include "engine/puzzle/BoardText.h"
#include "engine/puzzle/SudokuDefine.h"
#include "play/board/BoardOverlays.h"
#include "play/board/CtrBoard.h"
#include "play/debug/DebugLog.h"
#include "play/debug/MgrVibration.h"
#include "play/model/Operate.h"
#include "play/page/PageCorePlay.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/input/EventSystem.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {

namespace {

// Blends each channel, alpha included, in a straight line: 0.2 towards 0.6 at t = 0.25 gives 0.3.
// t is not clamped, so callers keep it within 0 to 1.
runtime::Color Mix(const runtime::Color& a, const runtime::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Eases in and out: 0, 0.5 and 1 map to themselves, while 0.25 gives about 0.15.
float SineInOut(float t) { return -(std::cos(3.14159265f * t) - 1.0f) / 2.0f; }

void Trace(const std::string& line) { DebugLog::WriteTrace(line); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void CtrBlock::InitUI(int row, int col, int squareIndex, const SudokuDefine& d, PageCorePlay& page, CtrBoard* board) {
    // Only addresses are kept, so the define, the page and the board must outlive the cell's use
    // of them.
    define = &d;
    ctrCorePlay = &page;
    ctrBoard = board;
    Row = row;
    Col = col;
    SquareIndex = squareIndex;
    runtime::GameObject* self = gameObject();
    const DefineVec2 cell = d.CellSize();
    self->rectTransform().setSizeDelta({cell.x, cell.y});
    runtime::GameObject* bg = self->find("bg");
    if (bg) blockImg = runtime::Handle<runtime::Image>(bg->getComponent<runtime::Image>());
    if (runtime::GameObject* click = self->find("bg/ClickAera")) {
        clickAera = click->handle();
        click->rectTransform().setSizeDelta({d.ClickEreaSize().x, d.ClickEreaSize().y});
    }
    if (runtime::GameObject* group = self->find("canvaGroup")) canvasGroup = group->handle();
    if (runtime::GameObject* text = self->find("canvaGroup/Text")) {
        text->rectTransform().setSizeDelta({cell.x, cell.y});
        numTxt = runtime::Handle<runtime::Text>(text->getComponent<runtime::Text>());
    }
    ctrNote.InitUI(self->find("canvaGroup/Note"), d, cell.x, cell.y);
    // Cells are numbered row by row: with a side length of 9, row 2 and column 3 give index 21.
    blockData = UnitBlockRecord(col + row * d.SideLength(), 0, "");
    SetNumberFontSize(MgrSetting::Instance().FontSizeIndex());

    if (runtime::GameObject* click = clickAera.get()) {
        // The handlers hold a handle instead of this and look the cell up at each event, doing
        // nothing with it when the handle comes back null.
        runtime::Handle<CtrBlock> me(this);
        MgrInput* input = MgrInput::Get(click);
        if (ctrBoard && ctrBoard->Zooms()) {
            // The 16x16 board: a tap selects on release unless it ended a move or a pinch; the
            // board takes the touches that move and zoom it.
            input->onClick = [me](runtime::GameObject*) {
                CtrBlock* c = me.get();
                if (!c || !c->ctrCorePlay) return;
                const runtime::EventSystem* e = runtime::EventSystem::current();
                if (c->ctrBoard->Draged) {
                    Trace("Draged");
                    return;
                }
                if (e && e->touchCount() > 1) {
                    Trace("TwoFingers");
                    return;
                }
                c->Tap();
            };
            input->onDown = [me](runtime::PointerEventData& data) {
                if (CtrBlock* c = me.get()) c->ctrBoard->BoardPointerDown(data);
            };
            input->onUp = [me](runtime::PointerEventData& data) {
                canEnterCount = 1;
                if (CtrBlock* c = me.get()) c->ctrBoard->BoardPointerUp(data);
            };
            input->onBeginDrag = [me](runtime::PointerEventData& data) {
                // Moves are passed on only while the board is larger than its smallest size. The
                // end of a drag below has no such test, so a drag that began earlier is still
                // closed.
                if (CtrBlock* c = me.get(); c && !c->ctrBoard->IsMinSize()) c->ctrBoard->BoardBeginDrag(data);
            };
            input->onDrag = [me](runtime::PointerEventData& data) {
                if (CtrBlock* c = me.get(); c && !c->ctrBoard->IsMinSize()) c->ctrBoard->BoardDrag(data);
            };
            input->onEndDrag = [me](runtime::PointerEventData& data) {
                if (CtrBlock* c = me.get()) c->ctrBoard->BoardEndDrag(data);
            };
        } else {
            // In normal mode a cell is taken on touch-down, in number-first mode on release.
            input->onDown = [me](runtime::PointerEventData&) {
                CtrBlock* c = me.get();
                if (c && c->ctrCorePlay && !c->ctrCorePlay->NumberFirstMode) c->Tap();
            };
            // Tests the opposite mode to onDown, so a touch is acted on once as long as the mode
            // stays the same between press and release.
            input->onClick = [me](runtime::GameObject*) {
                CtrBlock* c = me.get();
                if (c && c->ctrCorePlay && c->ctrCorePlay->NumberFirstMode) c->OnClickNoAni();
            };
            input->onUp = [](runtime::PointerEventData&) { canEnterCount = 1; };
        }
    }
}

void CtrBlock::Tap() {
    if (ctrCorePlay->NumberFirstMode) {
        OnClickNoAni();
        return;
    }
    // Only a finger tap plays the same-number pulse.
    ctrCorePlay->ShowSameNumberEffect = true;
    // The flag must be up during this call, because the highlighting of same numbers happens
    // inside it, and down again afterwards so that later repaints do not pulse.
    OnClickNoAni();
    ctrCorePlay->ShowSameNumberEffect = false;
}

void CtrBlock::SetNumberFontSize(int fontSizeIndex) {
    if (!define) return;
    // The clamp keeps the table lookup in range for any stored setting; the scaled size is cut to
    // a whole number further down, so 55 * 0.9 = 49.5 becomes 49.
    const int index = std::clamp(fontSizeIndex, 0, 2);
    const float size = static_cast<float>(define->NumberFontSizes()[static_cast<std::size_t>(index)]) * define->NumberScale();
    if (runtime::Text* t = numTxt.get()) {
        // A digit is no translated label: the page's language pass may have given the cell
        // template best fit with the template's size as its limit, which would hold every
        // digit at that size whatever the player chose.
        t->setResizeTextForBestFit(false);
        t->setFontSize(static_cast<int>(size));
    }
    ctrNote.SetNoteFontSize(fontSizeIndex);
}

// Loads the cell for a game and can be called again for the next one. InitUI must have run, since
// define and ctrCorePlay are used unchecked. fontState decides whether notes are shown: only a
// cell without a digit shows them and is listed with the page.
void CtrBlock::Init(int num, int row, int col, QusFlag fontState, SudokuGame& game, const std::string& notes) {
    Row = row;
    Col = col;
    curGame = &game;
    blockData = UnitBlockRecord(col + row * define->SideLength(), num, notes);
    if (fontState == QusFlag::None) {
        ctrNote.SetNotes(notes);
        ctrNote.SetActive(ctrNote.ExistNote());
        if (ctrNote.ExistNote()) ctrCorePlay->AddExistNoteBlock(this);
        // Read back from the note view, so that the record holds the text in the form the view
        // itself produces.
        blockData.no = ctrNote.GetNotesStr();
    } else {
        // Notes under a digit stay in the record; they come back when the digit is erased.
        ctrNote.SetNotes(notes);
        ctrNote.SetActive(false);
    }
    PaintFont(fontState);
    if (flash_) flash_.stop();
    if (fade_) fade_.stop();
    if (runtime::GameObject* g = canvasGroup.get())
        if (auto* group = g->getComponent<runtime::CanvasGroup>()) group->setAlpha(1.0f);
    // A flash stopped half-way leaves AniStep at 1 or 2, and SetState paints the background only
    // at 0. This reset must therefore come before SetState.
    AniStep = 0;
    SetState(CellViewState::UnSelected_Normal);
    SetNum(num);
}

// ---------------------------------------------------------------------------------------------
// Selection

void CtrBlock::OnClickNoAni() {
    PageCorePlay& page = *ctrCorePlay;
    if (!curGame) return;
    // In normal mode a tap only moves the selection; the digit is entered by a later call. In
    // number-first mode the tap itself enters the page's chosen digit or note.
    if (!page.NumberFirstMode) {
        if (OnClickEventForGuide) OnClickEventForGuide();
        Trace("normal Click");
        // The cell being left is reset first, while the page still names it as the current one.
        if (CtrBlock* cur = page.CurCtrBlock(); cur && cur != this) cur->SetState(CellViewState::UnSelected_Normal);
        page.CurCtrBlock(this);
        CancelAllPrompts();
        ShowAllPrompts();
        return;
    }
    Trace("number first click");
    page.CurCtrBlock(this);
    CheckAllPromptFirst();
    const int d = page.NumberFirstNum;
    const bool ansCheck = MgrSetting::Instance().AnsCheck();
    // Tapping a digit that cannot be changed picks that digit instead. With 5 chosen, a tap on a
    // pre-filled 7 switches the page to 7 and fills nothing. A right digit counts as unchangeable
    // only while answer checking is on.
    if (Num() != d && IsNum() && (IsPreFilled() || (ansCheck && IsRight()))) {
        page.EnterNumberFirst(Num());
        return;
    }
    if (page.NoteMode()) {
        FillNote(d);
        return;
    }
    Trace("Num:" + std::to_string(d) + " RestCount" + std::to_string(curGame->GetRestRight(d)));
    // With answer checking on and none of this digit left to place, the tap leaves number-first
    // mode instead of filling.
    if (curGame->GetRestRight(d) <= 0 && ansCheck && !IsAnswer()) {
        page.LeaveNumberFirst();
        return;
    }
    FillNumber(d, false, true);
}

// ---------------------------------------------------------------------------------------------
// Digits

bool CtrBlock::CanFill() {
    // A refusal also shows the player a tip, so call this for a real attempt and not as a silent
    // query. A right digit is locked only while answer checking is on; without it the player may
    // overwrite it, and no tip gives the answer away.
    const QusFlag flag = FontState();
    const bool ansCheck = MgrSetting::Instance().AnsCheck();
    if (flag == QusFlag::None || flag == QusFlag::Wrong || (flag == QusFlag::Right && !ansCheck)) return true;
    const bool note = ctrCorePlay->NoteMode();
    if (flag == QusFlag::PreFilled) ctrCorePlay->AddTips(*this, note ? GameTipType::PreFilled_Note : GameTipType::PreFilled_Num);
    else ctrCorePlay->AddTips(*this, note ? GameTipType::Right_Note : GameTipType::Right_Num);
    return false;
}

bool CtrBlock::CanErase() {
    // An empty cell is refused without a tip; the two refusals below tell the player why.
    if (!IsNum() && !ctrNote.ExistNote()) {
        Trace("erase empty block");
        return false;
    }
    if (IsPreFilled()) {
        Trace("erase prefilled block");
        ctrCorePlay->AddTips(*this, GameTipType::PreFilled_Erase);
        return false;
    }
    if (IsRight() && MgrSetting::Instance().AnsCheck()) {
        Trace("AnsCheck and erase right block");
        ctrCorePlay->AddTips(*this, GameTipType::Right_Erase);
        return false;
    }
    return true;
}

// Returns true only when a digit was placed; a refused fill, or one that turned into an erase,
// returns false. The old state is captured first, then the digit is set, peers lose their notes,
// the prompts are redrawn and the move is recorded and saved. The end of the game is handled after
// that, so the final move is already stored.
bool CtrBlock::FillNumber(int num, bool byHint, bool playDoneEffect) {
    if (num == 0) {
        runtime::logError("cant fill 0");
        return false;
    }
    if (!curGame || curGame->GameState != GameStateType::Playing) return false;
    if (!CanFill()) return false;
    // Entering the digit already there takes it out again. A hint is exempt, as it must never
    // erase.
    if (num == Num() && !byHint) {
        Trace("fill the same number  erase");
        Erase();
        return false;
    }
    PageCorePlay& page = *ctrCorePlay;
    // Notes are hidden under a digit, so the cell leaves the page's list of cells with notes even
    // though its record keeps them.
    page.RemoveNoNoteBlock(this);
    const int old = Num();
    Operate op(Index());
    // Must come before SetNumber, which overwrites blockData; the operation needs the digit and
    // notes as they were.
    op.AddUnit(blockData);
    const int category = SetNumber(num, byHint);
    if (byHint) {
        MgrSound::Instance().PlaySound("sound_hint");
        MgrToolCount::Instance().UseHint();
    }
    if (category >= 0) {
        // Packs two values into one number: category 2 in cell 40 is stored as 402. They can be
        // told apart while the category stays below 10. A category of -1 means there is nothing to
        // record.
        curGame->CompleteInfo.RecordFill(category + Index() * 10);
        MgrSaveGame::Instance().SaveAnalyse();
    }
    SaveCell();
    // The peers' old notes join the same operation, so one undo brings back both the digit and the
    // notes it removed. A wrong digit leaves the peers' notes alone.
    if (MgrSetting::Instance().AutoClearWrongNote() && (IsRight() || IsPreFilled())) op.AddUnits(RemoveNoteFromPeers(num));
    if (page.NumberFirstMode) CheckAllPromptFirst();
    else {
        CancelAllPrompts();
        ShowAllPrompts();
    }
    if (OnFillNumEventForGuide) OnFillNumEventForGuide(num);
    // Replacing a digit changes the count of both the old and the new one, so both buttons are
    // refreshed.
    page.SetBtnActive(old);
    page.SetBtnActive(num);
    page.ShowMistakes(curGame->Mistakes(), curGame->RestLives());
    MgrMemento::Instance().Record(op);
    MgrSaveGame::Instance().SaveGame();
    if (curGame->GameState == GameStateType::End_Win || curGame->GameState == GameStateType::End_Lose) {
        page.CompleteGame(curGame->GameState == GameStateType::End_Win);
        return true;
    }
    // This was the last one of its digit: the flag is raised just for this call, so that the
    // finished set pulses without a tap.
    if (curGame->GetRestRight(num) <= 0 && playDoneEffect) {
        page.ShowSameNumberEffect = true;
        page.HighlightSameNumbersOnClick(*this);
        page.ShowSameNumberEffect = false;
    }
    if (curGame->SourceID() == PuzzleSource::Guide) return true;
    // Auto-complete is offered once no more cells are left than one side holds, such as 9 on a 9x9
    // board, and not while it is already running.
    if (define->SideLength() >= curGame->RestCount && !page.IsAutoCompleting) page.MoveOutAutoComplete();
    return true;
}

// Changes the digit in the game and on screen, but saves nothing and records no undo; callers do
// both. Notes are hidden under a digit but not cleared. With num 0 the caller decides whether they
// show again.
int CtrBlock::SetNumber(int num, bool byHint) {
    if (num > 0) ctrNote.SetActive(false);
    int category = -1;
    // A hint leaves category at -1, so FillNumber does not record it as a player's fill.
    if (byHint) curGame->FillAnswer(Index());
    else curGame->SetNum(Index(), num, category);
    // Read back from the game, because a hint places the game's answer whatever num was.
    SetNum(curGame->GetNum(Index()));
    const QusFlag flag = FontState();
    PaintFont(flag);
    if (flag == QusFlag::Wrong) {
        ctrCorePlay->ShowWrongTxt(*this);
        MgrSound::Instance().PlaySound("sound_bubble_3");
        if (MgrSetting::Instance().Vibration()) MgrVibration::Instance().Vibrate();
    } else {
        // Also reached when the digit is erased, so an echo of the removed digit does not go on
        // playing.
        ctrCorePlay->HideWrongTxt();
    }
    return category;
}

// Updates the record and the text only; the game's own board is changed in SetNumber. Zero hides
// the text object.
void CtrBlock::SetNum(int num) {
    blockData.n = num;
    if (runtime::Text* t = numTxt.get()) {
        t->setText(NumToStr(num, false, true));
        t->gameObject()->setActive(num > 0);
    }
}

// Switches the text component and not its object, so it does not disturb the active state that
// SetNum derives from the digit.
void CtrBlock::SetDigitVisible(bool on) {
    if (runtime::Text* t = numTxt.get()) t->setEnabled(on);
}

// Puts the whole record into the game's save data, so blockData must be up to date before the
// call. Writing the game out is a separate SaveGame call.
void CtrBlock::SaveCell() {
    if (curGame) curGame->CurSaveData.PutEntry(blockData);
}

// Works in two stages. With a 5 over the notes 1 and 2, the first erase removes the 5 and shows
// the notes again, and the second clears the notes. Each stage is an undo step of its own.
void CtrBlock::Erase() {
    if (!curGame || curGame->GameState != GameStateType::Playing) return;
    if (!CanErase()) return;
    PageCorePlay& page = *ctrCorePlay;
    Operate op(Index());
    op.AddUnit(blockData);
    if (!IsNum()) {
        ctrNote.ClearAllNote();
        blockData.no.clear();
        page.RemoveNoNoteBlock(this);
    } else {
        const int old = Num();
        SetNumber(0, false);
        if (ctrNote.ExistNote()) {
            ctrNote.SetActive(true);
            page.AddExistNoteBlock(this);
        }
        if (page.NumberFirstMode) CheckAllPromptFirst();
        else {
            CancelAllPrompts();
            ShowAllPrompts();
        }
        page.SetBtnActive(old);
    }
    MgrMemento::Instance().Record(op);
    Trace("AddRecords: opErase " + op.ToJsonText());
    SaveCell();
    MgrSaveGame::Instance().SaveGame();
}

void CtrBlock::EraseBtnClick() {
    if (!ctrCorePlay->ShowCurCtrBlock()) {
        Trace("hide CurBlock can't erase");
        return;
    }
    Erase();
}

// Puts the cell back to a recorded state. It records no new operation, since stepping back must
// not become a step itself.
void CtrBlock::ReoverByUnitBlock(const UnitBlockRecord& record) {
    // Taken before the record and the game change, because the comparison at the end needs the
    // state from before.
    const bool wasRight = IsRight() || IsPreFilled();
    const int old = Num();
    blockData = record;
    ctrNote.SetNotes(record.no);
    // Comes after the record is replaced: it writes the digit that the game reports into the new
    // record and repaints the cell by its new flag.
    SetNumber(record.n, false);
    const bool notesShown = record.n == 0 && ctrNote.ExistNote();
    ctrNote.SetActive(notesShown);
    if (notesShown) ctrCorePlay->AddExistNoteBlock(this);
    else ctrCorePlay->RemoveNoNoteBlock(this);
    if (ctrCorePlay->NumberFirstMode) CheckAllPromptFirst();
    ctrCorePlay->SetBtnActive(record.n);
    ctrCorePlay->SetBtnActive(old);
    SaveCell();
    const QusFlag now = FontState();
    // Counts only steps that lose a correct digit. Going from a right 7 back to an empty cell adds
    // one; going from a wrong digit to an empty cell adds none.
    if (wasRight && (now == QusFlag::Wrong || now == QusFlag::None)) {
        curGame->CompleteInfo.undo_right += 1;
        MgrSaveGame::Instance().SaveAnalyse();
    }
}

// ---------------------------------------------------------------------------------------------
// Notes

void CtrBlock::FillNote(int digit) {
    if (digit == 0) {
        runtime::logError("cant fill 0");
        return;
    }
    if (!curGame || curGame->GameState != GameStateType::Playing) return;
    if (!CanFill()) return;
    PageCorePlay& page = *ctrCorePlay;
    // With this setting on, a note is refused when a peer already holds the digit for certain. A
    // peer's digit that is neither pre-filled nor right does not block it.
    if (MgrSetting::Instance().PencilCheck()) {
        for (CtrBlock* peer : page.GetRowColAndSquare(*this))
            if (peer->Num() == digit && (peer->IsPreFilled() || peer->IsRight())) return;
    }
    Operate op(Index());
    op.AddUnit(blockData);
    ctrNote.SetActive(true);
    // Noting over a digit replaces it, and unlike Erase it also drops the notes kept beneath. A
    // wrong 5 over the notes 1 and 2, noted with 3, ends up with just 3. The snapshot above still
    // holds the earlier state for undo.
    if (IsNum()) {
        const int old = Num();
        SetNumber(0, false);
        ctrNote.ClearAllNote();
        blockData.no.clear();
        page.SetBtnActive(old);
    }
    // The same digit toggles its note; only adding one highlights matching notes in number-first
    // mode.
    if (ctrNote.Contains(digit)) {
        ctrNote.RemoveNote(digit);
    } else {
        ctrNote.AddNote(digit);
        if (page.NumberFirstMode) {
            page.HighlightSameNoteFirst(*this);
            page.HighlightSameNumberTryRemove(*this);
        }
    }
    // The record follows the note view only now, after the toggle, so that SaveCell below stores
    // the new notes.
    blockData.no = ctrNote.GetNotesStr();
    if (ctrNote.ExistNote()) page.AddExistNoteBlock(this);
    else page.RemoveNoNoteBlock(this);
    MgrMemento::Instance().Record(op);
    Trace("AddRecords: opFillNote " + op.ToJsonText());
    SaveCell();
    MgrSaveGame::Instance().SaveGame();
}

void CtrBlock::FastPencilBtnClick(const std::vector<CtrBlock*>& peers) {
    ctrNote.SetActive(true);
    // Digit and notes vanish at once and fade back in with the new notes.
    HideNoteAndNumberByEffect();
    // The fade starts from the current alpha, so it must follow the hide, which sets that to 0.
    ShowNoteAndNumberByEffect(CtrNote::NOTE_FADE_TIME);
    std::vector<int> digits;
    digits.reserve(peers.size());
    // Peers without a digit are passed on as 0.
    for (const CtrBlock* p : peers) digits.push_back(p->Num());
    ctrNote.FastNote(digits);
    if (ctrNote.ExistNote()) ctrCorePlay->AddExistNoteBlock(this);
    else ctrCorePlay->RemoveNoNoteBlock(this);
    blockData.no = ctrNote.GetNotesStr();
    // Only this cell's save data is updated here; no undo step is recorded and the game is not
    // written out.
    SaveCell();
}

bool CtrBlock::RemoveNotes(const std::vector<int>& digits) {
    // When none of the digits was noted, the record and the save data stay untouched and the
    // caller is told so by false.
    if (!ctrNote.RemoveNotes(digits)) return false;
    // Notes beneath a digit can be removed too, but they must stay hidden.
    ctrNote.SetActive(!IsNum());
    if (!ctrNote.ExistNote()) ctrCorePlay->RemoveNoNoteBlock(this);
    blockData.no = ctrNote.GetNotesStr();
    SaveCell();
    return true;
}

bool CtrBlock::RemovesNotesWithRecords(const std::vector<int>& digits, Operate& record) {
    // The state is added before the removal, and even when it turns out that nothing is removed.
    record.AddUnit(blockData);
    return RemoveNotes(digits);
}

std::vector<UnitBlockRecord> CtrBlock::RemoveNoteFromPeers(int digit) {
    std::vector<UnitBlockRecord> out;
    for (CtrBlock* peer : ctrCorePlay->GetRowColAndSquare(*this)) {
        if (peer->IsNum() || !peer->ContainsNote(digit)) continue;
        // Copied before RemoveNotes changes the peer's record, so the caller can put the old notes
        // into its undo step.
        out.push_back(peer->blockData);
        peer->RemoveNotes({digit});
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Painting

void CtrBlock::SetState(CellViewState state) {
    const ThemeColors& c = ThemeColors::Table();
    const ThemeId theme = ctrCorePlay ? ctrCorePlay->Theme() : ThemeId::Day;
    const ThemeColorArray* entry = &c.blockNormal;
    switch (state) {
        case CellViewState::Selected: entry = &c.blockSelected; break;
        case CellViewState::UnSelected_Normal: entry = &c.blockNormal; break;
        case CellViewState::UnSelected_RegionHighlight: entry = &c.blockRegion; break;
        case CellViewState::UnSelected_SameNumbers: entry = &c.blockSameHighlight; break;
        case CellViewState::UnSelected_Conflict:
            // An empty cell cannot be in conflict. Returning here leaves CellState and BlockColor
            // as they were, so the cell keeps its earlier highlight.
            if (!IsNum()) return;
            entry = &c.blockConflict;
            if (!IsPreFilled() && !MgrSetting::Instance().AnsCheck()) PaintFont(QusFlag::Wrong);
            break;
    }
    CellState = state;
    BlockColor = ThemeColors::Get(*entry, theme);
    // During a flash the new colour is only remembered in BlockColor; the flash blends back to it
    // and paints it at the end.
    if (AniStep == 0)
        if (runtime::Image* img = blockImg.get()) img->setColor(BlockColor);
}

void CtrBlock::CancelSelected() {
    ctrCorePlay->CancelRegionHighLight();
    SetState(CellViewState::UnSelected_Normal);
}

void CtrBlock::SetFontState(QusFlag flag) { PaintFont(flag); }

void CtrBlock::PaintFont(QusFlag flag) {
    runtime::Text* t = numTxt.get();
    if (!t) return;
    const ThemeColors& c = ThemeColors::Table();
    const ThemeId theme = ctrCorePlay ? ctrCorePlay->Theme() : ThemeId::Day;
    // Pre-filled digits and cells with no digit share this default colour.
    const ThemeColorArray* entry = &c.preFilledFontColor;
    if (flag == QusFlag::Right) entry = &c.rightFontColor;
    else if (flag == QusFlag::Wrong) entry = &c.wrongFontColor;
    t->setColor(ThemeColors::Get(*entry, theme));
}

void CtrBlock::CancelAllPrompts() {
    ctrCorePlay->CancelRegionHighLight();
    ctrCorePlay->CancelHighlightSameNumbers();
    ctrCorePlay->CancelConflictNumbers();
    ctrCorePlay->CancelHighlightSameNotes();
}

void CtrBlock::ShowAllPrompts() {
    PageCorePlay& page = *ctrCorePlay;
    page.RegionHighlight(*this);
    page.HighlightSameNumbersOnClick(*this);
    page.HighConflictNumbers(*this);
    page.HighlightSameNotes(*this);
    // A fixed or right digit keeps its same-number highlight instead of the selected look,
    // provided both the setting and the page allow that highlight. Otherwise the selected state is
    // set last, over whatever the calls above painted.
    const bool keepSame = (IsRight() || IsPreFilled()) && IsNum() && MgrSetting::Instance().HighlightSameNumbers() &&
                          page.ShowSameNumberHighlight;
    if (!keepSame) SetState(CellViewState::Selected);
}

void CtrBlock::CheckAllPromptNormal() {
    CancelAllPrompts();
    ShowAllPrompts();
}

// Redraws the prompts for number-first mode. The same-number and same-note highlights take no
// cell, as they follow the page's chosen digit; only conflicts are looked up for this cell. Old
// marks go first, so none is left over from an earlier digit.
void CtrBlock::CheckAllPromptFirst() {
    PageCorePlay& page = *ctrCorePlay;
    page.CancelConflictNumbers();
    page.CancelHighlightSameNotes();
    page.CancelHighlightSameNumbers();
    page.HighlightSameNumbersNumFirst();
    page.HighlightAllSameNotesFirst();
    page.HighConflictNumbers(*this);
}

void CtrBlock::Flash(runtime::Color colour, float outTime, float backTime) {
    if (flash_) flash_.stop();
    flash_ = startRoutine(FlashRoutine(this, colour, outTime, backTime));
}

runtime::Routine CtrBlock::FlashRoutine(CtrBlock* self, runtime::Color colour, float outTime, float backTime) {
    // AniStep is 1 on the way out, 2 on the way back and 0 when idle; any value but 0 keeps
    // SetState from painting over the flash.
    self->AniStep = 1;
    const runtime::Color from = self->BlockColor;
    float t = 0;
    while (t < outTime) {
        if (runtime::Image* img = self->blockImg.get()) img->setColor(Mix(from, colour, SineInOut(t / outTime)));
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    self->AniStep = 2;
    t = 0;
    while (t < backTime) {
        // Back towards the colour the cell should show now, which may have changed meanwhile.
        if (runtime::Image* img = self->blockImg.get()) img->setColor(Mix(colour, self->BlockColor, SineInOut(t / backTime)));
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    // Back to 0 before the last paint, so SetState paints directly again from here on.
    self->AniStep = 0;
    if (runtime::Image* img = self->blockImg.get()) img->setColor(self->BlockColor);
}

void CtrBlock::HideNoteAndNumberByEffect() {
    // A fade still running would raise the alpha again in the next frame.
    if (fade_) fade_.stop();
    if (runtime::GameObject* g = canvasGroup.get())
        if (auto* group = g->getComponent<runtime::CanvasGroup>()) group->setAlpha(0.0f);
}

void CtrBlock::ShowNoteAndNumberByEffect(float seconds) {
    if (fade_) fade_.stop();
    fade_ = startRoutine(FadeRoutine(this, seconds));
}

runtime::Routine CtrBlock::FadeRoutine(CtrBlock* self, float seconds) {
    runtime::GameObject* g = self->canvasGroup.get();
    auto* group = g ? g->getComponent<runtime::CanvasGroup>() : nullptr;
    if (!group) co_return;
    // Starts from the alpha found now, so a fade that replaces another does not jump: from 0.4,
    // half the time gives 0.7.
    const float from = group->alpha();
    float t = 0;
    while (t < seconds) {
        group->setAlpha(from + (1.0f - from) * (t / seconds));
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
    group->setAlpha(1.0f);
}

void CtrBlock::ApplyTheme(ThemeId theme) {
    (void)theme;
    // The state stays the same, but its colour is looked up again. SetState asks the page for the
    // theme, so the page must have switched before this call.
    SetState(CellState);
    if (curGame) PaintFont(FontState());
    ctrNote.ApplyTheme(theme);
}

// Made on first use and then kept, so cells that never pulse cost no object. Returns null when the
// page has no effect parent or template, which callers must check.
CtrSameEffect* CtrBlock::SameEffect() {
    if (CtrSameEffect* e = ctrSameEffect.get()) return e;
    runtime::GameObject* parent = ctrCorePlay->EffectParent();
    runtime::GameObject* tmpl = ctrCorePlay->TemplateOf("SameEffect");
    if (!parent || !tmpl) return nullptr;
    runtime::GameObject* o = tmpl->clone(parent);
    o->setName("SameEffect" + std::to_string(Index()));
    auto* e = o->addComponent<CtrSameEffect>();
    const DefineVec2 size = define->SameNumberEffectSize();
    // The cell's place is read once, at creation; later calls return the same object without
    // moving it.
    e->Init(size.x, size.y, gameObject()->rectTransform().transformPoint({0, 0, 0}));
    ctrSameEffect = runtime::Handle<CtrSameEffect>(e);
    return e;
}

// Created on demand like the pulse, with the same null result. It sits under the page's effect
// parent and not in the cell, so size and position are copied from the cell here.
CtrHintCha* CtrBlock::HintCha() {
    if (CtrHintCha* c = ctrHintCha.get()) return c;
    runtime::GameObject* parent = ctrCorePlay->EffectParent();
    runtime::GameObject* tmpl = ctrCorePlay->TemplateOf("Cha");
    if (!parent || !tmpl) return nullptr;
    runtime::GameObject* o = tmpl->clone(parent);
    o->setName("Cha" + std::to_string(Index()));
    o->rectTransform().setSizeDelta({define->CellSize().x, define->CellSize().y});
    o->rectTransform().setPosition(gameObject()->rectTransform().transformPoint({0, 0, 0}));
    auto* c = o->addComponent<CtrHintCha>();
    c->Init();
    // Stays hidden until FadeIn or ShowCha turns it on.
    o->setActive(false);
    ctrHintCha = runtime::Handle<CtrHintCha>(c);
    return c;
}

// The notes come from the record and not from the view, so notes hidden under a digit are printed
// as well.
std::string CtrBlock::GetLogStr() const {
    return "Index:" + std::to_string(Index()) + "-(" + std::to_string(Row) + "," + std::to_string(Col) +
           ")-Num:" + std::to_string(Num()) + "-Notes:" + blockData.no;
}

}  // namespace sudoku
