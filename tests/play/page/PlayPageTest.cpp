// The play page driven as a player drives it: taps on cells, the number pad and the tools,
// from a new game to the win or the loss, and across a restart of the process.
#include "tests/play/page/PlayFixture.h"

#include <algorithm>
#include <map>
#include <vector>

#include "play/board/GameTips.h"
#include "play/services/MgrMemento.h"
#include "play/tools/CtrNumBtns.h"
#include "play/tools/MgrToolCount.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "tests/support/ErrorLog.h"
#include "storage/SaveData.h"
#include "ui/pages/IGameResultPage.h"
#include "ui/pages/PopQuit.h"
#include "ui/pages/UITheme.h"
#include "ui/theme/ThemeColors.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Graphic.h"
#include <cmath>
#include "ui/language/BehavApplyLanguage.h"
#include "ui/language/LanguageCodes.h"
#include "ui/language/LanguageManager.h"
#include "ui/language/TextTable.h"

namespace sudoku::testplay {
namespace {

struct PlayPage : PlayFixture {
    // What the player sees of every cell: digit and notes.
    std::vector<std::pair<int, std::string>> Board() {
        std::vector<std::pair<int, std::string>> out;
        for (int i = 0; i < game().CellCount(); ++i) out.emplace_back(CellView(i).Num(), CellView(i).Notes().GetNotesStr());
        return out;
    }
    std::string StoredState() { return run->store->getString(MgrSaveGame::GAMESTATE_KEY, "0"); }
    std::optional<SaveData> Stored() { return SaveData::FromJsonText(run->store->getString(MgrSaveGame::SAVEDATA_KEY, "")); }
    std::string MistakeText() { return d().text(std::string(Page) + "/Center/Panel/Infos/mistake"); }
    // The text of the tip shown over the cell, empty without one.
    std::string TipText(int index) {
        CtrGameTip* tip = page().GameTip() ? page().GameTip()->TipOf(index) : nullptr;
        runtime::GameObject* text = tip ? tip->gameObject()->find("bg/tipContent") : nullptr;
        return text && text->getComponent<runtime::Text>() ? text->getComponent<runtime::Text>()->text() : std::string();
    }
};

TEST_F(PlayPage, ANineByNineGameFromNewGameToTheWinInBothInputOrders) {
    std::vector<std::shared_ptr<SudokuGame>> results;
    bool blockedAsResultOpens = false;
    double resultAt = 0;
    PlayLinks::OpenResult = [&](std::shared_ptr<SudokuGame> g) {
        results.push_back(g);
        blockedAsResultOpens = MgrInput::block();
        resultAt = h().time().time();
    };
    // The end is reported, then the listeners of the win hear it while the game still runs.
    std::vector<std::string> order;
    GameManager::Instance().OnEndGame.add([&](GameResult r, const GameCompleteInfo&) {
        order.push_back(r == GameResult::Win ? "end: win" : "end: other");
    });
    const runtime::Delegate<void(const GameCompleteInfo&)> onWin = [&](const GameCompleteInfo& info) {
        const auto& running = GameManager::Instance().CurGame;
        order.push_back(running && running->Id() == info.id ? "win, game running" : "win, game closed");
    };
    PageCorePlay::OnCompleteGame.add(onWin);
    struct Unlisten {
        const runtime::Delegate<void(const GameCompleteInfo&)>& d;
        ~Unlisten() { PageCorePlay::OnCompleteGame.remove(d); }
    } unlisten{onWin};
    GameManager::Instance().StartOrdinaryGame(Difficulty::Easy);
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "play page"));
    std::shared_ptr<SudokuGame> played = page().CurGame;
    const int empty = game().RestCount;
    ASSERT_GT(empty, 20);

    // The first half cell first: a cell, then its digit.
    int placed = 0;
    for (int i = 0; i < 81 && placed < empty / 2; ++i)
        if (game().GetFlag(i) == QusFlag::None) {
            PlaceAnswer(i);
            ASSERT_EQ(CellText(i), std::to_string(game().GetAns(i))) << i;
            ++placed;
        }
    EXPECT_EQ(game().RestCount, empty - placed);
    EXPECT_EQ(game().Mistakes(), 0);

    // The rest number first: hold a digit, then tap every cell that needs it.
    MgrSetting::Instance().NumberFirst(true);
    for (int digit = 1; digit <= 9 && game().GameState == GameStateType::Playing; ++digit) {
        if (game().GetRestRight(digit) <= 0) continue;
        HoldPad(digit);
        ASSERT_TRUE(page().NumberFirstMode) << digit;
        ASSERT_EQ(page().NumberFirstNum, digit);
        for (int i = 0; i < 81; ++i)
            if (game().GetAns(i) == digit && game().GetFlag(i) == QusFlag::None) { ASSERT_TRUE(TapCell(i)) << i; }
        EXPECT_EQ(played->GetRestRight(digit), 0) << digit;
    }
    EXPECT_EQ(played->GameState, GameStateType::End_Win);
    const double wonAt = h().time().time();
    EXPECT_EQ(order, (std::vector<std::string>{"end: win", "win, game running"}));
    EXPECT_EQ(GameManager::Instance().CurGame, nullptr) << "closed right after";
    // The wave runs out in rings from the last cell; the result page comes a second after the
    // last ring starts, and input waits until it is there.
    int rings = 0;
    const CtrBlock* last = page().CurCtrBlock();
    ASSERT_NE(last, nullptr);
    for (int i = 0; i < 81; ++i) rings = std::max(rings, std::max(std::abs(i / 9 - last->Row), std::abs(i % 9 - last->Col)));
    EXPECT_TRUE(MgrInput::block());
    ASSERT_TRUE(d().waitUntil([&] { return !results.empty(); }, 5.0, "result page"));
    EXPECT_EQ(results[0], played);
    EXPECT_TRUE(blockedAsResultOpens);
    EXPECT_NEAR(resultAt - wonAt, rings * PageCorePlay::INTERVAL_RC_COMPLETE + PageCorePlay::DELAY_TO_SHOWRESULT, 0.05);
    EXPECT_FALSE(MgrInput::block());
    EXPECT_EQ(StoredState(), "3");
    EXPECT_EQ(played->Mistakes(), 0);
}

TEST_F(PlayPage, WrongDigitsCountAsMistakesAndTheThirdEndsTheGame) {
    int gameOvers = 0;
    PlayLinks::OpenGameOver = [&](PageCorePlay& p, bool vip) {
        EXPECT_EQ(&p, &page());
        EXPECT_FALSE(vip);
        ++gameOvers;
    };
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    EXPECT_EQ(MistakeText(), "Mistakes 0/3");
    int cell = FirstEmpty();
    for (int mistake = 1; mistake <= 3; ++mistake) {
        SCOPED_TRACE(mistake);
        ASSERT_TRUE(TapCell(cell));
        ASSERT_TRUE(TapPad(WrongDigit(cell)));
        EXPECT_EQ(game().Mistakes(), mistake);
        EXPECT_EQ(MistakeText(), "Mistakes " + std::to_string(mistake) + "/3");
        EXPECT_EQ(game().GetFlag(cell), QusFlag::Wrong);
        auto saved = Stored();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->mistakes, mistake);
        cell = FirstEmpty(cell);
    }
    EXPECT_EQ(game().GameState, GameStateType::End_Lose);
    EXPECT_EQ(StoredState(), "2");
    ASSERT_TRUE(d().waitUntil([&] { return gameOvers == 1; }, 2.0, "game-over pop-up"));
    // The lost board takes no more digits.
    const auto before = Board();
    d().tap(CellPath(game(), FirstEmpty()));
    d().tap(PadPath(game(), 1));
    EXPECT_EQ(Board(), before);
}

