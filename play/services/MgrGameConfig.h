#pragma once
// The small configuration that spaces interstitial ads: built-in values, then the packaged file
// on the first run of a build or the stored copy on later runs, then the configuration server's
// "/adsinterval" answer merged in, asked at start and again at most once an hour (checked every
// five minutes). A failed request clears the running flag, so the next check asks again.
#include <optional>
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/json/Record.h"

namespace sudoku {

namespace GameConfigModule {

struct InfoGameConfig {
    int version = 14;
    int cVersion = 1;
    int interstitialAD_interval = 10;
    int hotIAD_interval = 15;
    int IAD_waitTime = 0;
    RUNTIME_RECORD(InfoGameConfig, version, cVersion, interstitialAD_interval, hotIAD_interval, IAD_waitTime)
};

struct GameConfigDefine {
    static constexpr double LEAST_INTERVAL_MINUTES = 60.0;
    static constexpr double TRY_REQUEST_INTERVAL_MINUTES = 5.0;
    static constexpr const char* IsFirstLoginKey = "GAME_CONFIG_IS_FIRST_LOGIN";
    static constexpr const char* packageRelativePath = "/Configs/GameConfig/gameConfig.json";
    static constexpr const char* ConfigSaveKey = "GAME_CONFIG_SAVE_KEY";
    static std::string GAME_CONFIG_LINK();
    static InfoGameConfig CreateDefault() { return {}; }
};

}  // namespace GameConfigModule

class MgrGameConfig : public SingletonHolder<MgrGameConfig> {
public:
    static constexpr const char* TypeName = "MgrGameConfig";
    using InfoGameConfig = GameConfigModule::InfoGameConfig;

    void Init(std::function<void()> callback) override;
    void FixedTick(double step) override;

    int InterstitialInterval() const { return info.interstitialAD_interval; }
    double HotInterstitialInterval() const { return info.hotIAD_interval; }
    int InterstitialWaitTime() const { return info.IAD_waitTime; }
    const std::optional<InfoGameConfig>& InfoFromServer() const { return infoFromServer; }
    const InfoGameConfig& Info() const { return info; }
    bool IsFirstLogin() const { return isFirstLogin; }
    bool Requesting() const { return requesting; }
    std::string ConfigJson() const;
    std::string ServerConfigJson() const;

    static void MergeServerConfig(InfoGameConfig& into, const InfoGameConfig& server);
    void OnServerConfig(const std::string& text);

private:
    friend class SingletonHolder<MgrGameConfig>;
    MgrGameConfig() = default;
    bool CheckFirstLogin();
    // False when the text is not a configuration.
    bool ApplyConfigText(const std::string& text, bool store);
    void SaveConfig();
    void RequestIfIdle();
    void RequestServerConfig();
    void CheckInterval();
    static double EngineTime();

    InfoGameConfig info = GameConfigModule::GameConfigDefine::CreateDefault();
    std::optional<InfoGameConfig> infoFromServer;
    double timeTime = 0.0;
    double countTime = 0.0;
    bool requesting = false;
    bool isFirstLogin = false;
};

}  // namespace sudoku
