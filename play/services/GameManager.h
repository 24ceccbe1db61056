#pragma once
// The owner of the game in progress. Every way of starting a game goes through it: the
// tutorial, a new game of a difficulty, the 6x6 and 16x16 boards, the daily puzzle of a date,
// the activity puzzles, a puzzle by id, and continuing or restarting a saved one. For each it
// selects the save and undo keys of the puzzle's source, picks a puzzle from the bank, makes
// the model current, shows it and stores it. At the end it reports the game to analytics, the
// recommendation and the statistics, and raises OnEndGame.
//
// Sections: flows that start or continue games; picking puzzles; ending games; plumbing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTables.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/model/GameResult.h"
#include "play/common/SingletonHolder.h"
#include "play/services/MgrPuzzleStore.h"
#include "runtime/event/MulticastEvent.h"
#include "storage/SaveData.h"

namespace sudoku {

class SudokuGame;
class FreshmanPicker;

class GameManager : public SingletonHolder<GameManager> {
public:
    static constexpr const char* TypeName = "GameManager";
    using GamePtr = std::shared_ptr<SudokuGame>;
    using GameReady = std::function<void(SudokuGame&)>;
    using PageShown = std::function<void()>;

    ~GameManager() override;

    runtime::MulticastEvent<GameResult, const GameCompleteInfo&> OnEndGame;
    GamePtr CurGame;

    // The bank the flows read (the shipped one unless a test gives another).
    void SetPuzzleStore(const MgrPuzzleStore* store);
    const MgrPuzzleStore& PuzzleStore() const;
    // Puzzle choices follow this seed from now on (tests); otherwise they are seeded from entropy.
    void SetSeed(std::uint64_t seed);

    // --- flows that start or continue games
    void StartGuideGame(bool needSelected);
    void StartOrdinaryGame(Difficulty difficulty, GameReady onGameReady = nullptr, PageShown onPageShown = nullptr);
    void StartFreshmanGame(Difficulty difficulty, std::int32_t fileNumber, GameReady onGameReady = nullptr,
                           PageShown onPageShown = nullptr);
    void StartBankGame(SudokuType type, Difficulty difficulty, std::int32_t group, GameReady onGameReady = nullptr,
                       PageShown onPageShown = nullptr);
    void StartSixGame(GameReady onGameReady = nullptr, PageShown onPageShown = nullptr);
    void StartSixteenGame(GameReady onGameReady = nullptr, PageShown onPageShown = nullptr);
    // False when there is no saved game to continue. The record counts the continue, and
    // onGameReady runs, once the play page has shown the game.
    bool ContinueSavedGame(GameReady onGameReady = nullptr, PageShown onPageShown = nullptr);
    void StartDailyGame(int year, int month, int day, PageShown onPageShown = nullptr);
    bool ContinueDailyGame(int year, int month, int day, GameReady onGameReady = nullptr, PageShown onPageShown = nullptr);
    bool RestartDailyGame(int year, int month, int day, GameReady onGameReady = nullptr, PageShown onPageShown = nullptr);
    void CompleteDailyInBackground(int year, int month, int day);
    void StartActivityGame(int puzzleNumber, const std::vector<std::int32_t>& prefixes, PageShown onPageShown = nullptr);
    bool ContinueActivityGame(int puzzleNumber, PageShown onPageShown = nullptr);
    bool RestartActivityGame(int puzzleNumber, const std::function<void(SaveData&, GameCompleteInfo&)>& beforeRestart,
                             GameReady onGameReady = nullptr, PageShown onPageShown = nullptr);
    void StartGameById(std::int32_t puzzleId);
    // The game in progress from its start again (pause pop-up, game-over pop-up).
    void RestartCurrentGame();
    // One more life after the mistakes ran out.
    void ReviveCurrentGame();
    // The tutorial's start record, as the bank handed it over.
    const std::optional<GuidePuzzleSetup>& GuideStartInfo() const { return guideStart_; }

    // --- picking puzzles
    std::optional<std::int32_t> PickIndexInPrefix(std::int32_t prefix) const;
    struct Pick {
        std::int32_t fileNumber = 0;
        std::int32_t prefix = 13101;
    };
    std::vector<std::pair<std::int32_t, IndexRange>> CollectPrefixes(SudokuType type, PuzzleSource source,
                                                                     Difficulty difficulty) const;
    std::vector<std::pair<std::int32_t, IndexRange>> RangesOfPrefixes(const std::vector<std::int32_t>& prefixes) const;
    std::int32_t PickOrdinaryIndex(SudokuType type, PuzzleSource source, Difficulty difficulty, std::int32_t group);
    Pick PickIndexWeighted(const std::vector<std::pair<std::int32_t, IndexRange>>& ranges, std::int32_t group);
    Pick PickDailyIndex();
    struct DecodedId {
        Difficulty difficulty;
        SudokuType type;
        PuzzleSource source;
    };
    static DecodedId DecodePuzzleId(std::int32_t id);
    static std::int32_t IdToQuarter(std::int32_t id) { return id % 4 + 1; }

    // --- ending games
    void EndGame(GameResult result, const GameCompleteInfo& record);
    void CloseCurrentGame();
    // A won board: closes the record, reports the win and closes the game.
    void FinishWonGame();
    // The first half of it, for a caller that tells others of the win before the game closes.
    void RecordWonGame();
    // A lost board given up (game-over pop-up closed): closes the record and reports the loss.
    void FinishLostGame();
    // The unfinished ordinary game that a new one replaces is reported as given up (or as
    // lost when its lives had run out). False when there is none.
    bool ReportReplacedOrdinaryGame();

    // --- plumbing
    void SetCurrentGame(GamePtr game);
    void ShowInPlayPage(SudokuGame& game, PageShown onShown);
    std::optional<std::string> CurrentSaveText() const;
    std::optional<std::string> CurrentRecordText() const;
    void AdoptAndShow(GamePtr game);

private:
    friend class SingletonHolder<GameManager>;
    GameManager();

    // A model of the setup's type set up with its puzzle; none when the pool has none.
    GamePtr NewFromSetup(const PuzzleGameSetup& setup) const;
    void SelectOrdinary();
    void SelectDaily(int year, int month, int day);
    void SelectActivity(int puzzle);
    void StoreBoth();
    // Loads the daily puzzle of the day into a new current game, dated; then runs with it once
    // the bank has read it.
    void LoadDailyGame(int year, int month, int day, std::function<void(SudokuGame&)> then);
    // The selected slot's saved game (a restarted copy when reset, after beforeReset has seen
    // the save) made current and shown; none when there is no save (logged with missing) or
    // it cannot be read.
    SudokuGame* ShowSavedGame(bool reset, std::string_view missing, PageShown onShown,
                              const std::function<void(SaveData&, GameCompleteInfo&)>& beforeReset = nullptr);
    FreshmanPicker& Freshman();

    const MgrPuzzleStore* store_ = nullptr;
    std::mt19937_64 random;
    std::unique_ptr<FreshmanPicker> freshman_;
    std::optional<GuidePuzzleSetup> guideStart_;
};

}  // namespace sudoku
