/*
 * Moves a game and its analysis record between the running model and the key/value store. The
 * Use...Keys calls choose the pair of keys that SaveGame, SaveAnalyse and LoadCurrent work on, so
 * the keys must be switched before a game of another source is saved or loaded. Loading gives
 * plain records, which CreateGame or CreateResetGame then turns into a pooled model. The
 * completion state goes a separate way, chosen by the game's source.
 */
#include "play/services/MgrSaveGame.h"

#include "play/tools/MgrToolCount.h"

#include <fmt/format.h>

#include <charconv>

#include "play/model/GameSettingsLink.h"
#include "play/model/SudokuGame.h"
#include "play/services/GameLinks.h"
#include "play/services/GameManager.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/framework/PuzzleGamePool.h"

namespace sudoku {
namespace {

// Looked up afresh on each call and may be null, so callers check it before use.
runtime::KeyValueStore* Store() { return runtime::KeyValueStore::current(); }

}  // namespace

void MgrSaveGame::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // The tool counts live beside the saved game and are read with it.
    MgrToolCount::Instance().Init(nullptr);
    inited = true;
    initing = false;
}

// The date is not padded: 2024, 3, 7 gives "SAVEDATA_KEY2024-3-7" and "SAVE_ANALYSE_KEY2024-3-7".
// Changing the format would leave games stored under the old keys unfound.
std::pair<std::string, std::string> MgrSaveGame::BuildDailyKeys(int year, int month, int day) {
    const std::string date = fmt::format("{}-{}-{}", year, month, day);
    return {SAVEDATA_KEY + date, SAVE_ANALYSE_KEY + date};
}

std::pair<std::string, std::string> MgrSaveGame::BuildActivityKeys(int slot, int puzzle) {
    const std::string tail = fmt::format("{}_{}", slot, puzzle);
    return {SAVEDATA_KEY + tail, SAVE_ANALYSE_KEY + tail};
}

// Both keys are assigned from one pair, so the save and its analysis record cannot end up pointing
// at different games.
void MgrSaveGame::UseNormalKeys() { std::tie(curSaveKey_, curAnalyseKey_) = GetNormalKeys(); }
void MgrSaveGame::UseDailyKeys(int year, int month, int day) {
    std::tie(curSaveKey_, curAnalyseKey_) = BuildDailyKeys(year, month, day);
}
void MgrSaveGame::UseActivityKeys(int slot, int puzzle) {
    std::tie(curSaveKey_, curAnalyseKey_) = BuildActivityKeys(slot, puzzle);
}

void MgrSaveGame::SaveGame() {
    const auto text = GameManager::Instance().CurrentSaveText();
    if (!text) {
        // The record already in the store stays as it was.
        runtime::logError("SaveGame saveDataStr is null");
        return;
    }
    if (auto* store = Store()) store->setString(curSaveKey_, *text);
    else runtime::logError("saved game not stored: no key/value store");
}

void MgrSaveGame::SaveAnalyse() {
    const auto text = GameManager::Instance().CurrentRecordText();
    if (!text) return;
    if (auto* store = Store()) store->setString(curAnalyseKey_, *text);
}

// The copy is written before the original is deleted, so the text is not lost between the two
// steps. There is one backup for each key, and a later one replaces it.
void MgrSaveGame::SetAside(const std::string& key, const std::string& text) {
    runtime::KeyValueStore* store = Store();
    if (!store) return;
    store->setString(key + BACKUP_SUFFIX, text);
    store->deleteKey(key);
}

std::optional<MgrSaveGame::Loaded> MgrSaveGame::LoadKeys(const std::string& saveKey, const std::string& analyseKey,
                                                         bool logMissing) {
    runtime::KeyValueStore* store = Store();
    // A missing store reads as the default text and so leaves at the check below; that is why the
    // later store calls need no null check.
    const std::string saveText = store ? store->getString(saveKey, DEFAULT_DATA) : std::string(DEFAULT_DATA);
    if (saveText == DEFAULT_DATA) {
        if (logMissing) runtime::logInfo("no save data");
        return std::nullopt;
    }
    auto save = SaveData::FromJsonText(saveText);
    if (!save) {
        runtime::logError("saved game under {} cannot be read; kept under {}{} and treated as none", saveKey, saveKey,
                          BACKUP_SUFFIX);
        // Only the save is moved away; the analysis record under its own key is left alone.
        SetAside(saveKey, saveText);
        return std::nullopt;
    }
    Loaded loaded{std::move(*save), {}};
    const std::string infoText = store->getString(analyseKey, DEFAULT_DATA);
    std::optional<GameCompleteInfo> info;
    if (infoText != DEFAULT_DATA) info = GameCompleteInfo::FromJsonText(infoText);
    if (info) {
        loaded.info = std::move(*info);
    } else {
        // The game itself is intact: it goes on with a fresh record of its puzzle.
        if (infoText != DEFAULT_DATA) {
            runtime::logError("game record under {} cannot be read; kept aside, a new one is made", analyseKey);
            SetAside(analyseKey, infoText);
        }
        // The puzzle's identity comes from the save, so the fresh record belongs to the same
        // puzzle, type, source and difficulty.
        loaded.info = GameCompleteInfo::Create(loaded.save.id, static_cast<SudokuType>(loaded.save.typeID),
                                               static_cast<PuzzleSource>(loaded.save.sourceID),
                                               static_cast<Difficulty>(loaded.save.diffID), GameSettingsLink::ForRecord());
    }
    return loaded;
}

