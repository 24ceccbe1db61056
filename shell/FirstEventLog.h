#pragma once
// The installation's user GUID and the once-only funnel events (first open, privacy shown,
// privacy agreed, first game dealt), each sent until the server confirms it.
#include <string>

namespace sudoku {

class FirstEventLog {
public:
    static constexpr const char* UserGuidKey = "KEY_USER_GUID";

    static std::string GetUserGuid();
    // Loads the stored GUID, or makes and stores a new one.
    static void EnsureUserGuid();
    static void LogFirstEvent(const std::string& eventName, const std::string& successKey);
    // At every background transition: first open, then the events tried in this run.
    static void RetryFirstEvents();
    // A new random GUID: 36 characters, lower-case, hyphenated.
    static std::string NewGuid();
    // Forgets the cache and the tried flags (a new run).
    static void Reset();

private:
    static inline std::string userGuid;
    static inline bool Tried_Log_POP_PRIVACY = false;
    static inline bool Tried_Log_AGREE_POLICY = false;
    static inline bool Tried_Log_FIRST_DEAL_CARD = false;
};

}  // namespace sudoku
