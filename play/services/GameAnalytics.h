#pragma once
// The game's pages and pop-ups turn player actions into analytics events here: a short event
// name and its parameters, built the same way for every event of a kind and handed to the
// analytics log.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/puzzle/GameCompleteInfo.h"
#include "play/common/SingletonHolder.h"

namespace sudoku {

class SudokuGame;

class GameAnalytics : public SingletonHolder<GameAnalytics> {
public:
    static constexpr const char* TypeName = "GameAnalytics";

    // "id", "source", "type", "diff", "diffGroup" (the recommended group of ordinary 9x9 games,
    // else 0). Without a game nothing is sent.
    static void LogGameEvent(const std::string& name, const SudokuGame* game);
    static void LogEvent(const std::string& name);
    static void LogDateEvent(const std::string& name, int year, int month, int day);
    static void LogMonthEvent(const std::string& name, int year, int month);
    // The parameter's name is "acitID", as the analytics side knows it.
    static void LogActivityEvent(const std::string& name, int activityId);
    static void LogTypeEvent(const std::string& name, int type);
    static void LogRateStars(int stars);
    // "B_Q" with the answer, then the value event "BC_<answer>".
    static void LogGuideAnswer(int answer);
    // The task record as JSON text; without a date or task nothing is sent.
    static void LogDailyTask(const std::optional<MyDateDtime>& date, const std::optional<std::string>& taskJson);

private:
    friend class SingletonHolder<GameAnalytics>;
    GameAnalytics() = default;
};

}  // namespace sudoku