TEST_F(PlayPage, UndoRestoresExactlyTheEarlierBoard) {
    MgrToolCount::Instance().AutoPencilCount(1);
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    const int a = FirstEmpty(), b = FirstEmpty(a);
    const auto start = Board();
    const int mistakes = game().Mistakes();

    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"wrong digit", [&] { ASSERT_TRUE(TapCell(a)); ASSERT_TRUE(TapPad(WrongDigit(a))); }},
        {"note", [&] { ASSERT_TRUE(TapCell(b)); ASSERT_TRUE(d().tap(Tool("PencilBtn"))); ASSERT_TRUE(TapPad(3)); ASSERT_TRUE(d().tap(Tool("PencilBtn"))); }},
        {"auto notes", [&] { ASSERT_TRUE(d().tap(Tool("FastPencilBtn"))); }},
        {"right digit over notes", [&] { ASSERT_TRUE(TapCell(b)); ASSERT_TRUE(TapPad(game().GetAns(b))); }},
        {"erase", [&] { ASSERT_TRUE(TapCell(a)); ASSERT_TRUE(d().tap(Tool("EraseBtn"))); }},
    };
    std::vector<std::vector<std::pair<int, std::string>>> before;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        before.push_back(Board());
        s.act();
        EXPECT_NE(Board(), before.back());
    }
    EXPECT_EQ(MgrToolCount::Instance().AutoPencilCount(), 0);
    for (std::size_t i = steps.size(); i-- > 0;) {
        SCOPED_TRACE(steps[i].what);
        ASSERT_TRUE(d().tap(Tool("UndoBtn")));
        EXPECT_EQ(Board(), before[i]);
        // What is undone is also what the saved game holds.
        auto saved = Stored();
        ASSERT_TRUE(saved);
        for (int c = 0; c < game().CellCount(); ++c)
            if (const UnitBlockRecord* e = saved->GetEntry(c)) {
                EXPECT_EQ(e->n, before[i][static_cast<std::size_t>(c)].first) << c;
            }
    }
    EXPECT_EQ(Board(), start);
    // A life spent stays spent; undo counts no new mistake.
    EXPECT_EQ(game().Mistakes(), mistakes + 1);
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    EXPECT_EQ(Board(), start);
}

TEST_F(PlayPage, APlacedDigitTakesItsNoteFromThePeersAndOneUndoBringsThemBack) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const int target = FirstEmpty();
    const int digit = game().GetAns(target);
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    std::vector<int> noted;
    for (CtrBlock* peer : page().GetRowColAndSquare(CellView(target)))
        if (!peer->IsNum() && noted.size() < 4) {
            ASSERT_TRUE(TapCell(peer->Index()));
            ASSERT_TRUE(TapPad(digit));
            noted.push_back(peer->Index());
        }
    ASSERT_FALSE(noted.empty());
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    ASSERT_TRUE(TapCell(target));
    ASSERT_TRUE(TapPad(digit));
    for (int i : noted) { EXPECT_FALSE(CellView(i).ContainsNote(digit)) << i; }
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    EXPECT_EQ(CellView(target).Num(), 0);
    for (int i : noted) { EXPECT_TRUE(CellView(i).ContainsNote(digit)) << i; }
}

TEST_F(PlayPage, ACompletedDigitLeavesThePadOnlyWhenHidingIsOn) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    int digit = 1;
    for (int d2 = 1; d2 <= 9; ++d2)
        if (game().GetRestRight(d2) > 0 && (game().GetRestRight(digit) <= 0 || game().GetRestRight(d2) < game().GetRestRight(digit))) digit = d2;
    for (int i = 0; i < 81; ++i)
        if (game().GetAns(i) == digit && game().GetFlag(i) == QusFlag::None) PlaceAnswer(i);
    EXPECT_EQ(game().GetRestRight(digit), 0);
    // With completed digits hidden (the default) the button is gone; otherwise it shows as any
    // other digit: shown or hidden, nothing in between.
    EXPECT_FALSE(d().isActive(PadPath(game(), digit) + "/Text"));
    MgrSetting::Instance().AutoHideCompleteNum(false);
    ASSERT_TRUE(d().isActive(PadPath(game(), digit) + "/Text"));
    auto* text = d().find(PadPath(game(), digit) + "/Text")->getComponent<runtime::Text>();
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
}

// Without answer check nothing on the pad may tell a right entry from a wrong one: it shows the
// same after either.
TEST_F(PlayPage, WithoutAnswerCheckThePadLooksTheSameAfterARightOrAWrongDigit) {
    MgrSetting::Instance().MistakeLimit(false);
    ASSERT_FALSE(MgrSetting::Instance().AnsCheck());
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    auto look = [&] {
        std::string all;
        for (int digit = 1; digit <= 9; ++digit) {
            std::vector<runtime::Text*> texts;
            d().find(PadPath(game(), digit))->getComponentsInChildren(texts, true);
            for (const runtime::Text* t : texts) {
                const runtime::Color c = t->color();
                all += std::to_string(digit) + ":" + t->gameObject()->name() + (t->gameObject()->activeInHierarchy() ? "+" : "-") +
                       t->text() + "@" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
                       std::to_string(c.a) + ";";
            }
        }
        return all;
    };
    const std::string before = look();
    const int right = FirstEmpty();
    PlaceAnswer(right);
    EXPECT_EQ(look(), before) << "after a right digit";
    const int wrong = FirstEmpty(right);
    ASSERT_TRUE(TapCell(wrong));
    ASSERT_TRUE(TapPad(WrongDigit(wrong)));
    EXPECT_EQ(look(), before) << "after a wrong digit";
}

TEST_F(PlayPage, HighlightingFollowsTheSettings) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    // A given with a peer in its row and the same digit elsewhere on the board.
    int given = -1;
    for (int i = 0; i < 81 && given < 0; ++i)
        if (game().GetFlag(i) == QusFlag::PreFilled) given = i;
    ASSERT_GE(given, 0);
    const int digit = game().GetNum(given);
    const int row = given / 9;
    int rowPeer = -1, sameElsewhere = -1, emptyInRow = -1;
    for (int i = 0; i < 81; ++i) {
        if (i == given) continue;
        if (i / 9 == row && game().GetNum(i) == 0 && emptyInRow < 0) emptyInRow = i;
        if (i / 9 == row && rowPeer < 0 && game().GetNum(i) != digit) rowPeer = i;
        const bool sameBox = (i / 9) / 3 == row / 3 && (i % 9) / 3 == (given % 9) / 3;
        if (game().GetNum(i) == digit && i / 9 != row && i % 9 != given % 9 && !sameBox && sameElsewhere < 0) sameElsewhere = i;
    }
    ASSERT_GE(rowPeer, 0);
    ASSERT_GE(sameElsewhere, 0);
    ASSERT_GE(emptyInRow, 0);

    struct Case {
        bool region, same;
        CellViewState peer, sameCell, selected;
    };
    const Case cases[] = {
        {true, true, CellViewState::UnSelected_RegionHighlight, CellViewState::UnSelected_SameNumbers, CellViewState::UnSelected_SameNumbers},
        {false, true, CellViewState::UnSelected_Normal, CellViewState::UnSelected_SameNumbers, CellViewState::UnSelected_SameNumbers},
        {true, false, CellViewState::UnSelected_RegionHighlight, CellViewState::UnSelected_Normal, CellViewState::Selected},
        {false, false, CellViewState::UnSelected_Normal, CellViewState::UnSelected_Normal, CellViewState::Selected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.region) + std::to_string(c.same));
        MgrSetting::Instance().RegionHighlight(c.region);
        MgrSetting::Instance().HighlightSameNumbers(c.same);
        ASSERT_TRUE(TapCell(given));
        if (game().GetNum(rowPeer) != 0 && c.same && game().GetNum(rowPeer) == digit) continue;
        EXPECT_EQ(CellView(rowPeer).CellState, c.peer);
        EXPECT_EQ(CellView(sameElsewhere).CellState, c.sameCell);
        EXPECT_EQ(CellView(given).CellState, c.selected);
    }
    // A wrong copy of the digit in the row: with conflict prompting its peers' copy turns red.
    MgrSetting::Instance().RegionHighlight(true);
    MgrSetting::Instance().HighlightSameNumbers(true);
    ASSERT_TRUE(TapCell(emptyInRow));
    ASSERT_TRUE(TapPad(digit));
    EXPECT_EQ(CellView(emptyInRow).CellState, CellViewState::Selected);
    EXPECT_EQ(CellView(given).CellState, CellViewState::UnSelected_Conflict);
    Shoot("nine_conflict_day");
    MgrSetting::Instance().PromptConflict(false);
    EXPECT_EQ(CellView(given).CellState, CellViewState::UnSelected_SameNumbers);
}

