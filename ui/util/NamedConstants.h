#pragma once
// Constants that several areas of the game use, kept under one name and one value each:
// server paths (the hosts are settings), clip names, configuration table names, defaults.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "runtime/log/Log.h"

namespace sudoku {

// Paths below the servers' hosts; "_1" and "_2" are the same path on the primary and the
// secondary host.
struct ServerLinks {
    static constexpr const char* LoginLink_1 = "/register";
    static constexpr const char* LoginLink_2 = "/register";
    static constexpr const char* LogEventLink_1 = "/func";
    static constexpr const char* LogEventLink_2 = "/func";
    static constexpr const char* CrashLink_1 = "/crash/report";
    static constexpr const char* CrashLink_2 = "/crash/report";
    static constexpr const char* FeedbackLink_1 = "/feedback";
    static constexpr const char* FeedbackLink_2 = "/feedback";
    static constexpr const char* PrivacyCleanLink_1 = "/dataclean";
    static constexpr const char* PrivacyCleanLink_2 = "/dataclean";
    static constexpr const char* PrivacyLink = "/privacypolicy.html";
    static constexpr const char* TermsOfService = "/terms.html";
    static constexpr const char* ADConfigLink_1 = "/xpp/adca";
    static constexpr const char* ADConfigLink_2 = "/xpp/adca";
    static constexpr const char* UnitTimeLink = "/sync/x";
    static constexpr const char* ConfVersionLink = "/newconf";
    static constexpr const char* AnalyseNGetLink = "/func";
    static constexpr const char* Acti1Link = "/activityconfnew";
    static constexpr const char* Remote_Config_Link = "/appconfig";
    static constexpr const char* ResConfigCheckLink = "/resconfig";
    static constexpr const char* BgDownloadDotLink = "/newconf/complete";

    // "https://" + host + path; a host given with its scheme keeps it.
    static std::string Address(std::string_view host, std::string_view path) {
        if (host.starts_with("https://") || host.starts_with("http://")) return fmt::format("{}{}", host, path);
        return fmt::format("https://{}{}", host, path);
    }
};

struct AnimationClipNames {
    static constexpr const char* CLICK_BUTTON_DOWN_ANIMATION_CLIP_NAME = "btnstuffdown_big";
    static constexpr const char* CLICK_BUTTON_UP_ANIMATION_CLIP_NAME = "btnstuffup_big";
    static constexpr const char* POP_BG_IN_ANIMATION_CLIP_NAME = "PopBg_in";
    static constexpr const char* POP_BG_OUT_ANIMATION_CLIP_NAME = "PopBg_out";
    static constexpr const char* CLICK_BUTTON_DOWN_ANDROID_CLIP_NAME = "btnclickani_down";
    static constexpr const char* CLICK_BUTTON_UP_ANDROID_CLIP_NAME = "btnclickani_up";
};

struct GardenConfigNames {
    static constexpr const char* Clean = "Clean";
    static constexpr const char* GardenBundles = "GardenBundles";
    static constexpr const char* GardenSort = "GardenSort";
    static constexpr const char* Plant = "Plant";
    static constexpr const char* Shelf = "Shelf";
    static constexpr const char* ShelfItems = "ShelfItems";
};

struct PropDefaults {
    static constexpr const char* PROP_SAVE_KEY = "PROP_SAVE_KEY";
    static constexpr int DEFAULT_COIN_COUNT = 0;
    static constexpr int DEFAULT_HINT_COUNT = 0;
    static constexpr int HINT_PRICE = 15;
};

struct GlobalPrefs {
    static constexpr const char* GLOBAL_PREFS_KEY = "GLOBAL_PREFS_KEY";
    static constexpr float TOAST_SHOW_TIME = 0.2f;
    static constexpr float TOAST_LASTING_TIME = 1.0f;
};

struct CoinAnimationNames {
    static constexpr const char* SingleShopCoinAni = "Common_collect_single";
    static constexpr const char* MultiShopCoinAni = "Common_collect_multi";
};

struct GardenUnlock {
    // Games to win before the garden opens.
    static constexpr int WIN_GAME_COUNT_FOR_GARDEN_UNLOCK_CONDITION = 6;
    static constexpr int REWARD_SUN = 1;
};

struct Deceleration {
    static constexpr float DECELERATION_POWER1 = 1.13f;
    static constexpr float DECELERATION_POWER2 = 1.19f;
};

// A console line in green (the console's colour markup).
inline std::string GreenLine(std::string_view message) { return fmt::format("<color=green>{}</color>", message); }
inline void LogGreen(std::string_view message) { runtime::logInfo("{}", GreenLine(message)); }

// Marks fields for the editor; nothing at run time.
struct EditorMark {};

}  // namespace sudoku
