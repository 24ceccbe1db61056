/*
 * Runs the guided tutorial on the play page: a mask, frame, hand and text over the board lead the
 * player through one tap and three fills to a start button. Prepare builds the overlay and changes
 * the page, BoardReady starts the steps after a short wait, and each of the first four steps
 * leaves a one-shot hook on a cell that begins the next. EndGuide clears those hooks, shows the
 * page's parts again and removes the overlay. The object is still needed afterwards, because its
 * clash-tip hooks serve the player's own game until onDestroy clears them.
 */
#include "play/start/GuideSteps.h"

#include <algorithm>

#include "play/board/CtrBlock.h"
#include "play/board/GameTips.h"
#include "play/page/PageCorePlay.h"
#include "play/popups/PopTheme.h"
#include "play/services/GameAnalytics.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "play/start/GuideTips.h"
#include "play/start/MgrGuide.h"
#include "play/tools/CtrNumBtns.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/tween/GraphicTweens.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "ui/framework/MgrInput.h"
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageManager.h"

namespace sudoku {

using runtime::GameObject;
using runtime::Rect;

namespace {
constexpr int kSide = 9;

// Page parts the guide hides while it runs and shows again at its end.
constexpr const char* kHiddenParts[] = {"Top", "Center/Tools", "Center/Panel/Infos"};

void SetActive(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// Takes a rectangle by its lower-left corner and places the object by its centre: {50, -50, 400,
// 100} gives position (250, 0) and size 400 by 100. Both anchors share one point, so the size
// delta is the plain size. A negative width or height becomes zero.
void Place(GameObject* o, const Rect& r) {
    if (!o) return;
    runtime::RectTransform& t = o->rectTransform();
    t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    t.setPivot({0.5f, 0.5f});
    t.setAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
    t.setSizeDelta({std::max(0.0f, r.width), std::max(0.0f, r.height)});
}
// The guide's elements appear and move over half a second.
constexpr float GUIDE_ANI_TIME = 0.5f;

void FadeIn(GameObject* o, float seconds) {
    if (!o) return;
    auto* group = o->getComponent<runtime::CanvasGroup>();
    if (!group) group = o->addComponent<runtime::CanvasGroup>();
    // A fade still running on this group would go on changing the alpha, so it is stopped before
    // the new one starts from zero.
    runtime::tweens::kill(group);
    group->setAlpha(0.0f);
    runtime::tweens::fade(*group, 1.0f, seconds);
}
}  // namespace

GameObject* GuideSteps::Part(const char* path) const {
    GameObject* o = overlay_.get();
    GameObject* found = o ? o->find(path) : nullptr;
    // Logged only while the overlay exists. After EndGuide has emptied the handle, a lookup
    // quietly gives null, which the helpers here accept.
    if (o && !found) runtime::logError("{} has no {}", TemplatePath, path);
    return found;
}

bool GuideSteps::Begin(PageCorePlay& page, std::string preQus) {
    if (!Prepare(page, std::move(preQus))) return false;
    BoardReady();
    return true;
}

// Every check stands before the first change to the page or the settings, so a false return leaves
// both as they were. preQus holds one character per cell, 81 in all, row by row: character 40
// belongs to row 5, column 5.
bool GuideSteps::Prepare(PageCorePlay& page, std::string preQus) {
    GameObject* panel = page.panel();
    if (!panel || !page.CurGame) return false;
    if (preQus.size() != static_cast<std::size_t>(kSide * kSide)) {
        runtime::logError("tutorial: the givens have {} cells, not {}", preQus.size(), kSide * kSide);
        return false;
    }
    GameObject* tree = runtime::Templates::main().instantiate(TemplatePath, panel->scene(), panel);
    if (!tree) {
        runtime::logError("no template {}", TemplatePath);
        return false;
    }
    overlay_ = runtime::Handle<GameObject>(tree);
    tree->setAsLastSibling();
    tree->addComponent<BehavApplyLanguage>()->ReplaceTxtForTargetLanguage();
    page_ = runtime::Handle<PageCorePlay>(&page);
    preQus_ = std::move(preQus);
    // No step runs yet: at -1 RefreshText writes nothing and OnGuideStartClick refuses the click.
    // Clearing ended_ lets EndGuide work again for this run.
    step_ = -1;
    ended_ = false;
    if (GameObject* start = Part("startBtn")) {
        // The button's handler holds a handle and not this, so a click after the guide is gone
        // does nothing.
        runtime::Handle<GuideSteps> self(this);
        MgrInputForClick::Get(start)->onClick = [self](GameObject*) {
            if (GuideSteps* s = self.get()) s->OnGuideStartClick();
        };
    }
    // Before the game shows: the page without its bars, the tutorial's settings, no mistakes.
    for (const char* p : kHiddenParts) SetActive(panel->find(p), false);
    MgrSetting::Instance().ApplyGuidePreset();
    if (MgrGameTip* tips = page.GameTip()) tips->ShowTip = false;
    // Unlike the hidden parts, the tips and the settings, this is not undone by EndGuide;
    // OnGuideStartClick turns it on again just before calling it.
    page.CurGame->CountMistake = false;
    // The mask stands over the board from the first frame.
    PlaceMask(nullptr);
    return true;
}

void GuideSteps::BoardReady() {
    PageCorePlay* page = page_.get();
    // Does nothing unless Prepare has succeeded and the guide is still running, so a late call
    // from the page is harmless.
    if (!page || !overlay_ || ended_) return;
    // The board is laid out: the mask over it, no selection, the pad away until step 1.
    PlaceMask(nullptr);
    page->ShowCurCtrBlock(false);
    if (CtrNumBtns* pad = page->CurNumBtns()) SetActive(pad->gameObject(), false);
    // The wait is half the page's show time: a show time of 1 second starts step 1 after 0.5
    // seconds.
    startRoutine(StartRoutine(this, page->ShowTime() * 0.5f));
}

runtime::Routine GuideSteps::StartRoutine(GuideSteps* self, float seconds) {
    InputHold hold = InputHold::Raise();  // freed with the routine, however it ends
    co_await runtime::seconds(seconds);
    // Input has to be free before step 1 begins, since that step goes on only when the player taps
    // a cell.
    hold.Release();
    self->StartGuideStep1();
}

// Gives an object's rectangle in the overlay's own space, the space in which mask, frame and hand
// are placed. Two opposite corners are enough as long as neither object is rotated against the
// other; the minimum and the absolute difference keep the result right on a mirrored axis. The
// overlay must be alive.
Rect GuideSteps::LocalBounds(GameObject& o) const {
    const Rect world = o.rectTransform().worldBounds();
    const runtime::RectTransform& local = overlay_->rectTransform();
    const runtime::Vec3 a = local.inverseTransformPoint({world.x, world.y, 0});
    const runtime::Vec3 b = local.inverseTransformPoint({world.x + world.width, world.y + world.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Surrounds the hole with four parts. For a board {-450, -450, 900, 900} and a hole {-50, -50,
// 100, 100}, top is {-450, 50, 900, 400}, bottom {-450, -450, 900, 400}, left {-450, -50, 400,
// 100} and right {50, -50, 400, 100}. Top and bottom take the full width, so left and right need
// only the hole's height and no parts overlap.
void GuideSteps::PlaceMask(const Rect* hole) {
    PageCorePlay* page = page_.get();
    GameObject* board = page ? page->BoardObject(SudokuType::Nine) : nullptr;
    if (!board || !overlay_) return;
    const Rect b = LocalBounds(*board);
    Rect h = hole ? *hole : Rect{b.x + b.width / 2, b.y + b.height / 2, 0, 0};
    // The hole is cut to the board, so one that reaches past an edge gives a part of size zero
    // there and not a negative one.
    const float x0 = std::clamp(h.x, b.x, b.x + b.width), x1 = std::clamp(h.x + h.width, b.x, b.x + b.width);
    const float y0 = std::clamp(h.y, b.y, b.y + b.height), y1 = std::clamp(h.y + h.height, b.y, b.y + b.height);
    if (!hole) {
        // No hole: the top part covers the whole board.
        Place(Part("blackMask/top"), b);
        for (const char* p : {"blackMask/bottom", "blackMask/left", "blackMask/right"}) Place(Part(p), {b.x, b.y, 0, 0});
        return;
    }
    Place(Part("blackMask/top"), {b.x, y1, b.width, b.y + b.height - y1});
    Place(Part("blackMask/bottom"), {b.x, b.y, b.width, y0 - b.y});
    Place(Part("blackMask/left"), {b.x, y0, x0 - b.x, y1 - y0});
    Place(Part("blackMask/right"), {x1, y0, b.x + b.width - x1, y1 - y0});
}

// Lists a unit's cells in reading order; units count from 1, and a number outside 1 to 9 gives an
// empty list. Box 6 has u = 5, so its rows start at 3 and its columns at 6; k = 4 gives row 4,
// column 7 and index 43. A cell the page lacks is left out, which is why the steps check for nine
// cells before they use a position.
std::vector<CtrBlock*> GuideSteps::UnitCells(int kind, int number) const {
    std::vector<CtrBlock*> out;
    PageCorePlay* page = page_.get();
    if (!page || number < 1 || number > kSide) return out;
    const int u = number - 1;
    for (int k = 0; k < kSide; ++k) {
        int r = 0, c = 0;
        if (kind == RowUnit) r = u, c = k;
        else if (kind == ColumnUnit) r = k, c = u;
        else r = (u / 3) * 3 + k / 3, c = (u % 3) * 3 + k % 3;
        if (CtrBlock* cell = page->Cell(c + r * kSide)) out.push_back(cell);
    }
    return out;
}

// Fills in a cell's answer without sound, effects, an undo record or a counted hint. Those
// switches are shared with the whole game, so they are set back before returning. The sound
// setting is touched only if it was on, which leaves a player's "off" alone; the other three
// always end at true.
void GuideSteps::RevealCellSilently(CtrBlock& cell, float seconds) {
    MgrSetting& settings = MgrSetting::Instance();
    const bool sound = settings.Sound();
    PageCorePlay* page = page_.get();
    MgrToolCount::Instance().CountHint = false;
    if (page) page->ShowCorePlayEffect(false);
    MgrMemento::Instance().SetDoRecord(false);
    if (sound) settings.Sound(false);
    // A cell that already shows its answer is left as it is, so cells shared by two units, such as
    // the centre cell in row 5 and column 5, are not faded in again.
    if (cell.Num() != cell.Ans()) {
        cell.HideNoteAndNumberByEffect();
        cell.FillNumByHint();
        cell.ShowNoteAndNumberByEffect(seconds);
    }
    if (sound) settings.Sound(true);
    MgrMemento::Instance().SetDoRecord(true);
    if (page) page->ShowCorePlayEffect(true);
    MgrToolCount::Instance().CountHint = true;
}

void GuideSteps::SetGuideText(int step) {
    // The box follows the page's theme, which may have changed since the last step.
    if (PageCorePlay* page = page_.get()) {
        const ThemeColors& t = ThemeColors::Table();
        TintAt(overlay_.get(), "guideTxt", t.pop_bg, page->Theme());
        TintAt(overlay_.get(), "guideTxt/Text", t.pop_title, page->Theme());
    }
    if (GameObject* t = Part("guideTxt/Text"))
        if (auto* text = t->getComponent<runtime::Text>()) text->setText(GuideTips::TipText(step));
}

void GuideSteps::ApplyGuideMaskColor() {
    // The frame takes the tutorial's colour and keeps the template's transparency.
    GameObject* frame = Part("showMaskKuang");
    auto* image = frame ? frame->getComponent<runtime::Image>() : nullptr;
    if (!image) return;
    runtime::Color c = GuideTips::StepColor();
    c.a = image->color().a;
    image->setColor(c);
}

void GuideSteps::RefreshText() {
    // Only steps 1 to 5 have a text in the box. Before them step_ is -1, and from 6 on the overlay
    // is gone.
    if (step_ >= 1 && step_ <= 5) SetGuideText(step_);
}

// The unit's outline is the box around its first and last cell: the two ends of a row or column,
// or opposite corners of a 3 by 3 box.
void GuideSteps::ShowGuideFrame(CtrBlock& first, CtrBlock& last) {
    GameObject* frame = Part("showMaskKuang");
    if (!frame) return;
    const Rect a = LocalBounds(*first.gameObject()), b = LocalBounds(*last.gameObject());
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    // The frame stretches from where it stands over the new unit.
    runtime::tweens::kill(frame);
    SetActive(frame, true);
    runtime::tweens::anchorPos(*frame, {(x0 + x1) / 2, (y0 + y1) / 2}, GUIDE_ANI_TIME);
    runtime::tweens::sizeDelta(*frame, {x1 - x0, y1 - y0}, GUIDE_ANI_TIME);
}

void GuideSteps::MoveGuideHand(GameObject& target) {
    GameObject* hand = Part("guideHand");
    if (!hand) return;
    const Rect r = LocalBounds(target);
    // At the target's lower edge, right of its centre, so its label stays readable.
    Place(hand, {r.x + r.width / 2 - 8, r.y - 70, 96, 96});
    SetActive(hand, true);
    hand->setAsLastSibling();
}

void GuideSteps::StartGuideStep1() {
    PageCorePlay* page = page_.get();
    if (!page || ended_) return;
    SetActive(Part("guideTxt"), true);
    FadeIn(Part("guideTxt"), GUIDE_ANI_TIME);
    ApplyGuideMaskColor();
    step_ = 1;
    SetGuideText(1);
    // The pad is there but drawn at nothing until the first digit is asked for.
    if (CtrNumBtns* pad = page->CurNumBtns()) {
        SetActive(pad->gameObject(), true);
        pad->SetScaleVisible(false);
    }
    runtime::Handle<GuideSteps> self(this);
    // Place 5 of row 5 is the centre cell, index 40. Step 2 asks for a digit in the same cell.
    GuideTapCell(RowUnit, 5, 5, [self] {
        if (GuideSteps* s = self.get()) s->GuideStep2();
    });
}

// Reveals the other eight cells of the unit, opens the mask over the remaining one and waits for
// its tap. The position counts from 1 within the list from UnitCells. If the unit is incomplete,
// nothing is shown and no hook is set.
void GuideSteps::GuideTapCell(int kind, int number, int position, std::function<void()> onClick) {
    PageCorePlay* page = page_.get();
    const std::vector<CtrBlock*> cells = UnitCells(kind, number);
    if (!page || cells.size() != static_cast<std::size_t>(kSide)) return;
    ShowGuideFrame(*cells.front(), *cells.back());
    CtrBlock* target = cells[position - 1];
    for (CtrBlock* c : cells)
        if (c != target) {
            RevealCellSilently(*c, NUMBER_SHOWTIME_GUIDE);
            c->SetState(CellViewState::UnSelected_Normal);
        }
    if (CtrBlock* cur = page->CurCtrBlock()) cur->CancelSelected();
    const Rect hole = LocalBounds(*target->gameObject());
    PlaceMask(&hole);
    target->OnClickEventForGuide = [target, onClick = std::move(onClick)] {
        // Cleared before it runs: the next step may give the cell a new hook.
        auto run = onClick;
        // This may destroy the closure that is running, so only the local copy is used from here
        // on. It also means that step 2, which clicks the same cell itself, finds no old hook
        // there.
        target->OnClickEventForGuide = nullptr;
        if (run) run();
    };
    // Kept so that EndGuide and onDestroy can clear the hook if it has not run. The same cell may
    // be listed twice, as after steps 1 and 2; clearing it again does no harm.
    toRevertEventList.push_back(target);
    MoveGuideHand(*target->gameObject());
}

// Like GuideTapCell, but selects the target cell itself and waits for its answer on the pad.
// Returns the answer, or 0 when the unit is incomplete and nothing was set up.
int GuideSteps::GuideFillCell(int kind, int number, int position, std::function<void()> onFilled, bool showFrame) {
    PageCorePlay* page = page_.get();
    const std::vector<CtrBlock*> cells = UnitCells(kind, number);
    if (!page || cells.size() != static_cast<std::size_t>(kSide)) return 0;
    if (showFrame) ShowGuideFrame(*cells.front(), *cells.back());
    CtrBlock* target = cells[position - 1];
    const int answer = target->Ans();
    for (CtrBlock* c : cells)
        if (c != target) {
            RevealCellSilently(*c, NUMBER_SHOWTIME_GUIDE);
            c->SetState(CellViewState::UnSelected_Normal);
        }
    page->ShowCurCtrBlock(true);
    target->OnClickNoAni();
    const Rect hole = LocalBounds(*target->gameObject());
    PlaceMask(&hole);
    // Only the answer's button can be pressed; the others stay in sight, faint.
    if (CtrNumBtns* pad = page->CurNumBtns()) pad->SetGuide(answer);
    target->OnFillNumEventForGuide = [target, answer, onFilled = std::move(onFilled)](int digit) {
        // Copies first: clearing the hook destroys this closure.
        auto run = onFilled;
        const int wanted = answer;
        target->OnFillNumEventForGuide = nullptr;
        if (digit == wanted && run) run();
    };
    toRevertEventList.push_back(target);
    if (CtrNumBtns* pad = page->CurNumBtns())
        for (CtrNumBtn* b : pad->Buttons())
            if (b->Num() == answer) MoveGuideHand(*b->gameObject());
    return answer;
}

void GuideSteps::GuideStep2() {
    step_ = 2;
    // The event names the step just finished, not the one beginning: B_S1 is sent on entering step
    // 2, and B_S5 when the start button is pressed.
    GameAnalytics::LogEvent("B_S1");
    // The pad comes up to full size, raised to its guide place while the tutorial points at
    // its digits.
    if (PageCorePlay* page = page_.get())
        if (CtrNumBtns* pad = page->CurNumBtns()) {
            pad->SetScaleVisible(true);
            pad->SetGuidePos();
        }
    SetGuideText(2);
    runtime::Handle<GuideSteps> self(this);
    // The frame already stands around row 5 from step 1, so it is not moved again.
    GuideFillCell(RowUnit, 5, 5, [self] { if (GuideSteps* s = self.get()) s->GuideStep3(); }, false);
}

void GuideSteps::GuideStep3() {
    step_ = 3;
    GameAnalytics::LogEvent("B_S2");
    SetGuideText(3);
    runtime::Handle<GuideSteps> self(this);
    // Place 4 of column 5 is row 4, index 31, just above the centre cell.
    GuideFillCell(ColumnUnit, 5, 4, [self] { if (GuideSteps* s = self.get()) s->GuideStep4(); }, true);
}

void GuideSteps::GuideStep4() {
    step_ = 4;
    GameAnalytics::LogEvent("B_S3");
    SetGuideText(4);
    runtime::Handle<GuideSteps> self(this);
    // Place 3 of box 5 is its upper right cell, index 32. The cells filled in steps 2 and 3 lie in
    // this box too and keep their digits.
    GuideFillCell(BoxUnit, 5, 3, [self] { if (GuideSteps* s = self.get()) s->GuideStep5(); }, true);
}

void GuideSteps::GuideStep5() {
    step_ = 5;
    GameAnalytics::LogEvent("B_S4");
    SetGuideText(5);
    // The closed mask covers the whole board, which leaves the start button as the next thing to
    // press.
    PlaceMask(nullptr);
    if (GameObject* start = Part("startBtn")) {
        SetActive(start, true);
        MoveGuideHand(*start);
    }
}

void GuideSteps::OnGuideStartClick() {
    PageCorePlay* page = page_.get();
    // step_ becomes 6 further down, so a second click on the button is turned away here.
    if (!page || step_ != 5) return;
    std::shared_ptr<SudokuGame> game = page->CurGame;
    if (game) game->CountMistake = true;
    // Has to come before the loop below: EndGuide clears the hooks of all listed cells and would
    // take the new clash-tip hooks with them. It also shows the top bar, which must be active to
    // fade in.
    EndGuide();
    // The top bar comes back fading in.
    if (GameObject* panel = page->panel()) FadeIn(panel->find("Top"), GUIDE_ANI_TIME);
    step_ = 6;
    GameAnalytics::LogEvent("B_S5");
    CtrBlock* selected = page->CurCtrBlock();
    MgrGuide::Instance().MarkStep1Passed();
    MgrSetting::Instance().ApplyGuideHighlights();
    for (std::size_t i = 0; i < preQus_.size(); ++i) {
        CtrBlock* cell = page->Cell(static_cast<int>(i));
        if (!cell) continue;
        // Characters '1' to '9' are givens and get their answer shown. Of the other cells, only
        // the empty ones get a clash-tip hook; one already filled during the guide keeps its digit
        // and gets none.
        if (preQus_[i] > '0' && preQus_[i] <= '9') {
            RevealCellSilently(*cell, NUMBER_SHOWTIME_GUIDE_START);
        } else if (cell->Num() == 0) {
            runtime::Handle<GuideSteps> self(this);
            // Unlike the hooks of the steps, this one does not clear itself, so each further digit
            // tried in the cell is checked as well.
            cell->OnFillNumEventForGuide = [self, cell](int digit) {
                if (GuideSteps* s = self.get()) s->ShowClashTip(*cell, digit);
            };
            toRevertEventList.push_back(cell);
        }
    }
    if (game) {
        // A restart of the tutorial puzzle begins from its givens, not from the empty board.
        game->CurSaveData.oriQus = preQus_;
        game->Time().Set(0, 0, 0);
        // The player's game starts here: the guided digits are not undone into it.
        MgrMemento::Instance().Clear();
        // Saved last, so the stored game already has the givens, the zeroed clock and the revealed
        // digits.
        MgrSaveGame::Instance().SaveGame();
    }
    page->StartTimer();
    if (selected) selected->OnClickNoAni();
}

void GuideSteps::EndGuide() {
    // The flag is set before anything else is undone, so the work is done once however often this
    // is called. The list of cells is not emptied, because OnGuideStartClick adds to it
    // afterwards.
    if (ended_) return;
    ended_ = true;
    for (CtrBlock* c : toRevertEventList) {
        c->OnClickEventForGuide = nullptr;
        c->OnFillNumEventForGuide = nullptr;
    }
    PageCorePlay* page = page_.get();
    if (page) {
        if (CtrNumBtns* pad = page->CurNumBtns()) {
            pad->QuitGuide();
            pad->SetNormalPos();
            pad->SetScaleVisible(true);
            SetActive(pad->gameObject(), true);
            pad->ShowAllNums();
        }
        if (MgrGameTip* tips = page->GameTip()) tips->ShowTip = true;
        if (GameObject* panel = page->panel())
            for (const char* p : kHiddenParts) SetActive(panel->find(p), true);
        page->ShowCurCtrBlock(true);
    }
    // Stands outside the page check: the settings are given back and the overlay removed even when
    // the page is already gone.
    MgrSetting::Instance().LeaveGuidePreset();
    if (GameObject* o = overlay_.get()) o->destroy();
    overlay_ = {};
}

// unitIndex counts from 0 while UnitCells counts from 1, hence the added one. The asking cell is
// skipped, or its own new digit would count as a clash.
bool GuideSteps::UnitHasNumber(int kind, int unitIndex, int cellIndex, int digit) const {
    for (CtrBlock* c : UnitCells(kind, unitIndex + 1))
        if (c->Index() != cellIndex && c->Num() == digit) return true;
    return false;
}

// Explains a wrong digit by the first unit that already holds it, in the order row, column, box. A
// cleared cell, the right answer, or a wrong digit that clashes with nothing gives no tip. For row
// 4, column 7, both from 0, the box index is 3 + 2 = 5, the sixth box.
void GuideSteps::ShowClashTip(CtrBlock& cell, int digit) {
    PageCorePlay* page = page_.get();
    if (!page || digit <= 0 || digit == cell.Ans()) return;
    const char* unit = nullptr;
    if (UnitHasNumber(RowUnit, cell.Row, cell.Index(), digit)) unit = "ROW";
    else if (UnitHasNumber(ColumnUnit, cell.Col, cell.Index(), digit)) unit = "COLUMN";
    else if (UnitHasNumber(BoxUnit, (cell.Row / 3) * 3 + cell.Col / 3, cell.Index(), digit)) unit = "BLOCK";
    if (!unit) return;
    MgrGameTip* tips = page->GameTip();
    if (!tips) {
        runtime::logError("tutorial: the play page has no tips");
        return;
    }
    tips->AddTipsGuide(cell.Index(), page->TipPosition(cell),
                       LanguageManager::FormatText(BehavApplyLanguage::Translate("There is already a {0} in this {1}"),
                                                   {std::to_string(digit), BehavApplyLanguage::Translate(unit)}),
                       CLASH_TIP_TIME);
}

void GuideSteps::onDestroy() {
    // The page goes or shows another game: its cells must not call into a guide that is gone.
    for (CtrBlock* c : toRevertEventList) {
        c->OnClickEventForGuide = nullptr;
        c->OnFillNumEventForGuide = nullptr;
    }
    toRevertEventList.clear();
}

}  // namespace sudoku
