#pragma once
// The saved game: the current game's record and its analysis record as JSON text in the
// key/value store, under keys of the game's source (ordinary, each daily date, each activity
// slot and puzzle), written after every change. A record that cannot be read is set aside
// under a backup key and treated as no saved game.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/puzzle/GameCompleteInfo.h"
#include "engine/puzzle/PuzzleTypes.h"
#include "play/common/SingletonHolder.h"
#include "storage/SaveData.h"

namespace sudoku {

class SudokuGame;

class MgrSaveGame : public SingletonHolder<MgrSaveGame> {
public:
    static constexpr const char* TypeName = "MgrSaveGame";
    static constexpr const char* SAVEDATA_KEY = "SAVEDATA_KEY";
    static constexpr const char* SAVE_ANALYSE_KEY = "SAVE_ANALYSE_KEY";
    static constexpr const char* DEFAULT_DATA = "NODATA";
    static constexpr const char* GAMESTATE_KEY = "GAMESTATE_KEY";
    // Appended to a key whose record could not be read, to keep the text for inspection.
    static constexpr const char* BACKUP_SUFFIX = "_UNREADABLE";

    void Init(std::function<void()> callback) override;

    void UseNormalKeys();
    void UseDailyKeys(int year, int month, int day);
    void UseActivityKeys(int slot, int puzzle);
    static std::pair<std::string, std::string> GetNormalKeys() { return {SAVEDATA_KEY, SAVE_ANALYSE_KEY}; }
    static std::pair<std::string, std::string> BuildDailyKeys(int year, int month, int day);
    // A separator between slot and puzzle keeps slot 1 puzzle 23 apart from slot 12 puzzle 3.
    static std::pair<std::string, std::string> BuildActivityKeys(int slot, int puzzle);
    const std::string& CurSaveKey() const { return curSaveKey_; }
    const std::string& CurAnalyseKey() const { return curAnalyseKey_; }

    void SaveGame();
    void SaveAnalyse();

    struct Loaded {
        SaveData save;
        GameCompleteInfo info;
    };
    // The saved game under the current keys; none when there is none or it cannot be read.
    std::optional<Loaded> LoadCurrent();
    std::optional<Loaded> LoadDaily(int year, int month, int day);
    std::optional<Loaded> LoadNormal();

    // A pooled model of the record's board type, rebuilt from the records; none (the record
    // set aside) when the record does not fit a board.
    std::shared_ptr<SudokuGame> CreateGame(SaveData save, GameCompleteInfo info);
    // The same puzzle from its start.
    std::shared_ptr<SudokuGame> CreateResetGame(SaveData save, GameCompleteInfo info);

    // Passes the completion state to the store of the game's source.
    void RecordGameState(const SudokuGame& game, SaveState state);
    // The ordinary game's stored state, "0" when absent.
    static int OrdinaryGameState();

private:
    friend class SingletonHolder<MgrSaveGame>;
    MgrSaveGame() = default;

    std::optional<Loaded> LoadKeys(const std::string& saveKey, const std::string& analyseKey, bool logMissing);
    void SetAside(const std::string& key, const std::string& text);

    std::string curSaveKey_ = SAVEDATA_KEY;
    std::string curAnalyseKey_ = SAVE_ANALYSE_KEY;
};

}  // namespace sudoku