// The conflict setting is the player's (it follows the same-number switch): starting a game and
// choosing a digit first hide conflicts at most while number-first lasts, and store nothing.
TEST_F(PlayPage, GamesAndNumberFirstKeepThePlayersConflictSetting) {
    MgrSetting& s = MgrSetting::Instance();
    s.NumberFirst(true);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        s.HighlightSameNumbers(on);
        ASSERT_EQ(s.PromptConflict(), on);
        ASSERT_TRUE(StartGame(SudokuType::Nine));
        EXPECT_EQ(s.PromptConflict(), on) << "a new game";
        EXPECT_EQ(run->store->getInt(MgrSetting::PromptConflict_Key, -1), on ? 1 : 0);
        int given = -1, empty = -1;
        for (int i = 0; i < 81 && empty < 0; ++i) {
            if (game().GetFlag(i) != QusFlag::PreFilled) continue;
            for (int j = i / 9 * 9; j < i / 9 * 9 + 9 && empty < 0; ++j)
                if (game().GetFlag(j) == QusFlag::None) given = i, empty = j;
        }
        ASSERT_GE(empty, 0);
        const int digit = game().GetNum(given);
        ASSERT_TRUE(TapCell(empty));
        ASSERT_TRUE(TapPad(digit));
        EXPECT_EQ(CellView(given).CellState == CellViewState::UnSelected_Conflict, on);
        // Number-first hides the conflict while it lasts; tapping the digit again ends it.
        HoldPad(digit % 9 + 1);
        ASSERT_TRUE(page().NumberFirstMode);
        EXPECT_NE(CellView(given).CellState, CellViewState::UnSelected_Conflict);
        EXPECT_EQ(s.PromptConflict(), on);
        ASSERT_TRUE(TapPad(digit % 9 + 1));
        ASSERT_FALSE(page().NumberFirstMode);
        EXPECT_EQ(s.PromptConflict(), on);
        ASSERT_TRUE(TapCell(empty));
        EXPECT_EQ(CellView(given).CellState == CellViewState::UnSelected_Conflict, on);
        EXPECT_EQ(run->store->getInt(MgrSetting::PromptConflict_Key, -1), on ? 1 : 0);
    }
}

TEST_F(PlayPage, TapsThatMayNotChangeACellChangeNothing) {
    MgrToolCount::Instance().AutoPencilCount(0);
    std::vector<ToolKind> offers;
    PlayLinks::OpenPurchaseTool = [&](ToolKind k) { offers.push_back(k); };
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Expert));
    int given = 0;
    while (game().GetFlag(given) != QusFlag::PreFilled) ++given;
    const auto before = Board();
    const int records = MgrMemento::Instance().Count();

    // A digit, a note and an erase on a given: a tip, and nothing recorded.
    ASSERT_TRUE(TapCell(given));
    ASSERT_TRUE(TapPad(WrongDigit(given)));
    EXPECT_TRUE(d().isActive(std::string(Page) + "/Center/Panel/GameTip"));
    EXPECT_EQ(TipText(given), "Can't fill in pre-filled cell");
    ASSERT_TRUE(d().tap(Tool("EraseBtn")));
    EXPECT_EQ(TipText(given), "Can't clear pre-filled cell");
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    ASSERT_TRUE(TapPad(1));
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    // A right digit under answer check stays.
    const int cell = FirstEmpty();
    PlaceAnswer(cell);
    const auto afterRight = Board();
    ASSERT_TRUE(d().tap(Tool("EraseBtn")));
    EXPECT_EQ(TipText(cell), "Can't clear correct cell");
    EXPECT_EQ(Board(), afterRight);
    EXPECT_EQ(MgrMemento::Instance().Count(), records + 1);
    // Auto notes with no uses left offer more and leave the board alone.
    ASSERT_TRUE(d().tap(Tool("FastPencilBtn")));
    EXPECT_EQ(offers, std::vector<ToolKind>{ToolKind::AutoPencil});
    EXPECT_EQ(Board(), afterRight);
    EXPECT_EQ(d().text(Tool("FastPencilBtn/NotVIP/useCount/Text")), "+");
    (void)before;
}

TEST_F(PlayPage, ANoteOnACellWithADigitReplacesTheDigit) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const int cell = FirstEmpty();
    ASSERT_TRUE(TapCell(cell));
    ASSERT_TRUE(TapPad(WrongDigit(cell)));
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    ASSERT_TRUE(TapPad(2));
    EXPECT_EQ(CellView(cell).Num(), 0);
    EXPECT_EQ(CellView(cell).Notes().GetNotesStr(), "2");
    ASSERT_TRUE(TapPad(2));
    EXPECT_EQ(CellView(cell).Notes().GetNotesStr(), "");
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    EXPECT_EQ(CellView(cell).Num(), WrongDigit(cell));
}

TEST_F(PlayPage, HoldingAPadButtonChoosesItsDigitAndASecondHoldChoosesAnother) {
    MgrSetting::Instance().NumberFirst(true);
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    // A short tap in normal mode places the digit, not choosing it.
    const int cell = FirstEmpty();
    ASSERT_TRUE(TapCell(cell));
    ASSERT_TRUE(TapPad(game().GetAns(cell)));
    EXPECT_FALSE(page().NumberFirstMode);
    EXPECT_EQ(CellView(cell).Num(), game().GetAns(cell));
    int a = 0, b = 0;
    for (int dg = 1; dg <= 9; ++dg)
        if (game().GetRestRight(dg) > 0) (a == 0 ? a : b) = (a == 0 ? dg : (b == 0 ? dg : b));
    ASSERT_GT(b, 0);
    // While held, a bar over the button shrinks; letting go early chooses nothing.
    const std::string bar = std::string(Page) + "/Center/NumBtnsGroup/NumberFirstEffect";
    auto at = d().screenCentre(PadPath(game(), a));
    ASSERT_TRUE(at);
    d().press(*at);
    d().stepSeconds(0.17);
    ASSERT_TRUE(d().isActive(bar));
    const float width = d().find(bar + "/line")->rectTransform().sizeDelta().x;
    EXPECT_LT(width, 110.0f);
    EXPECT_GT(width, 8.0f);
    EXPECT_EQ(d().text(bar + "/NumberText"), std::to_string(a));
    d().release(*at);
    d().step(2);
    EXPECT_FALSE(d().isActive(bar));
    EXPECT_FALSE(page().NumberFirstMode);
    HoldPad(a);
    EXPECT_TRUE(page().NumberFirstMode);
    EXPECT_EQ(page().NumberFirstNum, a);
    // A short tap on another button switches, one on the chosen button leaves the mode.
    ASSERT_TRUE(TapPad(b));
    EXPECT_EQ(page().NumberFirstNum, b);
    ASSERT_TRUE(TapPad(b));
    EXPECT_FALSE(page().NumberFirstMode);
    // In number-first mode a tap on a given of another digit chooses that digit.
    HoldPad(a);
    int given = 0;
    while (game().GetFlag(given) != QusFlag::PreFilled || game().GetNum(given) == a) ++given;
    ASSERT_TRUE(TapCell(given));
    EXPECT_EQ(page().NumberFirstNum, game().GetNum(given));
}

TEST_F(PlayPage, TheSinglesFillIsHeardOnlyAtItsLastCellAndLeavesTheSoundSettingAsItWas) {
    int results = 0;
    PlayLinks::OpenResult = [&](std::shared_ptr<SudokuGame>) { ++results; };
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        MgrSetting::Instance().Sound(sound);
        ASSERT_TRUE(StartGame(SudokuType::Nine));
        std::shared_ptr<SudokuGame> played = page().CurGame;
        ASSERT_GT(played->RestCount, 2);
        // What the player would hear at each fill: the sound setting as the cell takes its digit.
        std::vector<std::pair<int, bool>> fills;
        for (int i = 0; i < 81; ++i)
            CellView(i).OnFillNumEventForGuide = [&](int) { fills.emplace_back(played->RestCount, MgrSetting::Instance().Sound()); };
        page().FillAllYiChuiZi();
        for (int i = 0; i < 81; ++i) CellView(i).OnFillNumEventForGuide = nullptr;
        ASSERT_EQ(played->RestCount, 0) << "an easy board falls to singles";
        ASSERT_GE(fills.size(), 2u);
        for (std::size_t k = 0; k + 1 < fills.size(); ++k) {
            EXPECT_FALSE(fills[k].second) << k;
        }
        EXPECT_EQ(fills.back(), std::make_pair(0, sound));
        EXPECT_EQ(MgrSetting::Instance().Sound(), sound);
        EXPECT_EQ(played->CompleteInfo.set_sound, sound) << "the play record keeps the player's setting";
        ASSERT_TRUE(d().waitUntil([&] { return results == (sound ? 1 : 2) && !MgrInput::block(); }, 5.0, "result page"));
    }
}

