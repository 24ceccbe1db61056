/*
 * Builds the named parameters of analytics events and passes them to AnalyticsLogger in the same
 * call, keeping no state here. Game and daily-task events check their input first and report a
 * missing one to DebugLog instead of sending an incomplete event. The guide answer also goes to
 * the attribution log.
 */
#include "play/services/GameAnalytics.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/AttributionEvents.h"
#include "play/debug/DebugLog.h"
#include "play/model/SudokuGame.h"
#include "play/start/MgrRecommend.h"
#include "runtime/json/Record.h"

namespace sudoku {

void GameAnalytics::LogGameEvent(const std::string& name, const SudokuGame* game) {
    if (!game) {
        DebugLog::ReportError("LogEvent_GameInfo");
        return;
    }
    // For games outside this group the id is not looked up and diffGroup goes out as 0, so the
    // event keeps the same set of parameters.
    const bool grouped = game->BoardType() == SudokuType::Nine && game->SourceID() == PuzzleSource::Ordinary;
    // The enums are sent as their numbers, so renumbering one changes what the events mean.
    AnalyticsLogger::LogEvent(name, {{"id", static_cast<int>(game->Id())},
                                     {"source", static_cast<int>(game->SourceID())},
                                     {"type", static_cast<int>(game->BoardType())},
                                     {"diff", static_cast<int>(game->DiffID())},
                                     {"diffGroup", grouped ? MgrRecommend::GroupOfId(game->Id()) : 0}});
}

void GameAnalytics::LogEvent(const std::string& name) { AnalyticsLogger::LogEvent(name); }

void GameAnalytics::LogDateEvent(const std::string& name, int year, int month, int day) {
    AnalyticsLogger::LogEvent(name, {{"year", year}, {"month", month}, {"day", day}});
}

void GameAnalytics::LogMonthEvent(const std::string& name, int year, int month) {
    AnalyticsLogger::LogEvent(name, {{"year", year}, {"month", month}});
}

void GameAnalytics::LogActivityEvent(const std::string& name, int activityId) {
    AnalyticsLogger::LogEvent(name, {{"acitID", activityId}});
}

void GameAnalytics::LogTypeEvent(const std::string& name, int type) {
    AnalyticsLogger::LogEvent(name, {{"type", type}});
}

void GameAnalytics::LogRateStars(int stars) { AnalyticsLogger::LogEvent("C_R_O", {{"star", stars}}); }

void GameAnalytics::LogGuideAnswer(int answer) {
    AnalyticsLogger::LogEvent("B_Q", {{"type", answer}});
    // An answer of 2 gives the attribution name "BC_2", with a value of 0.0 USD.
    AttributionEvents::LogAttributionEvent("BC_" + std::to_string(answer), false, 0.0, "USD");
}

void GameAnalytics::LogDailyTask(const std::optional<MyDateDtime>& date, const std::optional<std::string>& taskJson) {
    if (!date || !taskJson) {
        DebugLog::ReportError("LogEvent_DailyTask");
        return;
    }
    // The date is turned into JSON text here, while the task already is JSON text and is passed on
    // unchanged.
    AnalyticsLogger::LogEvent("DT_L_C", {{"time", runtime::json::toText(*date)}, {"task", *taskJson}});
}

}  // namespace sudoku
