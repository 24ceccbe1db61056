/*
 * Runs the life of the current game: it gets a puzzle or a save, makes the game current, shows it,
 * stores it and reports its end. A start flow selects the save and memento keys, has a puzzle
 * loaded from the bank, and on completion builds a pooled game, passes it to SetCurrentGame and
 * writes its state and save. Continue and restart flows read the save under the selected keys
 * instead. Those keys are shared state, so they have to match the current game whenever something
 * is stored. Wins, losses and replaced games are reported through EndGame.
 */
#include "play/services/GameManager.h"

#include "engine/puzzle/PuzzleId.h"
#include "play/model/SudokuGame.h"
#include "play/model/ToolCountLink.h"
#include "play/services/FreshmanPicker.h"
#include "play/debug/AppBuildInfo.h"
#include "play/services/GameLinks.h"
#include "play/services/MgrMemento.h"
#include "play/services/MgrSaveGame.h"
#include "play/start/MgrRecommend.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "storage/MgrStatistics.h"
#include "ui/framework/PuzzleGamePool.h"

namespace sudoku {

// ---------------------------------------------------------------------------------------------
// Plumbing

GameManager::GameManager() : random(std::random_device{}()) {}
// Others may still hold the game through their shared pointers, so it is told to stop listening
// before the manager goes.
GameManager::~GameManager() {
    if (CurGame) CurGame->ListenHintCount(false);
}

// The store is not owned and has to outlive its use here; null goes back to the shared instance.
void GameManager::SetPuzzleStore(const MgrPuzzleStore* store) { store_ = store; }
const MgrPuzzleStore& GameManager::PuzzleStore() const { return store_ ? *store_ : MgrPuzzleStore::Instance(); }
void GameManager::SetSeed(std::uint64_t seed) {
    random.seed(seed);
    // The picker has its own generator, seeded from this one when it was built, so it is dropped
    // and rebuilt from the new seed on its next use.
    freshman_.reset();
}

FreshmanPicker& GameManager::Freshman() {
    // Built on first use and then kept, along with a reference to the puzzle store in use at that
    // moment.
    if (!freshman_) {
        FreshmanPicker::Services services;
        services.readText = [](const std::string& key) {
            // The key/value store is looked up at each call because there may be none; reading
            // then gives an empty text, which the picker takes as no puzzle used yet.
            const auto* store = runtime::KeyValueStore::current();
            return store ? store->getString(key, "") : std::string();
        };
        services.writeText = [](const std::string& key, const std::string& value) {
            if (auto* store = runtime::KeyValueStore::current()) store->setString(key, value);
        };
        services.allowsFreshman = [] { return MgrRecommend::Instance().AllowsFreshman(Difficulty::Easy); };
        freshman_ = std::make_unique<FreshmanPicker>(PuzzleStore(), std::move(services), random());
    }
    return *freshman_;
}

// Replaces the current game and passes the hint listening from the old one to the new. The old
// game stops listening before it returns to the pool, so a pooled game does not go on reacting to
// hint changes. Null leaves no game current. Nothing is saved and no state is recorded here; the
// flows do that after this call.
void GameManager::SetCurrentGame(GamePtr game) {
    if (CurGame) {
        CurGame->ListenHintCount(false);
        PuzzleGamePool::ReturnGame(CurGame);
    }
    CurGame = std::move(game);
    if (CurGame) {
        CurGame->ListenHintCount(true);
        if (ToolCountLink::LoadSpecialHints) ToolCountLink::LoadSpecialHints(CurGame->CurSaveData.hintCount);
    }
}

void GameManager::ShowInPlayPage(SudokuGame& game, PageShown onShown) {
    if (GameLinks::ShowInPlayPage) {
        GameLinks::ShowInPlayPage(game, std::move(onShown));
        return;
    }
    // Without a play page the game is not shown, so nothing that waits for it runs.
    runtime::logInfo("game {} adopted; no play page to show it", game.Id());
}

std::optional<std::string> GameManager::CurrentSaveText() const {
    if (!CurGame) return std::nullopt;
    return CurGame->SaveDataJson();
}

std::optional<std::string> GameManager::CurrentRecordText() const {
    if (!CurGame) return std::nullopt;
    return CurGame->CompleteInfoJson();
}

// Both writes go under the keys selected last, so the matching Select method must have run before
// this.
void GameManager::StoreBoth() {
    MgrSaveGame::Instance().SaveGame();
    MgrSaveGame::Instance().SaveAnalyse();
}

// The save and memento keys change together, here and in the two methods below; changing one alone
// would pair a game with another game's memento.
void GameManager::SelectOrdinary() {
    MgrSaveGame::Instance().UseNormalKeys();
    MgrMemento::Instance().UseNormalKey();
}

void GameManager::SelectDaily(int year, int month, int day) {
    MgrSaveGame::Instance().UseDailyKeys(year, month, day);
    MgrMemento::Instance().UseDailyKey(year, month, day);
}

void GameManager::SelectActivity(int puzzle) {
    // An empty link counts as slot 1.
    const int slot = GameLinks::ActivitySlot ? GameLinks::ActivitySlot() : 1;
    MgrSaveGame::Instance().UseActivityKeys(slot, puzzle);
    MgrMemento::Instance().UseActivityKey(slot, puzzle);
}

// Takes a pooled game of the setup's board type and fills it from the setup. The game is not
// current yet. The result is null when the pool gives none, and callers check that before they
// touch the current game.
GameManager::GamePtr GameManager::NewFromSetup(const PuzzleGameSetup& setup) const {
    GamePtr game = PuzzleGamePool::TakeGame(setup.type);
    if (!game) return nullptr;
    game->NewGame(setup.id, setup.question, setup.answer, setup.lives, setup.difficulty, setup.source,
                  static_cast<float>(setup.score));
    return game;
}

void GameManager::AdoptAndShow(GamePtr game) {
    if (!game) return;
    // The reference is taken before the pointer is moved away and stays valid because CurGame then
    // holds the object. Several other flows use the same pattern.
    SudokuGame& g = *game;
    SetCurrentGame(std::move(game));
    ShowInPlayPage(g, nullptr);
    MgrMemento::Instance().Clear();
    StoreBoth();
}

// ---------------------------------------------------------------------------------------------
// Flows that start or continue games
//
// A flow that loads from the bank selects its keys when it starts and again when the load
// completes: another flow may have selected other keys meanwhile, and the new game must not
// be written over another source's save.

void GameManager::StartGuideGame(bool needSelected) {
    SelectOrdinary();
    PuzzleStore().LoadGuidePuzzle(
        [this](GuidePuzzleSetup guide) {
            SelectOrdinary();
            GamePtr game = NewFromSetup(guide.game);
            if (!game) return;
            // Moved only after NewFromSetup has read guide.game, and only once a game was made, so
            // a failed start keeps the earlier guide data.
            guideStart_ = std::move(guide);
            SudokuGame& g = *game;
            SetCurrentGame(std::move(game));
            ShowInPlayPage(g, nullptr);
            MgrSaveGame::Instance().RecordGameState(g, SaveState::UnComplete_Normal);
            MgrMemento::Instance().Clear();
            StoreBoth();
        },
        needSelected);
}

// Tries a first-game puzzle before the recommended group. The picker itself records its pick as
// used, before the puzzle is loaded.
void GameManager::StartOrdinaryGame(Difficulty difficulty, GameReady onGameReady, PageShown onPageShown) {
    if (auto file = Freshman().PickFreshmanPuzzle(difficulty)) {
        StartFreshmanGame(difficulty, *file, std::move(onGameReady), std::move(onPageShown));
        return;
    }
    StartBankGame(SudokuType::Nine, difficulty, MgrRecommend::Instance().GetRecommendedGroup(difficulty),
                  std::move(onGameReady), std::move(onPageShown));
}

namespace {

// The tail shared by the new-game flows of the ordinary slot.
void FinishNewGame(GameManager& manager, GameManager::GamePtr game, PuzzleSource, GameManager::GameReady onGameReady,
                   GameManager::PageShown onPageShown) {
    // The game must not be null: it is dereferenced at once, so the callers test it first.
    SudokuGame& g = *game;
    manager.SetCurrentGame(std::move(game));
    manager.ShowInPlayPage(g, std::move(onPageShown));
    // The memento may still hold data of the previous game in the ordinary slot, so it is cleared
    // before the new game is saved.
    MgrMemento::Instance().Clear();
    MgrSaveGame::Instance().RecordGameState(g, SaveState::UnComplete_Normal);
    MgrSaveGame::Instance().SaveGame();
    MgrSaveGame::Instance().SaveAnalyse();
    // Told last, so the caller finds the game current, recorded and saved.
    if (onGameReady) onGameReady(g);
}

}  // namespace

void GameManager::StartFreshmanGame(Difficulty difficulty, std::int32_t fileNumber, GameReady onGameReady,
                                    PageShown onPageShown) {
    SelectOrdinary();
    // The callbacks are captured by value because the load can complete after this method has
    // returned; the manager is captured as a pointer and has to outlive the load.
    PuzzleStore().LoadPuzzle(fileNumber, difficulty, PuzzleSource::Freshman, [=, this](PuzzleGameSetup setup) {
        SelectOrdinary();
        if (GamePtr game = NewFromSetup(setup))
            FinishNewGame(*this, std::move(game), PuzzleSource::Freshman, std::move(onGameReady), std::move(onPageShown));
    });
}

// The file number is drawn when the flow starts, not when the load completes. A group of 0 or less
// draws from all groups of the type and difficulty; a positive one limits the draw to that group.
void GameManager::StartBankGame(SudokuType type, Difficulty difficulty, std::int32_t group, GameReady onGameReady,
                                PageShown onPageShown) {
    SelectOrdinary();
    const std::int32_t file = PickOrdinaryIndex(type, PuzzleSource::Ordinary, difficulty, group);
    PuzzleStore().LoadPuzzle(file, difficulty, PuzzleSource::Ordinary, [=, this](PuzzleGameSetup setup) {
        SelectOrdinary();
        if (GamePtr game = NewFromSetup(setup))
            FinishNewGame(*this, std::move(game), PuzzleSource::Ordinary, std::move(onGameReady), std::move(onPageShown));
    });
}

void GameManager::StartSixGame(GameReady onGameReady, PageShown onPageShown) {
    // Easy is the fixed difficulty for this board size, and -1 leaves the group open; the 16x16
    // flow does the same.
    StartBankGame(SudokuType::Six, Difficulty::Easy, -1, std::move(onGameReady), std::move(onPageShown));
}

void GameManager::StartSixteenGame(GameReady onGameReady, PageShown onPageShown) {
    StartBankGame(SudokuType::Sixteen, Difficulty::Easy, -1, std::move(onGameReady), std::move(onPageShown));
}

// Shared by the continue and restart flows of daily and activity games, which select their keys
// first and see to the memento and the saving afterwards. A missing save logs the given text and
// gives null. The returned pointer does not own the game; it can be used while the game stays
// current.
SudokuGame* GameManager::ShowSavedGame(bool reset, std::string_view missing, PageShown onShown,
                                       const std::function<void(SaveData&, GameCompleteInfo&)>& beforeReset) {
    auto loaded = MgrSaveGame::Instance().LoadCurrent();
    if (!loaded) {
        runtime::logError("{}", missing);
        return nullptr;
    }
    // Runs on the loaded data before the reset game is built, so its changes go into that game.
    if (reset && beforeReset) beforeReset(loaded->save, loaded->info);
    GamePtr game = reset ? MgrSaveGame::Instance().CreateResetGame(std::move(loaded->save), std::move(loaded->info))
                         : MgrSaveGame::Instance().CreateGame(std::move(loaded->save), std::move(loaded->info));
    if (!game) return nullptr;
    SudokuGame& g = *game;
    SetCurrentGame(std::move(game));
    ShowInPlayPage(g, std::move(onShown));
    return &g;
}

// Restores the game of the ordinary slot. True means that it was restored and handed on for
// showing, not that it is already visible; onGameReady follows from the page's callback.
bool GameManager::ContinueSavedGame(GameReady onGameReady, PageShown onPageShown) {
    SelectOrdinary();
    auto loaded = MgrSaveGame::Instance().LoadCurrent();
    if (!loaded) {
        runtime::logError(" no saveData !");
        return false;
    }
    GamePtr game = MgrSaveGame::Instance().CreateGame(std::move(loaded->save), std::move(loaded->info));
    if (!game) return false;
    // Weak, so that a callback kept by the page does not keep the game alive.
    std::weak_ptr<SudokuGame> continued = game;
    SudokuGame& g = *game;
    SetCurrentGame(std::move(game));
    MgrMemento::Instance().Load();
    StoreBoth();
    // The continue counts, and the caller hears of it, only once the game is on screen: a
    // restored game that could not be shown was not continued by the player.
    ShowInPlayPage(g, [this, continued, onGameReady = std::move(onGameReady), onPageShown = std::move(onPageShown)] {
        // The page callback runs even if this game has been replaced meanwhile. The count and
        // onGameReady are left out then, so that another game's record is not marked as continued.
        if (onPageShown) onPageShown();
        GamePtr live = continued.lock();
        if (!live || live != CurGame) return;
        live->CompleteInfo.lobbyContinue += 1;
        MgrSaveGame::Instance().SaveAnalyse();
        if (onGameReady) onGameReady(*live);
    });
    return true;
}

// Picks, loads and adopts the puzzle of a date, then hands the game to the continuation, which
// does the recording, the saving and any showing. When no game can be built the continuation does
// not run and the current game stays.
void GameManager::LoadDailyGame(int year, int month, int day, std::function<void(SudokuGame&)> then) {
    SelectDaily(year, month, day);
    // A date has one puzzle: the pick follows the date, not the moment of the start.
    const std::mt19937_64 running = random;
    // Year 2030, month 4, day 9 gives the seed 20300000 + 400 + 9 = 20300409, so the draw for a
    // date starts from the same generator state each time.
    random.seed(static_cast<std::uint64_t>(year) * 10000u + static_cast<std::uint64_t>(month) * 100u +
                static_cast<std::uint64_t>(day));
    const Pick pick = PickDailyIndex();
    // The running generator is put back, so that picks after a daily start do not follow from the
    // date.
    random = running;
    // The daily pick spans several difficulties, so the difficulty is read back from the prefix it
    // landed in.
    const auto difficulty = static_cast<Difficulty>(DifficultyOfPrefix(pick.prefix));
    PuzzleStore().LoadPuzzle(pick.fileNumber, difficulty, PuzzleSource::Daily, [=, this](PuzzleGameSetup setup) {
        SelectDaily(year, month, day);
        GamePtr game = NewFromSetup(setup);
        if (!game) return;
        // The date is set on both the save and its record before the continuation stores them.
        game->CurSaveData.SetDay(year, month, day);
        game->CompleteInfo.SetDate(year, month, day);
        SudokuGame& g = *game;
        SetCurrentGame(std::move(game));
        then(g);
    });
}

void GameManager::StartDailyGame(int year, int month, int day, PageShown) {
    LoadDailyGame(year, month, day, [this](SudokuGame& g) {
        ShowInPlayPage(g, nullptr);
        MgrMemento::Instance().Clear();
        MgrSaveGame::Instance().RecordGameState(g, SaveState::UnComplete_Normal);
        StoreBoth();
    });
}

bool GameManager::ContinueDailyGame(int year, int month, int day, GameReady onGameReady, PageShown) {
    SelectDaily(year, month, day);
    SudokuGame* g = ShowSavedGame(false, " no saveData !", nullptr);
    if (!g) return false;
    // Loaded rather than cleared, as a continued game keeps its memento; the recorded state is not
    // touched either.
    MgrMemento::Instance().Load();
    MgrSaveGame::Instance().SaveGame();
    if (onGameReady) onGameReady(*g);
    return true;
}

bool GameManager::RestartDailyGame(int year, int month, int day, GameReady onGameReady, PageShown) {
    SelectDaily(year, month, day);
    SudokuGame* g = ShowSavedGame(true, " no saveData !", nullptr);
    if (!g) return false;
    // The day counts as unfinished again from here, and the memento of the earlier attempt is
    // dropped.
    MgrSaveGame::Instance().RecordGameState(*g, SaveState::UnComplete_Normal);
    MgrMemento::Instance().Clear();
    MgrSaveGame::Instance().SaveGame();
    if (onGameReady) onGameReady(*g);
    return true;
}

// Marks a day as complete without showing it. It still replaces the current game and leaves the
// daily keys selected. EndGame is not called, so this flow adds nothing to the statistics or the
// recommendation and raises no end event.
void GameManager::CompleteDailyInBackground(int year, int month, int day) {
    LoadDailyGame(year, month, day, [this](SudokuGame& g) {
        MgrMemento::Instance().Clear();
        MgrSaveGame::Instance().RecordGameState(g, SaveState::Complete);
        StoreBoth();
    });
}

void GameManager::StartActivityGame(int puzzleNumber, const std::vector<std::int32_t>& prefixes, PageShown onPageShown) {
    SelectActivity(puzzleNumber);
    // The listed prefixes are weighted by how many puzzles they hold, and -1 applies no group
    // filter to them.
    const Pick pick = PickIndexWeighted(RangesOfPrefixes(prefixes), -1);
    const auto difficulty = static_cast<Difficulty>(DifficultyOfPrefix(pick.prefix));
    PuzzleStore().LoadPuzzle(pick.fileNumber, difficulty, PuzzleSource::Activity, [=, this](PuzzleGameSetup setup) {
        SelectActivity(puzzleNumber);
        GamePtr game = NewFromSetup(setup);
        if (!game) return;
        game->CurSaveData.SetActiID(1);
        game->CurSaveData.SetPuzzleID(puzzleNumber);
        game->CompleteInfo.SetActiID(1);
        game->CompleteInfo.SetPuzzleID(puzzleNumber);
        SudokuGame& g = *game;
        SetCurrentGame(std::move(game));
        ShowInPlayPage(g, std::move(onPageShown));
        MgrMemento::Instance().Clear();
        MgrSaveGame::Instance().RecordGameState(g, SaveState::UnComplete_Normal);
        StoreBoth();
    });
}

bool GameManager::ContinueActivityGame(int puzzleNumber, PageShown onPageShown) {
    SelectActivity(puzzleNumber);
    if (!ShowSavedGame(false, " no data", std::move(onPageShown))) return false;
    MgrMemento::Instance().Load();
    MgrSaveGame::Instance().SaveGame();
    return true;
}

// beforeRestart can change the loaded save and record before the game is reset; it is not called
// when there is no save. onGameReady runs last, after the state and the save are written.
bool GameManager::RestartActivityGame(int puzzleNumber,
                                      const std::function<void(SaveData&, GameCompleteInfo&)>& beforeRestart,
                                      GameReady onGameReady, PageShown onPageShown) {
    SelectActivity(puzzleNumber);
    SudokuGame* g = ShowSavedGame(true, " no saveData !", std::move(onPageShown), beforeRestart);
    if (!g) return false;
    MgrSaveGame::Instance().RecordGameState(*g, SaveState::UnComplete_Normal);
    MgrMemento::Instance().Clear();
    MgrSaveGame::Instance().SaveGame();
    if (onGameReady) onGameReady(*g);
    return true;
}

void GameManager::StartGameById(std::int32_t puzzleId) {
    SelectOrdinary();
    const auto file = PuzzleStore().IdToIndex(puzzleId);
    // An id the store does not know ends the flow here, with the current game kept.
    if (!file) return;
    // The id itself carries the difficulty and source that the load needs, so callers pass nothing
    // but the id.
    const DecodedId decoded = DecodePuzzleId(puzzleId);
    PuzzleStore().LoadPuzzle(*file, decoded.difficulty, decoded.source, [=, this](PuzzleGameSetup setup) {
        SelectOrdinary();
        GamePtr game = NewFromSetup(setup);
        if (!game) return;
        SudokuGame& g = *game;
        AdoptAndShow(std::move(game));
        MgrSaveGame::Instance().RecordGameState(g, SaveState::UnComplete_Normal);
    });
}

void GameManager::RestartCurrentGame() {
    if (!CurGame) return;
    CurGame->RestartGame();
    // Recorded as playable again, so that a restart after a loss can be continued and the
    // loss is not counted a second time.
    MgrSaveGame::Instance().RecordGameState(*CurGame, SaveState::UnComplete_Normal);
    MgrMemento::Instance().Clear();
    StoreBoth();
}

void GameManager::ReviveCurrentGame() {
    if (!CurGame) return;
    // A revived game goes on from where it stood, so unlike after a restart its memento is kept.
    CurGame->Revive();
    MgrSaveGame::Instance().RecordGameState(*CurGame, SaveState::UnComplete_Normal);
    MgrSaveGame::Instance().SaveGame();
}

// ---------------------------------------------------------------------------------------------
// Picking puzzles

std::optional<std::int32_t> GameManager::PickIndexInPrefix(std::int32_t prefix) const {
    const auto& table = PuzzleStore().Prefix_RangeDic;
    auto it = table.find(prefix);
    if (it == table.end()) return std::nullopt;
    // Its own generator, seeded from entropy: a fixed seed would pick the same puzzle each time.
    std::mt19937_64 local(std::random_device{}());
    // Count() has to be at least 1 here. A range that starts at 40 and holds 10 puzzles draws 0 to
    // 9 and gives 40 to 49.
    std::uniform_int_distribution<std::int32_t> pick(0, it->second.Count() - 1);
    return it->second.StartID + pick(local);
}

std::vector<std::pair<std::int32_t, IndexRange>> GameManager::CollectPrefixes(SudokuType type, PuzzleSource source,
                                                                              Difficulty difficulty) const {
    // A prefix is this value times 100 plus the group: type 1, source 3 and difficulty 1 give 131,
    // which matches the prefixes from 13100 to 13199.
    const std::int32_t wanted = static_cast<std::int32_t>(type) * 100 + static_cast<std::int32_t>(source) * 10 +
                                static_cast<std::int32_t>(difficulty);
    std::vector<std::pair<std::int32_t, IndexRange>> out;
    for (const auto& [prefix, range] : PuzzleStore().Prefix_RangeDic)
        if (prefix / 100 == wanted) out.emplace_back(prefix, range);
    return out;
}

std::vector<std::pair<std::int32_t, IndexRange>> GameManager::RangesOfPrefixes(
    const std::vector<std::int32_t>& prefixes) const {
    // The given order is kept, and a prefix listed twice is kept twice, which doubles its weight
    // in PickIndexWeighted.
    std::vector<std::pair<std::int32_t, IndexRange>> out;
    const auto& table = PuzzleStore().Prefix_RangeDic;
    for (std::int32_t prefix : prefixes) {
        auto it = table.find(prefix);
        if (it == table.end()) {
            runtime::logError("no puzzle range for prefix {}", prefix);
            continue;
        }
        out.emplace_back(prefix, it->second);
    }
    return out;
}

// Draws evenly over the puzzles of the kept ranges together, so a range of 30 is picked three
// times as often as one of 10. It advances the manager's generator, which is how LoadDailyGame
// steers it by seeding.
GameManager::Pick GameManager::PickIndexWeighted(const std::vector<std::pair<std::int32_t, IndexRange>>& ranges,
                                                 std::int32_t group) {
    std::vector<std::pair<std::int32_t, IndexRange>> kept;
    // The last two digits of a prefix are its group: group 3 keeps 13103 and drops 13104, while 0
    // or less keeps both.
    for (const auto& entry : ranges)
        if (group <= 0 || entry.first % 100 == group) kept.push_back(entry);
    long long total = 0;
    // A negative count is taken as 0 here and in the loop below, so the two sums agree.
    for (const auto& entry : kept) total += std::max(0, entry.second.Count());
    if (total > 0) {
        std::uniform_int_distribution<long long> draw(0, total - 1);
        const long long r = draw(random);
        long long s = 0;
        for (const auto& [prefix, range] : kept) {
            const long long count = std::max(0, range.Count());
            s += count;
            // With 10 puzzles from 100 and 30 from 500, r = 25 passes the first range (s = 10) and
            // falls in the second (s = 40), giving 500 + 25 - (40 - 30) = 515.
            if (r < s) return {static_cast<std::int32_t>(range.StartID + r - (s - count)), prefix};
        }
    }
    runtime::logError("Error! Illegal ID");
    // Reached when no range was kept or the kept ones are empty; the result is then file 0 under
    // prefix 13101.
    return {0, 13101};
}

std::int32_t GameManager::PickOrdinaryIndex(SudokuType type, PuzzleSource source, Difficulty difficulty,
                                            std::int32_t group) {
    return PickIndexWeighted(CollectPrefixes(type, source, difficulty), group).fileNumber;
}

// Draws from the prefixes 14000 to 14999 whose difficulty number is at most the limit: 3, or the
// value of GuideSelect while the daily protection applies. Each protected call is counted, so
// calling this has an effect beyond the pick.
GameManager::Pick GameManager::PickDailyIndex() {
    int limit = 3;
    MgrRecommend& recommend = MgrRecommend::Instance();
    if (recommend.CanProtectDaily()) {
        limit = recommend.GuideSelect();
        recommend.CountProtectedDaily();
    }
    std::vector<std::pair<std::int32_t, IndexRange>> eligible;
    for (const auto& [prefix, range] : PuzzleStore().Prefix_RangeDic)
        if (prefix >= 14000 && prefix <= 14999 && DifficultyOfPrefix(prefix) <= limit) eligible.emplace_back(prefix, range);
    return PickIndexWeighted(eligible, -1);
}

GameManager::DecodedId GameManager::DecodePuzzleId(std::int32_t id) {
    return {static_cast<Difficulty>(DifficultyOfId(id)), static_cast<SudokuType>(TypeOfId(id)),
            static_cast<PuzzleSource>(SourceOfId(id))};
}

// ---------------------------------------------------------------------------------------------
// Ending games

void GameManager::EndGame(GameResult result, const GameCompleteInfo& record) {
    std::string name;
    switch (result) {
        case GameResult::Win: name = "G_DC_W"; break;
        case GameResult::Lose_Mistake: name = "G_DC_M"; break;
        case GameResult::Lose_UnComplete: name = "G_DC_G"; break;
        default:
            // An unexpected result is logged and shares the event name of an unfinished game;
            // statistics and listeners still receive the original value.
            runtime::logError("Error eventName:{}", static_cast<int>(result));
            name = "G_DC_G";
            break;
    }
    if (GameLinks::LogEvent) {
        GameLinks::LogEvent(name, {{"GameEndInfo", record.ToJsonText()},
                                   {"eventID", std::to_string(GameLinks::ActivityId ? GameLinks::ActivityId() : 1)},
                                   {"puz", std::to_string(GameLinks::ObtainedSpriteCount ? GameLinks::ObtainedSpriteCount() : 0)}});
    }
    // Recommendation and statistics take the record before the listeners hear of the end, so a
    // listener that reads them finds this game included.
    MgrRecommend::Instance().AddRecord(record);
    MgrStatistics::Instance().AddRecord(record, result);
    OnEndGame.raise(result, record);
}

void GameManager::CloseCurrentGame() {
    if (!CurGame) return;
    // The local pointer keeps the game alive for the calls below, while CurGame is already empty,
    // so nothing they reach takes the closing game for the current one.
    GamePtr game = std::move(CurGame);
    CurGame.reset();
    game->ListenHintCount(false);
    PuzzleGamePool::ReturnGame(game);
    MgrSaveGame::Instance().RecordGameState(*game, SaveState::Complete);
}

// Completes the record and reports the win but leaves the game current; FinishWonGame does the
// same and then closes it.
void GameManager::RecordWonGame() {
    if (!CurGame) return;
    CurGame->FinishRecord(true);
    MgrSaveGame::Instance().SaveAnalyse();
    // A copy, because a listener of OnEndGame may change or replace the current game while the
    // record is still in use.
    const GameCompleteInfo record = CurGame->CompleteInfo;
    EndGame(GameResult::Win, record);
}

void GameManager::FinishWonGame() {
    if (!CurGame) return;
    RecordWonGame();
    CloseCurrentGame();
}

// The lost game stays current, so that ReviveCurrentGame and RestartCurrentGame still have it to
// work on.
void GameManager::FinishLostGame() {
    if (!CurGame) return;
    CurGame->FinishRecord(false);
    MgrSaveGame::Instance().SaveAnalyse();
    const GameCompleteInfo record = CurGame->CompleteInfo;
    EndGame(GameResult::Lose_Mistake, record);
}

// Reports the stored ordinary game as lost without restoring it. It finishes a copy of the stored
// record and does not rewrite the save or its state itself. False means there was no unfinished or
// failed game, or its save could not be loaded.
bool GameManager::ReportReplacedOrdinaryGame() {
    const int state = MgrSaveGame::OrdinaryGameState();
    const bool unfinished = state == static_cast<int>(SaveState::UnComplete_Normal);
    // A game whose lives ran out and that was left on the game-over pop-up.
    const bool failed = state == static_cast<int>(SaveState::UnComplete_Fail);
    if (!unfinished && !failed) return false;
    auto loaded = MgrSaveGame::Instance().LoadNormal();
    if (!loaded) return false;
    const runtime::DateTime now = runtime::Clock::localNow();
    GameCompleteInfo record = loaded->info;
    record.Finish(false, loaded->save.mistakes, loaded->save.time.ToSeconds(),
                  MyDateDtime{now.year, now.month, now.day, now.hour, now.minute, now.second},
                  AppBuildInfo::VersionText());
    // No lives left counts as a loss by mistakes even if the state says unfinished; an unfinished
    // game with 2 lives left is reported as Lose_UnComplete.
    EndGame(failed || loaded->save.restLives <= 0 ? GameResult::Lose_Mistake : GameResult::Lose_UnComplete, record);
    return true;
}

}  // namespace sudoku