TEST_F(PlayPage, ASixBySixGameIsPlayedToTheWin) {
    int results = 0;
    PlayLinks::OpenResult = [&](std::shared_ptr<SudokuGame>) { ++results; };
    ASSERT_TRUE(StartGame(SudokuType::Six));
    EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/Infos/difficulty"), "6\u00d76");
    EXPECT_FALSE(d().isActive(Tool("FastPencilBtn")));
    h().stepSeconds(1.2);
    Shoot("six_day");
    std::shared_ptr<SudokuGame> played = page().CurGame;
    for (int i = 0; i < 36; ++i)
        if (played->GetFlag(i) == QusFlag::None) PlaceAnswer(i);
    EXPECT_EQ(played->GameState, GameStateType::End_Win);
    ASSERT_TRUE(d().waitUntil([&] { return results == 1; }, 5.0, "result page"));
}

TEST_F(PlayPage, AGameLeftMidwayContinuesAfterARestartOfTheProcess) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const int a = FirstEmpty(), b = FirstEmpty(a), c = FirstEmpty(b);
    PlaceAnswer(a);
    ASSERT_TRUE(TapCell(b));
    ASSERT_TRUE(TapPad(WrongDigit(b)));
    ASSERT_TRUE(TapCell(c));
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    ASSERT_TRUE(TapPad(4));
    ASSERT_TRUE(TapPad(7));
    h().stepSeconds(5.2);
    const auto board = Board();
    const SudokuTime time = game().Time();
    EXPECT_GE(time.ToSeconds(), 5);
    const int id = game().Id();
    // The process is killed: nothing more than what each move already stored survives.
    testsupport::TempDir kept;
    ASSERT_TRUE(KillAndContinue(kept));
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "play page"));
    EXPECT_EQ(game().Id(), id);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(game().Mistakes(), 1);
    EXPECT_EQ(MistakeText(), "Mistakes 1/3");
    EXPECT_EQ(game().Time(), time);
    EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/Infos/time"), "Time " + time.ToTimeString());
    // The undo history came along.
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    EXPECT_EQ(CellView(c).Notes().GetNotesStr(), "4");
}

TEST_F(PlayPage, TheClockRunsOnlyWhileThePlayerCanPlay) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    h().stepSeconds(3.05);
    EXPECT_EQ(game().Time().ToSeconds(), 3);
    // The window loses focus: the clock stops, and goes on when it comes back.
    page().onApplicationFocus(false);
    h().stepSeconds(4);
    EXPECT_EQ(game().Time().ToSeconds(), 3);
    page().onApplicationFocus(true);
    h().stepSeconds(2.05);
    EXPECT_EQ(game().Time().ToSeconds(), 5);
    // The settings page over the board stops it; back on the board it goes on.
    ASSERT_TRUE(d().tap(std::string(Page) + "/Top/settingBtn"));
    h().stepSeconds(3);
    EXPECT_EQ(game().Time().ToSeconds(), 5);
    d().pressBack();
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 3.0, "back on the board"));
    h().stepSeconds(1.05);
    EXPECT_GE(game().Time().ToSeconds(), 6);
    auto saved = SaveData::FromJsonText(run->store->getString(MgrSaveGame::SAVEDATA_KEY, ""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->time, game().Time());
}

// The clock reads "Time" and the elapsed time; the part of a second played before the window
// lost focus still counts after it comes back; one long frame adds one second, the rest follows.
TEST_F(PlayPage, TheClockShowsItsLabelKeepsPartSecondsAndAddsOneSecondPerFrame) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const std::string clock = std::string(Page) + "/Center/Panel/Infos/time";
    EXPECT_EQ(d().text(clock), "Time 00:00");
    for (int i = 0; i < 5; ++i) {
        h().stepSeconds(0.7);
        page().onApplicationFocus(false);
        h().stepSeconds(2.0);
        page().onApplicationFocus(true);
    }
    EXPECT_EQ(game().Time().ToSeconds(), 3) << "five stretches of 0.7 s";
    EXPECT_EQ(d().text(clock), "Time 00:03");

    const int before = game().Time().ToSeconds();
    const double step = h().time().fixedStep();
    h().time().setFixedStep(2.5);
    h().step();
    h().time().setFixedStep(step);
    EXPECT_EQ(game().Time().ToSeconds(), before + 1) << "one second in a long frame";
    h().step();
    EXPECT_EQ(game().Time().ToSeconds(), before + 2) << "the surplus in the next";
    h().stepSeconds(1.0);
    EXPECT_EQ(game().Time().ToSeconds(), 7) << "3.5 s, 2.5 s, a frame and 1 s: no second lost or added";
    EXPECT_EQ(d().text(clock), "Time 00:07");
}

TEST_F(PlayPage, TheBackKeyLeavesTheGameAndContinueBringsItBack) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const int cell = FirstEmpty();
    PlaceAnswer(cell);
    d().pressBack();
    ASSERT_TRUE(d().waitUntil([&] { return UIManager::Instance().GetTopPage() == UIManager::Instance().MainPage(); }, 3.0, "main page"));
    const int seconds = game().Time().ToSeconds();
    h().stepSeconds(3);
    EXPECT_EQ(game().Time().ToSeconds(), seconds);
    EXPECT_EQ(StoredState(), "1");
    AppEvents::OnEnterHomePage.raise();
    h().step(2);
    ASSERT_TRUE(d().tap("UIRoot/CanvasPage/PageMain/PageHome/Bottom/ContinueBtn"));
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "play page"));
    EXPECT_EQ(CellView(cell).Num(), game().GetAns(cell));
}

// Home's Continue names the game it continues: its own board, or its difficulty on a 9x9 board.
TEST_F(PlayPage, HomeContinueNamesTheSavedGamesOwnBoardAndDifficulty) {
    struct Case {
        SudokuType type;
        Difficulty difficulty;
        const char* name;
    };
    const Case cases[] = {{SudokuType::Sixteen, Difficulty::Easy, "16\u00d716"},
                          {SudokuType::Nine, Difficulty::Hard, "Hard"},
                          {SudokuType::Six, Difficulty::Easy, "6\u00d76"},
                          {SudokuType::Nine, Difficulty::Medium, "Medium"}};
    const std::string home = "UIRoot/CanvasPage/PageMain/PageHome/Bottom/ContinueBtn";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(StartGame(c.type, c.difficulty));
        h().stepSeconds(2.5);
        d().pressBack();
        ASSERT_TRUE(d().waitUntil([&] { return UIManager::Instance().GetTopPage() == UIManager::Instance().MainPage(); }, 3.0, "main page"));
        AppEvents::OnEnterHomePage.raise();
        h().step(2);
        ASSERT_TRUE(d().isActive(home));
        EXPECT_EQ(d().text(home + "/State"), std::string(c.name) + "  " + game().Time().ToTimeString());
    }
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct PlayPictures : PlayFixture {
    // A few notes, a wrong digit and a selection, so every kind of mark is in the picture.
    void Decorate() {
        // Cells whose digits are on the pad's first page, where the 16-digit pad opens.
        auto firstPage = [&](int after, bool answer) {
            int i = FirstEmpty(after);
            while (i >= 0 && (answer ? game().GetAns(i) : WrongDigit(i)) > 9) i = FirstEmpty(i);
            return i;
        };
        const int a = FirstEmpty(), b = firstPage(a, true), c = firstPage(b, false);
        ASSERT_TRUE(TapCell(a));
        ASSERT_TRUE(d().tap(Tool("PencilBtn")));
        for (int digit = 1; digit <= std::min(game().Size(), 9); digit += 2) ASSERT_TRUE(TapPad(digit));
        ASSERT_TRUE(TapCell(b));
        ASSERT_TRUE(TapPad(game().GetAns(b)));
        ASSERT_TRUE(d().tap(Tool("PencilBtn")));
        ASSERT_TRUE(TapCell(c));
        ASSERT_TRUE(TapPad(WrongDigit(c)));
        h().stepSeconds(1.0);
    }
};