std::optional<MgrSaveGame::Loaded> MgrSaveGame::LoadCurrent() { return LoadKeys(curSaveKey_, curAnalyseKey_, true); }

// Reads that date's game without changing the current keys, and a missing one is not logged.
std::optional<MgrSaveGame::Loaded> MgrSaveGame::LoadDaily(int year, int month, int day) {
    const auto [saveKey, analyseKey] = BuildDailyKeys(year, month, day);
    return LoadKeys(saveKey, analyseKey, false);
}

std::optional<MgrSaveGame::Loaded> MgrSaveGame::LoadNormal() {
    return LoadKeys(SAVEDATA_KEY, SAVE_ANALYSE_KEY, false);
}

std::shared_ptr<SudokuGame> MgrSaveGame::CreateGame(SaveData save, GameCompleteInfo info) {
    // The board type is taken from the length of the stored answer and not from typeID, so the
    // model fits the data it is about to load.
    const SudokuType type = TypeOfAnswerLength(save.preAns.size());
    std::shared_ptr<SudokuGame> game = PuzzleGamePool::TakeGame(type);
    if (!game) return nullptr;
    if (!game->LoadFromSave(save, info)) {
        // The model was already taken from the pool and has to go back when the records do not fit
        // it.
        PuzzleGamePool::ReturnGame(game);
        if (auto* store = Store()) {
            // What is set aside is the text under the current save key, so the current keys must
            // be those of the game being built. The key check avoids making a backup of nothing.
            if (store->hasKey(curSaveKey_)) SetAside(curSaveKey_, store->getString(curSaveKey_));
        }
        return nullptr;
    }
    return game;
}

std::shared_ptr<SudokuGame> MgrSaveGame::CreateResetGame(SaveData save, GameCompleteInfo info) {
    // The records are wiped before the model is built, so it loads a state without the earlier
    // progress.
    save.ResetRecord();
    info.ResetCounters(GameSettingsLink::ForRecord());
    auto game = CreateGame(std::move(save), std::move(info));
    // The lives follow the source again, as for any restart.
    if (game) game->RestartGame();
    return game;
}

void MgrSaveGame::RecordGameState(const SudokuGame& game, SaveState state) {
    const int number = static_cast<int>(state);
    switch (game.SourceID()) {
        // Tutorial, beginner and ordinary games share one stored state, so the latest of them
        // overwrites the others.
        case PuzzleSource::Guide:
        case PuzzleSource::Freshman:
        case PuzzleSource::Ordinary:
            if (auto* store = Store()) store->setString(GAMESTATE_KEY, std::to_string(number));
            break;
        case PuzzleSource::Daily:
            // The link may be unset, in which case the state is dropped without a log line.
            if (GameLinks::RecordDailyState)
                GameLinks::RecordDailyState(game.CurSaveData.year, game.CurSaveData.month, game.CurSaveData.day, state);
            break;
        case PuzzleSource::Activity:
            // Activity states are passed on for activity 1 alone; another number is logged and
            // ignored.
            if (game.CurSaveData.actiID != 1) {
                runtime::logInfo("error actiID {}", game.CurSaveData.actiID);
                break;
            }
            if (GameLinks::RecordActivityState) GameLinks::RecordActivityState(game.CurSaveData.puzzleID, state);
            break;
    }
}

int MgrSaveGame::OrdinaryGameState() {
    const auto* store = Store();
    const std::string text = store ? store->getString(GAMESTATE_KEY, "0") : std::string("0");
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "2" gives 2, while "2x" stops early and an empty text
    // fails, and both give 0. The number is not checked against the known states, so "-1" comes
    // back as -1.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        runtime::logError("Error illgeal SaveState:{}", runtime::log::outside(text));
        return 0;
    }
    return value;
}

}  // namespace sudoku
