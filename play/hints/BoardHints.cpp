/*
 * Connects the hint flow to the play page, in two parts. PageHintBoard presents the page's cells
 * as the flow's board: it mirrors the pencil notes into its own sets and carries out the flow's
 * changes on the real cells. CtrBoardHint draws an explanation: it takes the display the flow
 * returns, places masks and frames, cuts holes in the dim layer, and runs colour, blink and ripple
 * routines until closing puts the board back. The mirrored notes must be synced before the flow
 * reads them and after each change. Both parts work on the same page, and the drawing state lasts
 * from BeginHintDisplay to RestoreBoard.
 */
#include "play/hints/BoardHints.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "common/MgrSound.h"
#include "engine/puzzle/BoardText.h"
#include "play/board/BoardOverlays.h"
#include "play/board/CtrBlock.h"
#include "play/hints/CtrHintPanel.h"
#include "play/hints/HintFlow.h"
#include "play/model/Operate.h"
#include "play/page/PageCorePlay.h"
#include "play/page/PlayLinks.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/UIManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku {
namespace {

runtime::Color Hue(const ThemeColorArray& entry, const PageCorePlay& page) { return ThemeColors::Get(entry, page.Theme()); }

runtime::Color Mix(runtime::Color a, runtime::Color b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// Through the play page, which keeps the banner away from the tutorial game.
void Banner(bool shown) {
    if (PageCorePlay* page = UIManager::Instance().FindPanel<PageCorePlay>()) page->SetBannerShown(shown);
    else if (PlayLinks::SetBannerShown) PlayLinks::SetBannerShown(shown);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The page's cells as the flow's board

void PageHintBoard::SyncNotes() {
    const int cells = Size() * Size();
    for (int k = 0; k < cells; ++k) {
        CtrBlock* cell = page_.Cell(k);
        DigitSet& set = notes_[static_cast<std::size_t>(k)];
        // A cell with a digit, or a missing one, has no notes for the flow.
        if (!cell || cell->IsNum()) {
            set.Clear();
            continue;
        }
        const std::set<int>& now = cell->Notes().NoteSet;
        // The digits to drop are collected first, so the set does not change while ForEach walks
        // it.
        std::vector<int> gone;
        set.ForEach([&](int d) {
            if (!now.count(d)) gone.push_back(d);
        });
        for (int d : gone) set.Remove(d);
        for (int d : now)
            if (d >= 1 && d <= Size()) set.Add(d);
    }
    // Entries past the current board are emptied, so a 6×6 game keeps no notes of an earlier 9×9
    // one in entries 36 and up. Without a game Size() is 0 and this loop clears everything.
    for (int k = cells; k < static_cast<int>(notes_.size()); ++k) notes_[static_cast<std::size_t>(k)].Clear();
}

int PageHintBoard::Size() const { return page_.CurGame ? page_.CurGame->Size() : 0; }
int PageHintBoard::Digit(int cell) const {
    const CtrBlock* c = page_.Cell(cell);
    return c ? c->Num() : 0;
}
int PageHintBoard::Answer(int cell) const {
    // Answers 0 for no game or an index outside the board, the same value Digit gives for a
    // missing cell.
    return page_.CurGame && cell >= 0 && cell < page_.CurGame->CellCount() ? page_.CurGame->GetAns(cell) : 0;
}
bool PageHintBoard::IsGiven(int cell) const {
    const CtrBlock* c = page_.Cell(cell);
    return c && c->IsPreFilled();
}
// Hands out a reference the flow may write to. An index out of range gets a spare set, emptied on
// each request so that nothing written to it shows up later.
DigitSet& PageHintBoard::Notes(int cell) {
    if (cell < 0 || cell >= static_cast<int>(notes_.size())) {
        none_.Clear();
        return none_;
    }
    return notes_[static_cast<std::size_t>(cell)];
}
int PageHintBoard::SelectedCell() const { return page_.CurGame ? page_.CurGame->CurIndex() : -1; }
bool PageHintBoard::SelectionShown() const { return page_.ShowCurCtrBlock(); }

// The gate that PlaceDigit, FillAnswerByHint, EraseCell and ReplaceNotes pass before touching a
// cell. It gives null for a missing cell, which is logged, and quietly for no game, a game that is
// not being played, or a given digit.
CtrBlock* PageHintBoard::Playable(int cell) const {
    CtrBlock* c = page_.Cell(cell);
    if (!c) {
        runtime::logError("hint board: no cell {} to change", cell);
        return nullptr;
    }
    if (!page_.CurGame || page_.CurGame->GameState != GameStateType::Playing || c->IsPreFilled()) return nullptr;
    return c;
}

bool PageHintBoard::PlaceDigit(int cell, int digit) {
    CtrBlock* c = Playable(cell);
    if (!c) return false;
    Banner(true);
    // The cell is selected before the digit goes in, without the click animation.
    c->OnClickNoAni();
    const bool placed = c->FillNum(digit, false);
    // Two short flashes on the cell, then the hint sound.
    const runtime::Color flash = Hue(ThemeColors::Table().hint_flash, page_);
    c->Flash(flash, 0.15f, 0.15f);
    runtime::Handle<CtrBlock> held(c);
    // The handle and colour are passed as arguments because a coroutine copies its parameters into
    // its own frame; captures would stay in the temporary lambda, which is gone by the time the
    // wait ends.
    c->startRoutine([](runtime::Handle<CtrBlock> h, runtime::Color colour) -> runtime::Routine {
        // The first flash takes 0.15 s out and 0.15 s back, so after 0.3 s the second follows
        // directly.
        co_await runtime::seconds(0.3);
        if (CtrBlock* live = h.get()) live->Flash(colour, 0.15f, 0.15f);
    }(held, flash));
    MgrSound::Instance().PlaySound("sound_hint");
    // Placing a digit can change notes, so the mirror is refreshed before the flow reads it again.
    SyncNotes();
    return placed;
}

bool PageHintBoard::FillAnswerByHint(int cell) {
    CtrBlock* c = Playable(cell);
    // A cell that already shows its answer is refused here, before a hint could be spent on it.
    if (!c || c->Num() == c->Ans()) return false;
    // The cell spends the hint and plays the sound itself.
    const bool filled = c->FillNumByHint();
    page_.RefreshToolCounts();
    SyncNotes();
    return filled;
}

void PageHintBoard::EraseCell(int cell) {
    Banner(true);
    // Just a digit is erased; a cell holding notes keeps them.
    if (CtrBlock* c = Playable(cell); c && c->IsNum()) c->Erase();
    SyncNotes();
}

// Gives several cells new notes as a single recorded operation. Cells with a digit, cells that
// can't be changed and cells whose notes already match are passed over.
void PageHintBoard::ReplaceNotes(const std::vector<std::pair<int, std::vector<int>>>& cells) {
    Banner(true);
    CtrBlock* cur = page_.CurCtrBlock();
    Operate record(cur ? cur->Index() : -1);
    const runtime::Color flash = Hue(ThemeColors::Table().hint_flash, page_);
    for (const auto& [index, digits] : cells) {
        CtrBlock* c = Playable(index);
        if (!c || c->IsNum()) continue;
        // The set drops duplicates and sorts: the digits 5, 2, 5 become 2 and 5, which can be
        // compared directly with the cell's own set.
        std::set<int> next;
        for (int d : digits)
            if (d >= 1 && d <= Size()) next.insert(d);
        if (next == c->Notes().NoteSet) continue;
        std::string text;
        for (int d : next) text += CellCharOf(d);
        // The cell's old state has to be taken before the next line overwrites it, or the record
        // would hold the new notes.
        record.AddUnit(c->GetUnitClone());
        c->ReoverByUnitBlock(UnitBlockRecord(index, 0, text));
        c->Flash(flash, PageCorePlay::FLASH_OUT_RCS, PageCorePlay::FLASH_BACK_RCS);
    }
    // When no cell changed, neither an empty undo step nor a save is made.
    if (!record.unitList.empty()) {
        MgrMemento::Instance().Record(record);
        MgrSaveGame::Instance().SaveGame();
    }
    SyncNotes();
}

// ---------------------------------------------------------------------------------------------
// The display on the board

CtrBoardHint* CtrBoardHint::For(PageCorePlay& page) {
    runtime::GameObject* root = page.panel();
    if (!root) return nullptr;
    if (runtime::GameObject* existing = root->find("HintUI"))
        if (auto* hint = existing->getComponent<CtrBoardHint>()) return hint;
    CtrHintPanel* panel = CtrHintPanel::Create(root);
    if (!panel) return nullptr;
    panel->gameObject()->setName("HintUI");
    auto* hint = panel->gameObject()->addComponent<CtrBoardHint>();
    hint->Init(page, *panel);
    // The explanation covers the board: the clock waits while it is read.
    page.SetClockHold("hint explanation", [shown = runtime::Handle<CtrHintPanel>(panel)] {
        const CtrHintPanel* p = shown.get();
        return p && p->Shown();
    });
    return hint;
}

void CtrBoardHint::Init(PageCorePlay& page, CtrHintPanel& panel) {
    page_ = &page;
    panel_ = runtime::Handle<CtrHintPanel>(&panel);
    board_ = std::make_unique<PageHintBoard>(page);
    // The flow reaches tool counts, purchases and saves only through these callbacks. Those
    // capturing this are handed to flow_, which this component owns.
    HintServices services;
    services.canUseHint = [] { return MgrToolCount::Instance().CanUseHint(); };
    services.useHint = [this] {
        MgrToolCount::Instance().UseHint();
        page_->RefreshToolCounts();
    };
    services.openPurchase = [] {
        if (PlayLinks::OpenPurchaseTool) PlayLinks::OpenPurchaseTool(ToolKind::Hint);
        else runtime::logInfo("hint: none left and no purchase pop-up to offer more");
    };
    services.stopCompletionEffects = [this] { page_->StopCompletionEffects(); };
    services.countFillHint = [this] {
        // Without a game there is nothing to count, and the button animation is left out too.
        if (!page_->CurGame) return;
        page_->CurGame->CompleteInfo.hint_fill += 1;
        MgrSaveGame::Instance().SaveAnalyse();
        page_->PlayBtnAnimation("HintBtn", "hint");
    };
    flow_ = std::make_unique<HintFlow>(*board_, services);

    runtime::GameObject* root = gameObject();
    runtime::GameObject* mask = root->find("showMask");
    runtime::GameObject* frame = root->find("showMaskKuang");
    // Without these objects both pools stay empty: ShowShape then places nothing and the dim layer
    // stays whole, while text and tints still work.
    if (!mask || !frame) {
        runtime::logError("hint: the panel has no unit masks or frames");
    } else {
        // Copies first: the overlay components are added to each afterwards.
        std::vector<runtime::GameObject*> maskObjects{mask}, frameObjects{frame};
        // Counts from 1 because the template's own object is the first of the pool; the copies are
        // named showMask1, showMask2 and so on.
        for (int i = 1; i < MASK_COUNT; ++i) maskObjects.push_back(mask->clone(root));
        for (int i = 1; i < FRAME_COUNT; ++i) frameObjects.push_back(frame->clone(root));
        for (std::size_t i = 0; i < maskObjects.size(); ++i) {
            maskObjects[i]->setName("showMask" + (i ? std::to_string(i) : std::string()));
            masks_.emplace_back(maskObjects[i]->addComponent<CtrHintMask>());
            maskObjects[i]->setActive(false);
        }
        for (std::size_t i = 0; i < frameObjects.size(); ++i) {
            frameObjects[i]->setName("showMaskKuang" + (i ? std::to_string(i) : std::string()));
            frames_.emplace_back(frameObjects[i]->addComponent<CtrHintKuang>());
            frameObjects[i]->setActive(false);
        }
        // Frames over the dim layer, masks cut out of it.
        if (runtime::GameObject* dim = root->find("blackMask")) {
            for (auto& f : frames_)
                if (CtrHintKuang* k = f.get()) k->gameObject()->setSiblingIndex(dim->siblingIndex() + 1);
        }
    }
    runtime::Handle<CtrBoardHint> self(this);
    // Closing the panel is what ends the display, so the board is restored from there. The handle
    // covers a close that comes after this component is gone.
    panel.onClose = [self] {
        if (CtrBoardHint* live = self.get()) live->EndHintDisplay();
    };
    panel.ApplyHintTheme(page.Theme());
}

bool CtrBoardHint::Showing() const { return flow_ && flow_->Showing(); }

void CtrBoardHint::OnHintBtnClick() {
    // Clicks during an explanation are ignored; starting again would store the blocked escape key
    // and the hidden selection as the state to return to.
    if (!page_ || !page_->CurGame || Showing()) return;
    // The flow searches the mirrored notes, and the player may have edited the cells since the
    // last sync.
    board_->SyncNotes();
    const HintDisplay& d = flow_->OnHintBtnClick();
    switch (d.kind) {
        case HintKind::Technique:
        case HintKind::SmartNotes:
            BeginHintDisplay();
            if (CtrHintPanel* p = panel_.get()) p->Show(d.title, d.text);
            Draw(d);
            break;
        case HintKind::Fill:
            // This kind opens no explanation; the cell concerned just flashes, if there is one.
            if (d.fillCell >= 0)
                if (CtrBlock* c = page_->Cell(d.fillCell)) c->Flash(Hue(ThemeColors::Table().hint_flash, *page_), 0.15f, 0.15f);
            break;
        case HintKind::Purchase:
        case HintKind::None: break;
    }
}

// Prepares the board for an explanation and remembers what EndHintDisplay must give back: the
// escape-key block and whether the selection was shown. Both are read before they are overwritten.
void CtrBoardHint::BeginHintDisplay() {
    PageCorePlay& page = *page_;
    Banner(false);
    for (auto& h : hintCorList) h.stop();
    hintCorList.clear();
    toFillBlock_ = -1;
    tints_.clear();
    digitTints_.clear();
    page.LeaveNumberFirst();
    escapeBlockedBefore_ = UIManager::BlockEscapeKey;
    UIManager::BlockEscapeKey = true;
    // Masks and frames are pooled; resetting the counters lets this display use them from the
    // first one again.
    maskIndex_ = frameIndex_ = 0;
    preShowCurCtrBlock_ = page.ShowCurCtrBlock();
    if (preShowCurCtrBlock_) page.ShowCurCtrBlock(false);
    // Only the hint's own colours on the board while it is explained; closing selects again.
    page.CancelHighlightSameNotes();
    page.CancelHighlightSameNumbers();
    page.CancelRegionHighLight();
    page.CancelConflictNumbers();
    if (CtrHintPanel* p = panel_.get()) p->ApplyHintTheme(page.Theme());
}

// Places the next free mask or frame over the rectangle between the span's two corner cells. When
// the pool is used up, further spans are dropped; a span with a missing cell uses up no shape.
void CtrBoardHint::ShowShape(bool frame, const HintSpan& span) {
    CtrBlock* first = page_->Cell(span.first);
    CtrBlock* last = page_->Cell(span.last);
    if (!first || !last) return;
    CtrHintShape* shape = nullptr;
    if (frame) {
        if (frameIndex_ >= static_cast<int>(frames_.size())) return;
        auto* k = frames_[static_cast<std::size_t>(frameIndex_++)].get();
        if (k) k->SetFrameColor(Hue(ThemeColors::Table().hint_kuang, *page_));
        shape = k;
    } else {
        if (maskIndex_ >= static_cast<int>(masks_.size())) return;
        shape = masks_[static_cast<std::size_t>(maskIndex_++)].get();
    }
    if (shape) shape->SetShowMask(*first->gameObject(), *last->gameObject(), FADE_TIME);
}

void CtrBoardHint::Tint(int cell, runtime::Color colour) {
    CtrBlock* c = page_->Cell(cell);
    if (!c || !c->BlockImage()) return;
    // A cell has one entry. Tinting it again changes the target but keeps the first starting
    // colour, so the last call wins and the order of the calls in Draw sets the priority.
    for (Tinted& t : tints_)
        if (t.cell == cell) {
            t.to = colour;
            return;
        }
    tints_.push_back({cell, c->BlockImage()->color(), colour});
}

void CtrBoardHint::TintDigit(int cell, runtime::Color colour) {
    CtrBlock* c = page_->Cell(cell);
    if (!c || !c->NumText()) return;
    // Entries are just appended here; for a cell listed twice, FadeTints writes the later entry
    // last.
    digitTints_.push_back({cell, c->NumText()->color(), colour});
}

// Turns the flow's display into shapes, note colours and tints. Later steps override earlier ones
// on the same cell, so the cell to fill, for example, takes its own colour even if it was also a
// note cell.
void CtrBoardHint::Draw(const HintDisplay& d) {
    PageCorePlay& page = *page_;
    const ThemeColors& colours = ThemeColors::Table();
    for (const HintSpan& s : d.frames) ShowShape(true, s);
    for (const HintSpan& s : d.masks) ShowShape(false, s);
    // The holes are computed from the masks placed just above, so this can't move before them.
    CutDimLayer();

    for (int k : d.noteBlockCells) Tint(k, Hue(colours.hint_refNoteBlock, page));
    for (int k : d.removeBlockCells)
        if (board_->IsGiven(k)) Tint(k, Hue(colours.hint_removeNoteBlock, page));
    for (int k : d.refNumberCells) {
        Tint(k, Hue(colours.hint_refNumberBlock, page));
        TintDigit(k, Hue(colours.hint_refNumber, page));
    }

    // Notes: supporting ones, ones to remove, and the plain text colour of the cells around them.
    std::map<int, std::pair<std::optional<runtime::Color>, std::map<int, runtime::Color>>> notes;
    // Each entry pairs a colour for the cell's ordinary notes with colours for single digits. The
    // removal colours are written after the supporting ones and replace them where both name the
    // same cell or digit.
    for (int k : d.refTextCells) notes[k].first = Hue(colours.hint_refNormalNote, page);
    for (int k : d.removeTextCells) notes[k].first = Hue(colours.hint_removeNormalNote, page);
    for (const auto& [k, digits] : d.refNotes)
        for (int n : digits) notes[k].second[n] = Hue(colours.hint_refNote, page);
    for (const auto& [k, digits] : d.removeNotes) {
        notes[k].first = Hue(colours.hint_removeNormalNote, page);
        for (int n : digits) notes[k].second[n] = Hue(colours.hint_removeNote, page);
    }
    for (auto& [k, look] : notes)
        if (CtrBlock* c = page.Cell(k)) const_cast<CtrNote&>(c->Notes()).SetHintColours(look.first, look.second);
    if (d.highlightNote > 0 && d.fillCell >= 0)
        if (CtrBlock* c = page.Cell(d.fillCell)) c->HighlightNotes(d.highlightNote);

    for (const HintReference& ref : d.references) {
        Tint(ref.cell, Hue(colours.hint_refNumberBlock, page));
        TintDigit(ref.cell, Hue(colours.hint_refNumber, page));
        const int n = board_->Size();
        // Every reference digit sends out its own ripple. On a 9×9 board cell 40 gives row 4 and
        // column 4, the centre.
        hintCorList.push_back(startRoutine(CoverRipple(this, ref.cell / n, ref.cell % n, ref.covered)));
    }

    if (d.fillCell >= 0) {
        toFillBlock_ = d.fillCell;
        Tint(d.fillCell, Hue(colours.hint_fillBlock, page));
        if (d.blinkAnswer) hintCorList.push_back(startRoutine(BlinkAnswer(this, d.fillCell, d.fillDigit)));
    }
    // The problem cells of a notes repair: wrong digits and notes that clash or miss the answer.
    if (d.kind == HintKind::SmartNotes) {
        for (int k : flow_->toClearNumList) Tint(k, Hue(colours.hint_removeNoteBlock, page));
        for (int k : flow_->toReFastNote) Tint(k, Hue(colours.hint_refNoteBlock, page));
        for (const auto& [k, digits] : flow_->conflictDic) {
            std::map<int, runtime::Color> marks;
            for (int n : digits) marks[n] = Hue(colours.hint_removeNote, page);
            if (CtrBlock* c = page.Cell(k)) const_cast<CtrNote&>(c->Notes()).SetHintColours(Hue(colours.hint_removeNormalNote, page), marks);
        }
    }
    // Started once the tints above are collected. Those the ripples add later are coloured by the
    // ripples themselves.
    hintCorList.push_back(startRoutine(FadeTints(this)));
}

// Moves the collected tints from their starting colours to their targets over FADE_TIME. The loops
// do not suspend midway, so a ripple can add to tints_ between two frames without disturbing them.
runtime::Routine CtrBoardHint::FadeTints(CtrBoardHint* self) {
    float t = 0;
    for (;;) {
        // The clamp makes the last step land exactly on the target, even when a long frame
        // overshoots.
        const float k = std::min(1.0f, t / FADE_TIME);
        for (const Tinted& x : self->tints_)
            if (CtrBlock* c = self->page_->Cell(x.cell); c && c->BlockImage()) c->BlockImage()->setColor(Mix(x.from, x.to, k));
        for (const Tinted& x : self->digitTints_)
            if (CtrBlock* c = self->page_->Cell(x.cell); c && c->NumText()) c->NumText()->setColor(Mix(x.from, x.to, k));
        if (k >= 1.0f) break;
        co_await runtime::nextFrame();
        t += static_cast<float>(self->engine().time().deltaTime());
    }
}

// Blinks the answer in the cell without placing it. The loop has no end of its own: it runs until
// RestoreBoard stops the routine, and that also brings back the cell's text and notes.
runtime::Routine CtrBoardHint::BlinkAnswer(CtrBoardHint* self, int cell, int digit) {
    CtrBlock* c = self->page_->Cell(cell);
    if (!c || !c->NumText()) co_return;
    runtime::Text* text = c->NumText();
    // An empty cell's notes make room for the blinking answer.
    const bool noteShown = c->Notes().Active();
    if (noteShown) const_cast<CtrNote&>(c->Notes()).SetActive(false);
    co_await runtime::seconds(0.3);
    text->setText(NumToStr(digit, false, true));
    text->gameObject()->setActive(true);
    text->setColor(Hue(ThemeColors::Table().rightFontColor, *self->page_));
    // The text is made active fully transparent, so the digit fades in instead of popping up.
    text->setAlpha(0.0f);
    for (;;) {
        float t = 0;
        while (t < 1.0f) {
            // One cycle lasts a second: a third rising, a third falling, the rest dark. At t = 0.5
            // the alpha is 1 - 0.17 / 0.33, about 0.48.
            const float a = t < 0.33f ? t / 0.33f : t < 0.66f ? 1.0f - (t - 0.33f) / 0.33f : 0.0f;
            text->setAlpha(a);
            co_await runtime::nextFrame();
            t += static_cast<float>(self->engine().time().deltaTime());
        }
    }
}

// Covers the cells a reference digit rules out, ring by ring outwards. The list is taken by value
// because the routine outlives the call that started it.
runtime::Routine CtrBoardHint::CoverRipple(CtrBoardHint* self, int row, int col, std::vector<int> cells) {
    co_await runtime::seconds(0.3);
    PageCorePlay& page = *self->page_;
    const int n = page.CurGame ? page.CurGame->Size() : 9;
    // Notes in the covered cells are hidden before the first ring, to make room for the crosses;
    // RestoreBoard shows them again.
    for (int k : cells)
        if (CtrBlock* c = page.Cell(k); c && !c->IsNum()) const_cast<CtrNote&>(c->Notes()).SetActive(false);
    std::map<int, std::vector<int>> layers;
    // The ring is the larger of the row and column distance. From row 4, column 4 on a 9×9 board,
    // cell 20 (row 2, column 2) is in ring 2. The map is ordered by key, so the nearest ring comes
    // first.
    for (int k : cells) layers[std::max(std::abs(k / n - row), std::abs(k % n - col))].push_back(k);
    const runtime::Color cover = Hue(ThemeColors::Table().hint_coverBlock, page);
    for (const auto& [distance, layer] : layers) {
        // Ring 0 is the reference cell itself; it keeps its own tint and gets no cross.
        if (distance > 0)
            for (int k : layer) {
                self->Tint(k, cover);
                CtrBlock* c = page.Cell(k);
                if (c && !c->IsNum())
                    if (CtrHintCha* cha = c->HintCha()) {
                        cha->FadeIn(0.3f, nullptr);
                        // Noted so that RestoreBoard can hide exactly the crosses shown here.
                        self->chaCells_.push_back(k);
                    }
            }
        // Colours the whole ring at once, since FadeTints may already have finished. Restricting
        // it to this ring leaves the other tints alone.
        if (!self->tints_.empty()) {
            // Tint from the colour the cell shows now.
            for (Tinted& t : self->tints_)
                if (std::find(layer.begin(), layer.end(), t.cell) != layer.end())
                    if (CtrBlock* c = page.Cell(t.cell); c && c->BlockImage()) c->BlockImage()->setColor(t.to);
        }
        co_await runtime::seconds(n == 9 ? 0.085 : 0.066);
    }
}

// Replaces the dim layer by rectangular pieces that leave the masked spans open. Only the masks
// used for this display count, that is, those below maskIndex_.
void CtrBoardHint::CutDimLayer() {
    runtime::GameObject* dim = gameObject()->find("blackMask");
    auto* image = dim ? dim->getComponent<runtime::Image>() : nullptr;
    if (!image) return;
    // The masked spans in the dim layer's own units.
    const runtime::Rect area = dim->rectTransform().rect();
    struct Box {
        float x0, y0, x1, y1;
    };
    std::vector<Box> holes;
    for (int i = 0; i < maskIndex_; ++i) {
        CtrHintMask* mask = masks_[static_cast<std::size_t>(i)].get();
        if (!mask) continue;
        // Starts inside out, so the first corner sets all four sides.
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const runtime::Vec3& corner : mask->rectTransform().worldCorners()) {
            const runtime::Vec3 p = dim->rectTransform().inverseTransformPoint(corner);
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        }
        // Holes are trimmed to the layer, so a mask reaching past its edge does not widen the
        // grid.
        holes.push_back({std::max(b.x0, area.x), std::max(b.y0, area.y), std::min(b.x1, area.x + area.width),
                         std::min(b.y1, area.y + area.height)});
    }
    // Without a hole the layer keeps its own colour and dims everything.
    if (holes.empty()) return;
    // A grid over every hole edge; each row's runs of cells outside all holes become one piece.
    std::vector<float> xs{area.x, area.x + area.width}, ys{area.y, area.y + area.height};
    for (const Box& b : holes) {
        xs.insert(xs.end(), {b.x0, b.x1});
        ys.insert(ys.end(), {b.y0, b.y1});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Spans sharing an edge give the same coordinate twice; dropping equal neighbours avoids
    // strips of no width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    auto inHole = [&](float x, float y) {
        // Tested with the centres of grid cells, which lie between edges, so the strict
        // comparisons leave no doubtful case.
        return std::any_of(holes.begin(), holes.end(), [&](const Box& b) { return x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1; });
    };
    // The colour is read only while the layer is uncut. After a cut the image is clear, and
    // reading it again would make the pieces and the later restore invisible.
    if (!dimCut_) dimColour_ = image->color();
    dimCut_ = true;
    std::size_t used = 0;
    auto piece = [&](float x0, float y0, float x1, float y1) {
        if (used == dimPieces_.size()) {
            runtime::GameObject* o = dim->createChild("dim" + std::to_string(used));
            auto* img = o->addComponent<runtime::Image>();
            // The pieces are just for show; the layer behind them goes on taking the touches.
            img->setRaycastTarget(false);
            dimPieces_.emplace_back(o);
        }
        runtime::GameObject* o = dimPieces_[used++].get();
        if (!o) return;
        auto& rt = o->rectTransform();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setPivot({0, 0});
        // Anchored to the layer's lower left corner, so the rectangle's origin is taken off: with
        // area.x = -50, an edge at -10 becomes 40.
        rt.setAnchoredPosition({x0 - area.x, y0 - area.y});
        rt.setSizeDelta({x1 - x0, y1 - y0});
        if (auto* img = o->getComponent<runtime::Image>()) img->setColor(dimColour_);
        o->setActive(true);
    };
    // For a 100 by 100 layer with one hole from 40 to 60 both ways, the bottom and top rows give
    // one full-width piece each and the middle row gives 0 to 40 and 60 to 100, four pieces in
    // all.
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const float yc = (ys[j] + ys[j + 1]) / 2;
        std::size_t i = 0;
        while (i + 1 < xs.size()) {
            if (inHole((xs[i] + xs[i + 1]) / 2, yc)) {
                ++i;
                continue;
            }
            std::size_t end = i + 1;
            while (end + 1 < xs.size() && !inHole((xs[end] + xs[end + 1]) / 2, yc)) ++end;
            piece(xs[i], ys[j], xs[end], ys[j + 1]);
            i = end;
        }
    }
    // Pieces left from an earlier display that needed more of them are hidden, or they would cover
    // the new holes.
    for (std::size_t k = used; k < dimPieces_.size(); ++k)
        if (runtime::GameObject* o = dimPieces_[k].get()) o->setActive(false);
    // The layer itself stays to take touches, drawn clear.
    runtime::Color clear = dimColour_;
    clear.a = 0;
    image->setColor(clear);
}

void CtrBoardHint::UncutDimLayer() {
    for (auto& h : dimPieces_)
        if (runtime::GameObject* o = h.get()) o->setActive(false);
    // Without a cut, dimColour_ holds nothing to restore, so the layer's colour is left as it is.
    if (!dimCut_) return;
    dimCut_ = false;
    if (runtime::GameObject* dim = gameObject()->find("blackMask"))
        if (auto* image = dim->getComponent<runtime::Image>()) image->setColor(dimColour_);
}

// Rebuilds each cell's look from the cell's own state, not from the colours saved in tints_, so
// changes made by a hint need no separate bookkeeping.
void CtrBoardHint::RestoreBoard() {
    PageCorePlay& page = *page_;
    // The routines stop first; a blink or fade still running would paint over the restored cells.
    for (auto& h : hintCorList) h.stop();
    hintCorList.clear();
    for (CtrBlock* c : page.Cells()) {
        auto& notes = const_cast<CtrNote&>(c->Notes());
        notes.ClearHintColours();
        notes.CancelHighlight();
        // Brings back notes that BlinkAnswer or CoverRipple hid, but only in cells without a digit
        // that really have notes.
        notes.SetActive(!c->IsNum() && notes.ExistNote());
        if (c->BlockImage()) c->BlockImage()->setColor(c->BlockColor);
        if (runtime::Text* t = c->NumText()) {
            t->setAlpha(1.0f);
            // Removes the blinking answer: an empty cell gets the text for 0 and its text object
            // is switched off.
            t->setText(NumToStr(c->IsNum() ? c->Num() : 0, false, true));
            t->gameObject()->setActive(c->IsNum());
        }
        c->SetDigitVisible(true);
        // Setting the same state again puts back the digit's colour, which TintDigit had replaced.
        if (c->IsNum()) c->SetFontState(c->FontState());
    }
    for (int k : chaCells_)
        if (CtrBlock* c = page.Cell(k))
            if (CtrHintCha* cha = c->HintCha()) cha->ShowCha(false);
    chaCells_.clear();
    UncutDimLayer();
    for (auto& m : masks_)
        if (CtrHintMask* s = m.get()) s->Show(false);
    for (auto& f : frames_)
        if (CtrHintKuang* s = f.get()) s->Show(false);
    tints_.clear();
    digitTints_.clear();
    toFillBlock_ = -1;
}

// Undoes BeginHintDisplay and ends the flow. The flow still counts as showing until its own
// EndHintDisplay below, and afterwards a second call returns at once.
void CtrBoardHint::EndHintDisplay() {
    if (!page_ || !Showing()) return;
    UIManager::BlockEscapeKey = escapeBlockedBefore_;
    Banner(true);
    RestoreBoard();
    if (CtrHintPanel* p = panel_.get(); p && p->Shown()) p->Hide();
    if (preShowCurCtrBlock_) page_->ShowCurCtrBlock(true);
    flow_->EndHintDisplay();
    // The mirror is refreshed after the flow has ended, to match whatever the cells hold by then.
    board_->SyncNotes();
    // Selecting the current cell again brings back the highlights that were cancelled at the
    // start, provided the selection is shown and the game is still being played.
    if (CtrBlock* cur = page_->CurCtrBlock(); cur && page_->ShowCurCtrBlock() && page_->CurGame &&
                                             page_->CurGame->GameState == GameStateType::Playing)
        cur->OnClickNoAni();
}

void WireBoardHints() {
    // Nothing is built at wiring time; the display for a page is created on its first hint click.
    PlayLinks::OnHintBtnClick = [](PageCorePlay& page) {
        if (CtrBoardHint* hint = CtrBoardHint::For(page)) hint->OnHintBtnClick();
    };
}

}  // namespace sudoku