TEST_F(PlayPictures, EveryBoardInEveryTheme) {
    struct Theme {
        ThemeId id;
        const char* name;
    };
    const Theme themes[] = {{ThemeId::Day, "day"}, {ThemeId::Night, "night"}, {ThemeId::Eye, "eye"}};
    struct Board {
        SudokuType type;
        const char* name;
    };
    // The pad's first-time demonstration would turn it under the taps.
    run->store->setInt(PageCorePlay::SWIPE_HINT_KEY, 1);
    for (Board board : {Board{SudokuType::Nine, "nine"}, Board{SudokuType::Six, "six"}, Board{SudokuType::Sixteen, "sixteen"}}) {
        ASSERT_TRUE(StartGame(board.type, Difficulty::Hard));
        Decorate();
        for (const Theme& t : themes) {
            SCOPED_TRACE(std::string(board.name) + t.name);
            // As the theme panel does it.
            MgrSetting::Instance().Theme(t.id);
            UIManager::Instance().ChangeThemeAll(t.id);
            h().stepSeconds(0.6);
            Shoot(std::string(board.name) + "_" + t.name);
        }
        MgrSetting::Instance().Theme(ThemeId::Day);
        UIManager::Instance().ChangeThemeAll(ThemeId::Day);
        UIManager::Instance().Back(UIParam(&page()));
        h().stepSeconds(0.8);
    }
}

TEST_F(PlayPictures, OtherScripts) {
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h().step(2);
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    Decorate();
    struct Case {
        int number;
        const char* code;
    };
    for (Case c : {Case{22, "ja"}, Case{1, "ar"}, Case{36, "th"}}) {
        SCOPED_TRACE(c.code);
        LanguageManager::Instance().SwitchLanguage(c.number, nullptr);
        ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == c.code; }, 3.0, c.code));
        page().ChangeLanguage(c.code);
        h().stepSeconds(0.5);
        EXPECT_NE(d().text(Tool("UndoBtn/Text")), "Undo");
        EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/Infos/mistake").find("Mistakes"), std::string::npos);
        Shoot(std::string("nine_") + c.code);
    }
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
}

// The notes button's "ON" marker, shown only in note mode: in every language the word is drawn
// inside its pill, at a size still readable there.
TEST_F(PlayPictures, NoteBadgeTextStaysInsideItsPill) {
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h().step(2);
    ASSERT_TRUE(StartGame(SudokuType::Nine, Difficulty::Hard));
    struct Language {
        int number;
        const char* code;
    };
    const Language all[] = {{10, "en"}, {40, "zh-CN"}, {22, "ja"}, {23, "ko"}, {14, "fr"}, {15, "de"},
                            {34, "es"}, {28, "pt"},    {21, "it"}, {30, "ru"}, {1, "ar"},  {36, "th"},
                            {39, "vi"}, {20, "id"},    {18, "hu"}, {29, "ro"}};
    const std::string badge = Tool("PencilBtn/isOn");
    for (const Language& l : all) {
        SCOPED_TRACE(l.code);
        LanguageManager::Instance().SwitchLanguage(l.number, nullptr);
        ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == l.code; }, 3.0, l.code));
        page().ChangeLanguage(l.code);
        h().stepSeconds(0.3);
        ASSERT_FALSE(d().isActive(badge));
        ASSERT_TRUE(d().tap(Tool("PencilBtn")));
        h().stepSeconds(0.2);
        ASSERT_TRUE(d().isActive(badge));
        {
            auto* text = d().find(badge + "/Text")->getComponent<runtime::Text>();
            const runtime::Rect ink = testsupport::Driver::inkBounds(*text);
            const runtime::Rect pill = d().find(badge)->rectTransform().worldBounds();
            SCOPED_TRACE(text->text());
            ASSERT_GT(ink.width, 0.0f);
            EXPECT_GE(ink.x, pill.x);
            EXPECT_LE(ink.x + ink.width, pill.x + pill.width);
            EXPECT_GE(ink.y, pill.y);
            EXPECT_LE(ink.y + ink.height, pill.y + pill.height);
            // The pill's ends are half circles: the glyphs' corners stay inside them too.
            const float r = pill.height * 0.5f, cy = pill.y + r;
            for (float x : {ink.x, ink.x + ink.width})
                for (float y : {ink.y, ink.y + ink.height}) {
                    const float cx = std::clamp(x, pill.x + r, pill.x + pill.width - r);
                    EXPECT_LE(std::hypot(x - cx, y - cy), r + 0.5f) << "corner " << x << "," << y;
                }
            EXPECT_GE(text->fontSizeUsedForBestFit(), 18);
            if (std::string(l.code) == "ar") Shoot("note_badge_ar_on");
        }
        ASSERT_TRUE(d().tap(Tool("PencilBtn")));
        h().stepSeconds(0.2);
    }
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct BoardZoom : PlayFixture {
    runtime::GameObject* Grid() { return d().find(std::string(Page) + "/Center/Panel/Board16/Grid"); }
    float Scale() { return Grid()->rectTransform().localScale().x; }
    // The grid's and the window's corners on screen.
    struct Box {
        float l, r, b, t;
    };
    Box Bounds(runtime::GameObject* o) {
        const runtime::Rect rc = o->rectTransform().rect();
        const runtime::Vec3 lo = o->rectTransform().transformPoint({rc.x, rc.y, 0});
        const runtime::Vec3 hi = o->rectTransform().transformPoint({rc.x + rc.width, rc.y + rc.height, 0});
        return {lo.x, hi.x, lo.y, hi.y};
    }
    // The grid covers its window: no gap on any side.
    bool Covers() {
        const Box g = Bounds(Grid()), w = Bounds(Grid()->parent());
        return g.l <= w.l + 0.5f && g.r >= w.r - 0.5f && g.b <= w.b + 0.5f && g.t >= w.t - 0.5f;
    }
    void Wheel(runtime::Vec2 at, float notches, int frames) {
        for (int i = 0; i < frames; ++i) {
            d().events().queue().push(runtime::InputEvent::wheel(at.x, at.y, 0, notches));
            d().step();
        }
        d().step(15);
    }
};

