#pragma once
// A headless game with the interface root, the managers ticking, the main page and the play
// page prepared as at start-up, on a data folder that a second run (a new process) may take
// over. Games are started the way the home screen and the game flow start them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "play/board/CtrBlock.h"
#include "play/model/SudokuGame.h"
#include "play/page/PageCorePlay.h"
#include "play/page/PlayLinks.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "play/services/MgrConfList.h"
#include "play/services/MgrSaveGame.h"
#include "play/services/MgrSetting.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/template/Templates.h"
#include "tests/support/Driver.h"
#include "tests/support/GameRunParts.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"
#include "ui/animation/RewardToolOffer.h"
#include "ui/framework/AppEvents.h"
#include "ui/framework/MgrInput.h"
#include "ui/framework/PuzzleGamePool.h"
#include "ui/framework/SingletonBase.h"
#include "ui/framework/UIEnvironment.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/PageMain.h"

namespace sudoku::testplay {

inline constexpr const char* Page = "UIRoot/CanvasPage/PageCorePlay";

struct PlayRun {
    testsupport::Harness h;
    std::unique_ptr<runtime::KeyValueStore> store;
    std::unique_ptr<testsupport::Driver> driver;

    // beforePages runs once the interface root exists and before any page is built (a screen
    // of another shape is measured there).
    explicit PlayRun(const std::filesystem::path& previous = {}, const std::function<void()>& beforePages = {}) {
        store = testsupport::TakeOverDataFolder(h, previous);
        h.engine().addFrameHook(runtime::FramePhase::BeforeUpdate, "managers", [] { SingletonBase::TickAll(); });
        // The input block guard, as the game runs it every frame.
        MgrInput::WatchHolds(h.engine());
        h.engine().addFrameHook(runtime::FramePhase::AfterLateUpdate, "managers-late", [] { SingletonBase::LateTickAll(); });
        runtime::Templates::main().instantiate("UI/UIRoot", h.scene());
        if (beforePages) beforePages();
        UIEnvironment::Reset();
        PuzzleGamePool::InitPools();
        MgrSetting::Instance().Init(nullptr);
        MgrSetting::Instance().BindToInterface();
        MgrSaveGame::Instance().Init(nullptr);
        // The puzzle bank's tables, as the start-up queue reads them.
        MgrConfList::Instance().Init(nullptr);
        h.runUntil([] { return MgrConfList::Instance().inited; }, 300, "puzzle tables");
        // The same puzzles on every run.
        GameManager::Instance().SetSeed(20261230);
        UIManager& ui = UIManager::Instance();
        UIManager::BlockEscapeKey = false;
        ui.SetMainPage<PageMain>();
        PageCorePlay::Register();
        ui.PrepareAtInit<PageCorePlay>();
        ui.Init(nullptr);
        driver = std::make_unique<testsupport::Driver>(h);
        ui.OpenUI<PageMain>();
        h.step(2);
    }
    ~PlayRun() {
        driver.reset();
        SingletonBase::DestroyAll();
        MgrInput::ResetBlock();
        AppEvents::ClearAll();
        UIEnvironment::Reset();
        GameLinks::Reset();
        PlayLinks::Reset();
        testsupport::ResetRewardToolOffer();
        PuzzleGamePool::Clear();
        store->save();
        store->detach();
    }
    // The process ends: everything it wrote is on disk.
    void Kill() { store->save(); }
};

struct PlayFixture : ::testing::Test {
    std::unique_ptr<PlayRun> run = std::make_unique<PlayRun>();
    testsupport::Driver& d() { return *run->driver; }
    testsupport::Harness& h() { return run->h; }
    PageCorePlay& page() { return UIManager::Instance().GetOrAddPanel<PageCorePlay>(); }
    SudokuGame& game() { return *page().CurGame; }
    bool PageUp() {
        UIManager& ui = UIManager::Instance();
        return ui.GetTopPage() == &page() && page().CurGame && !page().AniPlaying() && !MgrInput::block();
    }
    bool StartGame(SudokuType type, Difficulty difficulty = Difficulty::Easy) {
        GameManager& flow = GameManager::Instance();
        if (type == SudokuType::Nine) flow.StartBankGame(type, difficulty, -1);
        else if (type == SudokuType::Six) flow.StartSixGame();
        else flow.StartSixteenGame();
        return d().waitUntil([&] { return PageUp() && game().BoardType() == type; }, 5.0, "play page with the new game");
    }
    static std::string CellPath(const SudokuGame& g, int index) {
        return std::string(Page) + "/Center/Panel/Board" + std::to_string(g.Size()) + "/Grid/RowParent/Block" +
               std::to_string(index) + "/bg/ClickAera";
    }
    static std::string PadPath(const SudokuGame& g, int digit) {
        const std::string pad = std::string(Page) + "/Center/NumBtnsGroup/NumBtns" + std::to_string(g.Size());
        // The 16-digit pad holds its buttons on two carousel pages.
        if (g.Size() == 16) return pad + "/Viewport/Content/Content" + (digit <= 9 ? "1" : "2") + "/NumBtn" + std::to_string(digit);
        return pad + "/NumBtn" + std::to_string(digit);
    }
    static std::string Tool(const std::string& name) { return std::string(Page) + "/Center/Tools/" + name; }
    // The process is killed (nothing more than what was already stored survives) and a new one
    // starts on a copy of its data folder kept in `kept`; the player continues the game from
    // the home page. False when the continue button cannot be tapped.
    bool KillAndContinue(testsupport::TempDir& kept) {
        const std::filesystem::path folder = h().persistentDir();
        run->Kill();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::copy(entry.path(), kept.path() / entry.path().filename());
        run.reset();
        run = std::make_unique<PlayRun>(kept.path());
        AppEvents::OnEnterHomePage.raise();
        h().step(2);
        return d().tap("UIRoot/CanvasPage/PageMain/PageHome/Bottom/ContinueBtn");
    }
    bool TapCell(int index) { return d().tap(CellPath(game(), index)); }
    bool TapPad(int digit) { return d().tap(PadPath(game(), digit)); }
    // Holds a pad button long enough to choose its digit first.
    void HoldPad(int digit) {
        auto at = d().screenCentre(PadPath(game(), digit));
        ASSERT_TRUE(at);
        d().press(*at);
        d().stepSeconds(0.4);
        d().release(*at);
        d().step(2);
    }
    // Fills the cell with its answer the cell-first way.
    void PlaceAnswer(int index) {
        ASSERT_TRUE(TapCell(index));
        ASSERT_TRUE(TapPad(game().GetAns(index)));
    }
    CtrBlock& CellView(int index) { return *page().Cell(index); }
    std::string CellText(int index) { return d().text(std::string(Page) + "/Center/Panel/Board" + std::to_string(game().Size()) +
                                                     "/Grid/RowParent/Block" + std::to_string(index) + "/canvaGroup/Text"); }
    int FirstEmpty(int after = -1) {
        for (int i = after + 1; i < game().CellCount(); ++i)
            if (game().GetFlag(i) == QusFlag::None) return i;
        return -1;
    }
    int WrongDigit(int index) { return game().GetAns(index) % game().Size() + 1; }
    void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(SUDOKU_BINARY_DIR) / "screenshots" / "play";
        std::filesystem::create_directories(dir);
        d().screenshot(dir / (name + ".png"));
    }
};

}  // namespace sudoku::testplay
