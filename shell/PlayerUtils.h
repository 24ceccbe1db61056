#pragma once
// The phone-platform services the engine does not offer, each one call of the platform plugin
// with a fixed answer when the plugin is missing: region checks, Android level, install time,
// toasts, vibration, sharing, the notification permission and status, finishing the app.
#include <array>
#include <cstdint>
#include <string>

#include "runtime/time/Clock.h"

namespace sudoku {

class PlayerUtils {
public:
    static bool isEU();
    static bool isUS();
    static std::string GetMcc();
    static int GetSDKLevel();
    static bool GetDeviceSupportVibrator() { return GetSDKLevel() > 25; }
    static bool GetDeviceSupportShare() { return GetSDKLevel() > 21; }
    static bool GetSuperiorToIphone7(const std::string& model);
    static bool GetGooglePlayExist();
    // Install date (cached); today at midnight when the platform does not know it.
    static runtime::DateTime GetAppInstalledTime();
    // Milliseconds since 1970; without a platform answer -1, or the start of today (UTC) when
    // handle_exception is set.
    static std::int64_t GetAppFirstInstallUTCTime(bool handle_exception);
    static void DoToast(const std::string& msg, int length);
    static void DoVibrator();
    static void ExitByAndroid();
    static bool Share(const std::string& msg);
    static void checkRequestNotif();
    static int getNotifStatus();
    static bool IsAndroid13OrNewer();
    static void OpenNotificationSettingsForApp();
    static void Reset() { installedCached_ = false; }

private:
    static bool InRegion(const char* const* mccs, std::size_t mccCount, const char* const* codes, std::size_t codeCount);
    static inline bool installedCached_ = false;
    static inline runtime::DateTime app_installed_date{};
};

// The store's product ids.
struct StoreProductIds {
    static constexpr const char* product_id_subscription_Week = "vip_subscription_weekly";
    static constexpr const char* product_id_subscription_Month = "vip_subscription_monthly";
    static constexpr const char* product_id_subscription_Year = "vip_subscription_yearly";
    static constexpr const char* product_id_500_Coin = "500_coin";
    static constexpr const char* product_id_1200_Coin = "1200_coin";
    static constexpr const char* product_id_2800_Coin = "2800_coin";
    static constexpr const char* product_id_5600_Coin = "5600_coin";
    static constexpr const char* product_id_8500_Coin = "8500_coin";
    static constexpr const char* subscription_id_list[] = {product_id_subscription_Week, product_id_subscription_Month,
                                                           product_id_subscription_Year};
    static constexpr const char* consumable_id_list[] = {product_id_500_Coin, product_id_1200_Coin, product_id_2800_Coin,
                                                         product_id_5600_Coin, product_id_8500_Coin};
    // The store sells nothing that is bought once and kept.
    static constexpr std::array<const char*, 0> nonConsumable_id_list{};
};

}  // namespace sudoku