TEST_F(BoardZoom, TheSixteenBoardZoomsPansAndSpringsBack) {
    ASSERT_TRUE(StartGame(SudokuType::Sixteen));
    h().stepSeconds(1.5);
    const auto centre = d().screenCentre(std::string(Page) + "/Center/Panel/Board16");
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // Two fingers apart: the board grows by at most 0.2 a frame and stops at twice its size.
    float last = Scale();
    auto at = [&](float dist) { return std::pair{*centre - runtime::Vec2(dist / 2, 0), *centre + runtime::Vec2(dist / 2, 0)}; };
    auto [a0, b0] = at(100);
    d().pressFingers({a0, b0});
    for (float dist = 100; dist <= 700; dist += 100) {
        auto [a, b] = at(dist);
        // Each move is a frame of its own.
        for (auto [p, finger] : {std::pair{a, 1}, std::pair{b, 2}}) {
            d().moveTo(p, finger);
            EXPECT_LE(Scale() - last, 0.2f + 1e-4f);
            last = Scale();
        }
    }
    auto [a1, b1] = at(700);
    d().releaseFingers({a1, b1});
    d().step(2);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_TRUE(Covers());
    Shoot("sixteen_zoomed");

    // One finger moves it; let go past the edge and it springs back to cover its window.
    const auto cellCentre = d().screenCentre(CellPath(game(), 17 * 5));
    ASSERT_TRUE(cellCentre);
    d().drag(*cellCentre, *cellCentre + runtime::Vec2(700, -500), 12);
    h().stepSeconds(0.6);
    EXPECT_TRUE(Covers());
    EXPECT_FLOAT_EQ(Scale(), 2.0f);

    // The wheel stands in for a pinch on the desktop: turned back it brings the board to its size.
    Wheel(*centre, -3, 20);
    h().stepSeconds(0.6);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(Covers());
    Wheel(*centre, 3, 4);
    EXPECT_GT(Scale(), 1.0f);
    // A tap on a cell while magnified selects it and keeps the board where it is.
    h().stepSeconds(0.6);
    const Box before = Bounds(Grid());
    const int target = 16 * 8 + 8;
    ASSERT_TRUE(TapCell(target));
    EXPECT_EQ(game().CurIndex(), target);
    const Box after = Bounds(Grid());
    EXPECT_NEAR(before.l, after.l, 1.0f);
    EXPECT_NEAR(before.t, after.t, 1.0f);
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct ThemeFromThePlayPage : PlayFixture {};

TEST_F(ThemeFromThePlayPage, TheDigitSizeRowColoursItsChoiceAndTheBoardTakesTheSize) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    ASSERT_TRUE(d().tap(std::string(Page) + "/Top/themeBtn"));
    h().stepSeconds(0.5);
    UITheme* panel = UIManager::Instance().FindPanel<UITheme>();
    ASSERT_TRUE(panel && panel->panel());
    const std::string row = panel->panel()->path() + "/fontChangeBG/";
    ASSERT_TRUE(d().isActive(row + "Large"));
    struct Case {
        const char* theme;
        ThemeId id;
        const char* bgOn;
        const char* textOn;
        const char* bgOff;
        const char* textOff;
    };
    const Case cases[] = {
        {"Day", ThemeId::Day, "#2b7eee", "#ffffff", "#ffffff", "#2b7eee"},
        {"Night", ThemeId::Night, "#3a6fc3", "#292033", "#373540", "#3a6fc3"},
        {"Eye", ThemeId::Eye, "#635b47", "#f3e2b6", "#f3e2b6", "#635b47"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        ASSERT_TRUE(d().tap(row + "Large"));
        h().stepSeconds(0.2);
        MgrSetting::Instance().Theme(c.id);
        UIManager::Instance().ChangeThemeAll(c.id);
        h().step(2);
        auto colour = [&](const std::string& path) {
            runtime::GameObject* o = d().find(path);
            return o ? o->getComponent<runtime::Graphic>()->color() : runtime::Color{};
        };
        auto near = [](runtime::Color a, const char* html) {
            const runtime::Color b = ParseColor(html);
            return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f;
        };
        EXPECT_TRUE(near(colour(row + "Large"), c.bgOn));
        EXPECT_TRUE(near(colour(row + "Large/Text"), c.textOn));
        EXPECT_TRUE(near(colour(row + "Small"), c.bgOff));
        EXPECT_TRUE(near(colour(row + "Small/Text"), c.textOff));
    }
    // Large digits on the 9x9 board are 104, and the notes follow the size.
    auto* digit = d().find(std::string(Page) + "/Center/Panel/Board9/Grid/RowParent/Block0/canvaGroup/Text")->getComponent<runtime::Text>();
    EXPECT_EQ(digit->fontSize(), 104);
    Shoot("nine_theme_panel_eye");
}

// What the player sees: the drawn height of a given digit follows the size row on every board,
// and the size chosen is the one the board has after a restart of the process.
TEST_F(ThemeFromThePlayPage, TheDigitSizeRowChangesTheDrawnDigitsAndTheSizeSurvivesARestart) {
    auto given = [&] {
        for (int i = 0; i < game().CellCount(); ++i)
            if (game().GetFlag(i) == QusFlag::PreFilled) return i;
        return -1;
    };
    auto inkHeight = [&](int cell) {
        h().step(2);
        const std::string path = std::string(Page) + "/Center/Panel/Board" + std::to_string(game().Size()) + "/Grid/RowParent/Block" +
                                 std::to_string(cell) + "/canvaGroup/Text";
        runtime::GameObject* o = d().find(path);
        return o ? testsupport::Driver::inkBounds(*o->getComponent<runtime::Text>()).height : 0.0f;
    };
    auto openSizes = [&]() -> std::string {
        if (!d().tap(std::string(Page) + "/Top/themeBtn")) return {};
        h().stepSeconds(0.5);
        UITheme* panel = UIManager::Instance().FindPanel<UITheme>();
        return panel && panel->panel() ? panel->panel()->path() + "/fontChangeBG/" : std::string();
    };
    float nineLarge = 0;
    int nineCell = -1;
    for (SudokuType type : {SudokuType::Sixteen, SudokuType::Nine}) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_TRUE(StartGame(type));
        const int cell = given();
        ASSERT_GE(cell, 0);
        const std::string row = openSizes();
        ASSERT_FALSE(row.empty());
        std::map<std::string, float> height;
        for (const char* size : {"Small", "Medium", "Large"}) {
            ASSERT_TRUE(d().tap(row + size));
            height[size] = inkHeight(cell);
            EXPECT_GT(height[size], 10.0f) << size;
        }
        // A step of the row is at least a pixel and a half of ink even on the 16x16 board.
        EXPECT_GT(height["Medium"], height["Small"] + 1.5f);
        EXPECT_GT(height["Large"], height["Medium"] + 1.5f);
        UIManager::Instance().HideTransient<UITheme>();
        h().stepSeconds(0.5);
        nineLarge = height["Large"];
        nineCell = cell;
    }
    // The process ends with Large chosen; the continued game shows Large digits at once.
    testsupport::TempDir kept;
    ASSERT_TRUE(KillAndContinue(kept));
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "play page"));
    EXPECT_EQ(MgrSetting::Instance().FontSize(), CellFontSize::Large);
    EXPECT_NEAR(inkHeight(nineCell), nineLarge, 0.5f);
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct RewardOffer : PlayFixture {
    int offers = 0;
    RewardOffer() {
        RewardToolOffer::Instance().Init(nullptr);
        RewardToolOffer::openPopup = [this](std::function<void()> closed) {
            ++offers;
            RewardToolOffer::Instance().MarkOffered();
            closed();
        };
        // The ad service reports a rewarded video.
        AppEvents::ADVLoaded.raise();
    }
    void BackHome() {
        d().pressBack();
        d().waitUntil([] { return UIManager::Instance().GetTopPage() == UIManager::Instance().MainPage(); }, 3.0, "main page");
        h().stepSeconds(0.6);
    }
};

TEST_F(RewardOffer, AHardNineGameGetsTheOfferAndAGuidedGameDoesNot) {
    GameManager::Instance().StartGuideGame(false);
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "guided game"));
    EXPECT_EQ(game().SourceID(), PuzzleSource::Guide);
    h().stepSeconds(1.0);
    EXPECT_EQ(offers, 0);
    BackHome();

    GameManager::Instance().StartBankGame(SudokuType::Nine, Difficulty::Hard, -1);
    ASSERT_TRUE(d().waitUntil([&] { return offers == 1; }, 3.0, "the reward-tool offer"));
    EXPECT_EQ(game().DiffID(), Difficulty::Hard);
    EXPECT_FALSE(MgrInput::block());
    RewardType kind{};
    int count = 0;
    RewardToolOffer::Instance().GetOfferReward(kind, count);
    EXPECT_EQ(kind, RewardType::Hint);
    EXPECT_EQ(count, 3);
    // Within the cool-down the next appearance of the page offers nothing.
    BackHome();
    GameManager::Instance().ContinueSavedGame();
    ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "continued game"));
    h().stepSeconds(1.0);
    EXPECT_EQ(offers, 1);
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct AutoCompleteTool : PlayFixture {};

