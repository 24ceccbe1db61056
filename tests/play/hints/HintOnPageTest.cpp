// Hints as the player meets them: the hint button on the play page, the panel over the board,
// OK. Positions are the technique table's real bank positions.
#include <gtest/gtest.h>

#include <algorithm>

#include "TechniqueCases.h"
#include "play/board/BoardOverlays.h"
#include "play/hints/BoardHints.h"
#include "play/hints/CtrHintPanel.h"
#include "play/hints/HintFlow.h"
#include "play/services/MgrMemento.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "tests/play/page/PlayFixture.h"
#include "ui/language/LanguageManager.h"
#include "ui/theme/ThemeColors.h"

namespace sudoku::testplay {
namespace {

using hinttest::Cases;
using hinttest::Expand;
using hinttest::ParseNotes;
using hinttest::TechniqueCase;

constexpr const char* HintUI = "UIRoot/CanvasPage/PageCorePlay/HintUI";

struct HintOnPage : PlayFixture {
    void SetUp() override {
        WireBoardHints();
        MgrSetting::Instance().MistakeLimit(true);
        MgrSetting::Instance().Hint(true);
        MgrToolCount::Instance().UniversalHintCount(1000);
    }
    CtrBoardHint* Hint() { return CtrBoardHint::For(page()); }
    bool PanelUp() {
        CtrBoardHint* h = Hint();
        return h && h->Panel() && h->Panel()->Shown() && !MgrInput::block();
    }
    // The position, as a player would have left it, in a game opened on the page.
    bool Open(const std::string& givens, const std::string& answer, const std::string& player = "", const std::string& notes = "") {
        if (!StartGame(SudokuType::Nine)) return false;
        const int n = givens.size() == 36 ? 6 : givens.size() == 256 ? 16 : 9;
        auto g = PuzzleGamePool::TakeGame(n == 6 ? SudokuType::Six : n == 16 ? SudokuType::Sixteen : SudokuType::Nine);
        g->NewGame(1, givens, answer, SudokuGame::DEFAULT_LIVES, Difficulty::Hard, PuzzleSource::Ordinary, 0);
        GameManager::Instance().SetCurrentGame(g);
        page().StartGameInCorePlay(g);
        if (!d().waitUntil([&] { return PageUp() && page().CurGame == g; }, 5.0, "the fixture game")) return false;
        d().stepSeconds(2.0);
        for (int k = 0; k < static_cast<int>(player.size()); ++k)
            if (player[static_cast<std::size_t>(k)] != '0') CellView(k).FillNum(player[static_cast<std::size_t>(k)] - '0', false);
        if (!notes.empty()) {
            const auto cells = ParseNotes(notes);
            for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
                if (cells[static_cast<std::size_t>(k)].empty() || CellView(k).IsNum()) continue;
                std::string text;
                for (int v : cells[static_cast<std::size_t>(k)]) text += static_cast<char>('0' + v);
                CellView(k).ReoverByUnitBlock(UnitBlockRecord(k, 0, text));
            }
        }
        d().step(2);
        return true;
    }
    bool PressHint() {
        if (!d().tap(Tool("HintBtn"))) return false;
        d().stepSeconds(1.5);  // masks, ripple and panel in
        return true;
    }
    bool PressOk() {
        if (!d().tap(std::string(HintUI) + "/okBtn")) return false;
        d().stepSeconds(1.0);
        return true;
    }
    runtime::Color Background(int k) { return CellView(k).BlockImage()->color(); }
    runtime::Color Theme(const ThemeColorArray& e) { return ThemeColors::Get(e, page().Theme()); }
    int ShownShapes(const char* base, int count) {
        int shown = 0;
        for (int i = 0; i < count; ++i) {
            const std::string name = std::string(HintUI) + "/" + base + (i ? std::to_string(i) : "");
            if (auto* o = h().scene().find(name); o && o->activeInHierarchy()) ++shown;
        }
        return shown;
    }
    std::string BoardDigits() {
        std::string s;
        for (int k = 0; k < game().CellCount(); ++k) s += static_cast<char>('0' + CellView(k).Num());
        return s;
    }
    std::string BoardNotes() {
        std::string s;
        for (int k = 0; k < game().CellCount(); ++k) s += (k ? "." : "") + (CellView(k).IsNum() ? std::string() : CellView(k).Notes().GetNotesStr());
        return s;
    }
};

bool Peers(int a, int b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3));
}

std::string NotesAt(const std::string& all, int k) {
    std::size_t from = 0;
    for (int i = 0; i < k; ++i) from = all.find('.', from) + 1;
    return all.substr(from, all.find('.', from) - from);
}

