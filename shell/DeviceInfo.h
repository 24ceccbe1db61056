#pragma once
// The description of the device and the installation that every request to the game's servers
// carries. Built once per run in three variants (full; private: no personal fields; before the
// privacy agreement: private but with the user GUID) and handed out as a fresh copy of the one
// the player's privacy choices allow.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/json/JsonValue.h"

namespace sudoku {

class DeviceInfo {
public:
    // Where the figures come from. The platform bridge and the privacy service install their
    // own; the defaults are desktop answers and the player's privacy answers, where a deletion
    // request still waiting for the server already keeps personal data out.
    struct Sources {
        std::function<std::string()> systemLanguage;  // the system language's name, "Finnish"
        std::function<std::string()> mcc;
        std::function<int()> notifStatus;
        std::function<double()> dpi;
        std::function<std::pair<int, int>()> screenPixels;
        std::function<bool()> isAgreed;
        std::function<bool()> allowPersonalData;
    };
    static Sources& sources();
    static void ResetSources();

    // A copy of the variant the privacy state allows; callers may add members to it.
    static runtime::json::JsonValue GetDeviceInfo();
    // Updates "tenabled" and "advertisingid" of the full variant, when built.
    static void RefreshAdvertisingFields();
    // Drops the built variants (a new run, or tests that change the figures).
    static void Reset();

    // The code sent as "lang" for a system language name; unknown names as the engine spells them.
    static std::string LanguageCode(std::string_view systemLanguage);
    // The system language name for an ISO 639-1 code ("fi" -> "Finnish"); "Unknown" when none.
    static std::string LanguageNameOfIso(std::string_view iso);

private:
    static void Build();
    static inline std::optional<runtime::json::JsonValue> full_, private_, beforeAgreement_;
};

}  // namespace sudoku