TEST_F(AutoCompleteTool, ComesInNearTheEndAndFillsTheRestAPaceApartToTheWin) {
    int results = 0;
    PlayLinks::OpenResult = [&](std::shared_ptr<SudokuGame>) { ++results; };
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    const std::string button = std::string(Page) + "/Center/AutoComplete";
    std::shared_ptr<SudokuGame> played = page().CurGame;
    // Fill all but three cells; the button appears once nine or fewer remain.
    std::vector<int> empty;
    for (int i = 0; i < 81; ++i)
        if (played->GetFlag(i) == QusFlag::None) empty.push_back(i);
    ASSERT_GT(empty.size(), 12u);
    for (std::size_t k = 0; k + 3 < empty.size(); ++k) {
        PlaceAnswer(empty[k]);
        const bool shouldShow = played->RestCount <= 9;
        EXPECT_EQ(d().isActive(button), shouldShow) << played->RestCount;
    }
    h().stepSeconds(0.5);
    ASSERT_TRUE(d().tap(button));
    // The first fill comes at once, each later one 0.3 s after the one before.
    EXPECT_EQ(played->RestCount, 2);
    h().stepSeconds(0.32);
    EXPECT_EQ(played->RestCount, 1);
    h().stepSeconds(0.32);
    EXPECT_EQ(played->RestCount, 0);
    EXPECT_EQ(played->GameState, GameStateType::End_Win);
    ASSERT_TRUE(d().waitUntil([&] { return results == 1; }, 5.0, "result page"));
    EXPECT_FALSE(MgrInput::block());
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct InfoRow : PlayFixture {
    std::string Difficulty() { return d().text(std::string(Page) + "/Center/Panel/Infos/difficulty"); }
};

TEST_F(InfoRow, TheLabelAndTheToolBarFollowTheGame) {
    struct Case {
        const char* what;
        std::function<void()> start;
        const char* label;
        bool autoNotes;
    };
    GameManager& flow = GameManager::Instance();
    const Case cases[] = {
        {"easy", [&] { flow.StartBankGame(SudokuType::Nine, Difficulty::Easy, -1); }, "Easy", false},
        {"medium", [&] { flow.StartBankGame(SudokuType::Nine, Difficulty::Medium, -1); }, "Medium", false},
        {"expert", [&] { flow.StartBankGame(SudokuType::Nine, Difficulty::Expert, -1); }, "Expert", true},
        {"six", [&] { flow.StartSixGame(); }, "6\u00d76", false},
        {"sixteen", [&] { flow.StartSixteenGame(); }, "16\u00d716", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        ASSERT_TRUE(d().waitUntil([&] { return PageUp(); }, 5.0, "play page"));
        h().step(2);
        EXPECT_EQ(Difficulty(), c.label);
        EXPECT_EQ(d().isActive(Tool("FastPencilBtn")), c.autoNotes);
        // Four tools spread out, five side by side.
        auto* grid = d().find(std::string(Page) + "/Center/Tools")->getComponent<runtime::GridLayoutGroup>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->spacing.x, c.autoNotes ? 0.0f : 55.0f);
        EXPECT_FALSE(d().isActive(std::string(Page) + "/Center/Panel/Infos/difficulty/daily"));
    }
    // A daily puzzle shows its date by the calendar icon instead.
    flow.StartDailyGame(2026, 3, 7);
    ASSERT_TRUE(d().waitUntil([&] { return PageUp() && game().SourceID() == PuzzleSource::Daily; }, 5.0, "daily game"));
    EXPECT_EQ(Difficulty(), "");
    ASSERT_TRUE(d().isActive(std::string(Page) + "/Center/Panel/Infos/difficulty/daily"));
    EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/Infos/difficulty/daily/Text"), "Mar 7");
    // In other languages the month is abbreviated as the language does, except in Japanese,
    // which names it in full.
    LanguageManager::Instance().Init(nullptr);
    LanguageManager::Instance().BindToInterface();
    h().step(2);
    struct Language {
        int number;
        const char* code;
        const char* label;
    };
    for (const Language& l : {Language{22, "ja", "3\u6708 7"}, Language{30, "ru", "\u043c\u0430\u0440\u0442 7"},
                              Language{10, "en", "Mar 7"}}) {
        SCOPED_TRACE(l.code);
        LanguageManager::Instance().SwitchLanguage(l.number, nullptr);
        ASSERT_TRUE(d().waitUntil([&] { return LanguageManager::Instance().CurrentCode() == l.code; }, 3.0, l.code));
        page().ChangeLanguage(l.code);
        h().step(2);
        EXPECT_EQ(d().text(std::string(Page) + "/Center/Panel/Infos/difficulty/daily/Text"), l.label);
    }
    LanguageCodes::Clear();
    TextTable::Clear();
    BehavApplyLanguage::SetTranslator(nullptr);
}

TEST(DifficultyLabel, EveryRecordGivesALabelAndAnUnknownOneSaysWhatWasWrong) {
    struct Case {
        int type, source, diff;
        const char* label;
        const char* error;
    };
    const Case cases[] = {
        {1, 3, 3, "Hard", nullptr},           {1, 5, 4, "Expert", nullptr},  {1, 2, 2, "Medium", nullptr},
        {1, 1, 1, "Guide", nullptr},          {3, 4, 1, "16\u00d716", nullptr}, {2, 3, 1, "6\u00d76", nullptr},
        {9, 3, 3, "Easy", "type enum:9"},     {1, 7, 3, "Easy", "source enum:7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::ErrorLog log;
        SaveData save;
        save.typeID = c.type;
        save.sourceID = c.source;
        save.diffID = c.diff;
        EXPECT_EQ(PageCorePlay::GetDifficultyStr(save), c.label);
        if (c.error) EXPECT_TRUE(log.contains(c.error));
        else EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(InfoRow, AStorePopUpOverTheGameStopsTheClockOnlyWhileThePlayPageIsOnTop) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    h().stepSeconds(2.05);
    PageCorePlay::PauseTimer();
    h().stepSeconds(3);
    EXPECT_EQ(game().Time().ToSeconds(), 2);
    PageCorePlay::ResumeTimer();
    h().stepSeconds(1.05);
    EXPECT_EQ(game().Time().ToSeconds(), 3);
    // With the home page on top neither raises anything.
    int raised = 0;
    PageCorePlay::OnHalfWayQuitGame.add([&] { ++raised; });
    d().pressBack();
    ASSERT_TRUE(d().waitUntil([] { return UIManager::Instance().GetTopPage() == UIManager::Instance().MainPage(); }, 3.0, "main page"));
    raised = 0;
    PageCorePlay::PauseTimer();
    PageCorePlay::ResumeTimer();
    EXPECT_EQ(raised, 0);
    PageCorePlay::OnHalfWayQuitGame.clear();
}

// Any pop-up over the board stops the clock, also one that does not pause it itself; the
// part-second counted before it opened still counts after it closed.
TEST_F(InfoRow, APopUpThatDoesNotPauseTheClockItselfStillCoversIt) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    h().stepSeconds(1.6);
    const int before = game().Time().ToSeconds();
    ASSERT_NE(UIManager::Instance().OpenPop<PopQuit>(), nullptr);
    h().stepSeconds(4.0);
    EXPECT_EQ(game().Time().ToSeconds(), before) << "under the pop-up";
    UIManager::Instance().ClosePop<PopQuit>();
    h().stepSeconds(2.5);
    EXPECT_GE(game().Time().ToSeconds(), before + 2) << "on again once it closed";
}

// The theme panel opened from the play page lies over the board's top rows: the clock waits
// while it is open and goes on once it has gone.
TEST_F(InfoRow, TheThemePanelOverTheBoardHoldsTheClock) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    h().stepSeconds(1.6);
    const int before = game().Time().ToSeconds();
    ASSERT_TRUE(d().tap(std::string(Page) + "/Top/themeBtn"));
    h().stepSeconds(4.0);
    ASSERT_NE(UIManager::Instance().GetThrowaway(), nullptr);
    EXPECT_EQ(game().Time().ToSeconds(), before) << "under the theme panel";
    UIManager::Instance().HideCurrentThrowaway();
    h().stepSeconds(3.0);
    EXPECT_EQ(UIManager::Instance().GetThrowaway(), nullptr);
    EXPECT_GE(game().Time().ToSeconds(), before + 2) << "on again once it closed";
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

// A page that has shown a finished game, as the result page does.
class ResultStandIn : public BasePage, public IGameResultPage {
public:
    std::string GetTemplatePath() override { return "UI/PageHowToPlay"; }
    std::shared_ptr<SudokuGame> FinishedGame() const override { return nullptr; }
};

struct BackKey : PlayFixture {};

TEST_F(BackKey, BackFromAGameOpenedOverAResultPageSkipsTheResultPage) {
    UIManager& ui = UIManager::Instance();
    ui.OpenPage<ResultStandIn>({}, false, true);
    h().stepSeconds(0.6);
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    ASSERT_EQ(ui.GetPageBelowTop(), ui.FindPanel<ResultStandIn>());
    d().pressBack();
    ASSERT_TRUE(d().waitUntil([&] { return ui.GetTopPage() == ui.MainPage(); }, 3.0, "main page"));
    for (const auto& p : ui.Pages()) EXPECT_NE(p.get(), static_cast<BasePage*>(ui.FindPanel<ResultStandIn>()));
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct BoardEffects : PlayFixture {
    float Alpha(int index) {
        return d().find(std::string(Page) + "/Center/Panel/Board9/Grid/RowParent/Block" + std::to_string(index) + "/canvaGroup")
            ->getComponent<runtime::CanvasGroup>()->alpha();
    }
};

TEST_F(BoardEffects, ANewBoardRevealsRowByRowAndACompletedRowFlashes) {
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    // Rows appear from the top: early on the first row is on its way and the last still hidden.
    h().stepSeconds(0.2);
    EXPECT_GT(Alpha(0), 0.0f);
    EXPECT_EQ(Alpha(80), 0.0f);
    h().stepSeconds(1.2);
    for (int i : {0, 40, 80}) EXPECT_FLOAT_EQ(Alpha(i), 1.0f) << i;
    // Complete the row with the fewest empty cells; its cells flash in the completion colour.
    int bestRow = 0, fewest = 10;
    for (int r = 0; r < 9; ++r) {
        int empty = 0;
        for (int c = 0; c < 9; ++c) empty += game().GetFlag(r * 9 + c) == QusFlag::None;
        if (empty > 1 && empty < fewest) {
            fewest = empty;
            bestRow = r;
        }
    }
    for (int c = 0; c < 9; ++c)
        if (game().GetFlag(bestRow * 9 + c) == QusFlag::None) PlaceAnswer(bestRow * 9 + c);
    h().step(4);
    const runtime::Color normal = ThemeColors::Get(ThemeColors::Table().blockNormal, ThemeId::Day);
    int flashing = 0;
    for (int c = 0; c < 9; ++c) {
        const runtime::Color now = CellView(bestRow * 9 + c).BlockImage()->color();
        if (std::fabs(now.r - normal.r) > 0.01f || std::fabs(now.b - normal.b) > 0.01f) ++flashing;
    }
    EXPECT_GT(flashing, 0);
    // Afterwards every cell is back to the colour its state gives.
    h().stepSeconds(1.5);
    for (int c = 0; c < 9; ++c) {
        const CtrBlock& cell = CellView(bestRow * 9 + c);
        const runtime::Color now = cell.BlockImage()->color();
        EXPECT_NEAR(now.r, cell.BlockColor.r, 0.01f) << c;
        EXPECT_NEAR(now.b, cell.BlockColor.b, 0.01f) << c;
    }
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct HintSeam : PlayFixture {};

TEST_F(HintSeam, TheHintButtonHandsThePageToTheHintFlowAndNotesItRulesOutGoInOneUndo) {
    int asked = 0;
    PlayLinks::OnHintBtnClick = [&](PageCorePlay& p) {
        EXPECT_EQ(&p, &page());
        ++asked;
    };
    ASSERT_TRUE(StartGame(SudokuType::Nine));
    ASSERT_TRUE(d().tap(Tool("HintBtn")));
    EXPECT_EQ(asked, 1);
    // Two cells with notes 1, 2 and 3; the hint rules out 2 and 3.
    const int a = FirstEmpty(), b = FirstEmpty(a);
    ASSERT_TRUE(d().tap(Tool("PencilBtn")));
    for (int cell : {a, b}) {
        ASSERT_TRUE(TapCell(cell));
        for (int digit : {1, 2, 3}) ASSERT_TRUE(TapPad(digit));
    }
    page().RemoveNotesByHint({&CellView(a), &CellView(b)}, {2, 3});
    EXPECT_EQ(CellView(a).Notes().GetNotesStr(), "1");
    EXPECT_EQ(CellView(b).Notes().GetNotesStr(), "1");
    auto saved = SaveData::FromJsonText(run->store->getString(MgrSaveGame::SAVEDATA_KEY, ""));
    ASSERT_TRUE(saved && saved->GetEntry(b));
    EXPECT_EQ(saved->GetEntry(b)->no, "1");
    ASSERT_TRUE(d().tap(Tool("UndoBtn")));
    EXPECT_EQ(CellView(a).Notes().GetNotesStr(), "123");
    EXPECT_EQ(CellView(b).Notes().GetNotesStr(), "123");
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

struct SixteenPad : PlayFixture {};

TEST_F(SixteenPad, ASwipeTurnsToTheSecondPageOfDigitsWithoutPlacingTheOneItStartedOn) {
    // A player who has seen the pad's demonstration before.
    run->store->setInt(PageCorePlay::SWIPE_HINT_KEY, 1);
    ASSERT_TRUE(StartGame(SudokuType::Sixteen));
    h().stepSeconds(1.5);
    const int cell = FirstEmpty();
    ASSERT_TRUE(TapCell(cell));
    CtrNumBtns* pad = page().CurNumBtns();
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->Page(), 0);
    Shoot("sixteen_pad_first");
    ASSERT_TRUE(d().drag(PadPath(game(), 5), {-700, 0}, 12));
    h().stepSeconds(0.6);
    EXPECT_EQ(pad->Page(), 1);
    EXPECT_EQ(CellView(cell).Num(), 0);
    Shoot("sixteen_pad_second");
    // Every label, digit or letter, is drawn inside its own button, with a clear gap to its
    // neighbours on both pages: labels a few pixels apart read as one long word.
    for (auto [first, last] : {std::pair{1, 9}, std::pair{10, 16}}) {
        float previousRight = -1e9f;
        for (int n = first; n <= last; ++n) {
            SCOPED_TRACE(n);
            runtime::GameObject* button = d().find(PadPath(game(), n));
            ASSERT_TRUE(button);
            runtime::GameObject* labelObject = button->find("Text");
            ASSERT_TRUE(labelObject);
            const runtime::Rect ink = testsupport::Driver::inkBounds(*labelObject->getComponent<runtime::Text>());
            const runtime::Rect box = button->rectTransform().worldBounds();
            EXPECT_GT(ink.width, 0.0f);
            EXPECT_GE(ink.x, box.x);
            EXPECT_LE(ink.x + ink.width, box.x + box.width);
            EXPECT_GE(ink.x - previousRight, 16.0f);
            previousRight = ink.x + ink.width;
        }
    }
    // Digits of the second page go into the selected cell.
    const int digit = game().GetAns(cell) >= 10 ? game().GetAns(cell) : 10 + (cell % 7);
    ASSERT_TRUE(TapPad(digit));
    EXPECT_EQ(CellView(cell).Num(), digit);
    // A new game of the same board starts on the first page again.
    UIManager::Instance().Back(UIParam(&page()));
    h().stepSeconds(0.8);
    ASSERT_TRUE(StartGame(SudokuType::Sixteen));
    EXPECT_EQ(pad->Page(), 0);
}

}  // namespace
}  // namespace sudoku::testplay

namespace sudoku::testplay {
namespace {

TEST_F(SixteenPad, TheFirstSixteenGameEverShowsThePadTurningAndAnyDragEndsIt) {
    ASSERT_TRUE(StartGame(SudokuType::Sixteen));
    CtrNumBtns* pad = page().CurNumBtns();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->SwipeHintRunning());
    EXPECT_EQ(run->store->getInt(PageCorePlay::SWIPE_HINT_KEY, 0), 1);
    h().stepSeconds(1.6);
    EXPECT_EQ(pad->Page(), 1);
    ASSERT_TRUE(d().drag(PadPath(game(), 12), {700, 0}, 10));
    EXPECT_FALSE(pad->SwipeHintRunning());
    h().stepSeconds(0.5);
    EXPECT_EQ(pad->Page(), 0);
    // Once per installation: the next showing of the page does not demonstrate again.
    UIManager::Instance().Back(UIParam(&page()));
    h().stepSeconds(0.8);
    ASSERT_TRUE(StartGame(SudokuType::Sixteen));
    EXPECT_FALSE(pad->SwipeHintRunning());
}

}  // namespace
}  // namespace sudoku::testplay
