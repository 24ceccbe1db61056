#pragma once
// Names of the game's analytics events.
#include <string>
#include <string_view>

namespace sudoku::AnalyticsEventNames {

// Once-only funnel events and the keys that record the server's confirmation.
inline constexpr const char* First_Open_APP = "FOA";
inline constexpr const char* First_Show_Policy = "FSP";
inline constexpr const char* First_Agree_Policy = "FAP";
inline constexpr const char* First_Deal_Card = "FDC";
inline constexpr const char* Key_First_Open = "KEY_LOG_SUCCESS_FIRST_OPEN";
inline constexpr const char* Key_Pop_Privacy = "KEY_LOG_SUCCESS_POP_PRIVACY";
inline constexpr const char* Key_Agree_Policy = "KEY_LOG_SUCCESS_AGREE_POLICY";
inline constexpr const char* Key_First_Deal_Card = "KEY_LOG_FIRST_DEAL_CARD";

inline std::string JoinEventName(std::string_view a, std::string_view b) {
    return std::string(a) + "|" + std::string(b);
}

}  // namespace sudoku::AnalyticsEventNames