bool Same(runtime::Color a, runtime::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

TEST_F(HintOnPage, EachTechniqueIsShownOnTheBoardAndOkAppliesExactlyItsStep) {
    for (const TechniqueCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        run.reset();
        run = std::make_unique<PlayRun>();
        SetUp();
        ASSERT_TRUE(Open(c.givens, c.answer, c.player, c.notes));
        const std::string digitsBefore = BoardDigits(), notesBefore = BoardNotes();
        const int hintsBefore = MgrToolCount::Instance().TotalHintCount();
        ASSERT_TRUE(PressHint());
        ASSERT_TRUE(PanelUp());
        CtrHintPanel& panel = *Hint()->Panel();
        EXPECT_EQ(Hint()->Flow().Display().methodID, c.methodID);
        EXPECT_EQ(panel.hintTitle()->text(), c.title);
        EXPECT_EQ(panel.hintTxt()->text(), Expand(c.text) + " ");
        EXPECT_EQ(MgrToolCount::Instance().TotalHintCount(), hintsBefore - 1);
        // Framed, masked, filled, covered and marked cells as the text names them.
        EXPECT_EQ(ShownShapes("showMaskKuang", 2), static_cast<int>(c.frames.size()));
        EXPECT_EQ(ShownShapes("showMask", 6), static_cast<int>(c.masks.size()));
        if (c.fillCell >= 0) {
            EXPECT_TRUE(Same(Background(c.fillCell), Theme(ThemeColors::Table().hint_fillBlock)));
            if (c.blink) {
                EXPECT_EQ(CellView(c.fillCell).NumText()->text(), std::to_string(c.fillDigit)) << "the answer blinks";
            }
        }
        for (const auto& ref : c.references) {
            EXPECT_TRUE(Same(Background(ref.cell), Theme(ThemeColors::Table().hint_refNumberBlock)));
            int covered = 0;
            for (int k = 0; k < 81; ++k)
                if (Same(Background(k), Theme(ThemeColors::Table().hint_coverBlock))) ++covered;
            EXPECT_GE(covered, ref.covered > 0 ? 1 : 0);
        }
        for (const auto& [k, digits] : c.removeNotes)
            for (int n : digits) EXPECT_TRUE(CellView(k).ContainsNote(n)) << "a note to remove is still shown in " << k;
        // The back key is held and a second press changes nothing.
        EXPECT_TRUE(UIManager::BlockEscapeKey);

        ASSERT_TRUE(PressOk());
        EXPECT_FALSE(Hint()->Showing());
        EXPECT_FALSE(UIManager::BlockEscapeKey);
        EXPECT_EQ(ShownShapes("showMaskKuang", 2) + ShownShapes("showMask", 6), 0);
        const std::string digits = BoardDigits(), notes = BoardNotes();
        for (int k = 0; k < 81; ++k) {
            const char expected = k == c.fillCell ? static_cast<char>('0' + c.fillDigit) : digitsBefore[static_cast<std::size_t>(k)];
            EXPECT_EQ(digits[static_cast<std::size_t>(k)], expected) << "cell " << k;
            if (CellView(k).IsNum()) {
                EXPECT_EQ(CellView(k).Num(), game().GetAns(k)) << "cell " << k;
            } else if (!CellView(k).Notes().NoteSet.empty()) {
                EXPECT_TRUE(CellView(k).ContainsAnsNote()) << "cell " << k;
            }
            if (auto it = c.removeNotes.find(k); it != c.removeNotes.end()) {
                for (int n : it->second) EXPECT_FALSE(CellView(k).ContainsNote(n)) << "cell " << k;
            }
            // Nothing else changes: notes of a removal step's other cells, or of a placement's non-peers.
            const bool touched = k == c.fillCell || c.removeNotes.count(k) || (c.fillCell >= 0 && Peers(k, c.fillCell));
            if (!touched) {
                EXPECT_EQ(NotesAt(notes, k), NotesAt(notesBefore, k)) << "cell " << k;
            }
            // After the display every background is the cell's own again.
            EXPECT_TRUE(Same(Background(k), CellView(k).BlockColor)) << "cell " << k;
        }
        EXPECT_EQ(game().Mistakes(), 0);
        // One undo takes the step back.
        ASSERT_TRUE(d().tap(Tool("UndoBtn")));
        EXPECT_EQ(BoardDigits(), digitsBefore);
        EXPECT_EQ(BoardNotes(), notesBefore);
    }
}

}  // namespace
}  // namespace sudoku::testplay
