#pragma once
// Starts the ad and attribution SDKs after the player's consent answer: the conversion-data
// attribution SDK, the header-bidding SDK, then the ad mediation with the consent and audience
// flags; once the mediation reports it has started, the ad formats start and ad revenue is
// forwarded to both attribution SDKs. Also the ad networks' short codes, the ad trace log, the
// conversion data store and the attribution record store.
//
// Keys and ids are settings ("ads.mediationAppKey", "ads.biddingAppId", "attribution.devKey",
// "attribution.appToken") and never logged.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "analytics/MgrRegister.h"
#include "platform/sdk/AdMediationSdk.h"
#include "play/common/SingletonHolder.h"

namespace sudoku {

std::string ToNetworkCode(const std::string& name);

struct AdLog {
    static constexpr const char* LOG_TAG = "MMTTT:";
    static void Log(const std::string& text, bool buildFlag = false, bool printFlag = false);
};

// The conversion-data attribution SDK's listener: new conversion data is kept and registered.
class MgrAppFly {
public:
    static constexpr const char* Key_cvtdt = "Key_cvtdt";
    static MgrAppFly& Instance();
    static void Reset();
    void InitSDK(const std::string& devKey);
    void OnConversionDataSuccess(const std::string& data);
    void OnConversionDataFail(const std::string& error);
    static std::string GetConversionData();
    static void SaveConversionData(const std::string& data);

    std::string memory_conversionData = "DefData";
    std::string memory_error = "DefError";
    bool started = false;
};

void SaveAttribution(const AttributionRecord& record);

class MgrAdSdk : public SingletonHolder<MgrAdSdk> {
public:
    static constexpr const char* TypeName = "MgrAdSdk";

    void Init(std::function<void()> callback) override;
    // The chain after the consent answer; runs once per process.
    void StartSdks(bool consent);
    static void SetConsent(bool consent);
    static void SetAudienceFlags();
    void OnMediationStarted();
    void OnImpressionRevenue(const platform::AdInfo& info);

    bool max_inited = false;
    bool sdksStarted = false;
    std::map<std::string, std::string> additionalParams;

private:
    friend class SingletonHolder<MgrAdSdk>;
    MgrAdSdk() = default;
};

}  // namespace sudoku
