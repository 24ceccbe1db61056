#pragma once
// Every ad impression's revenue: the impression goes to the analytics server ("RVN"), a
// standard "ad_impression" event goes to the analytics SDK, and the revenue is added to fifteen
// running totals kept in the key/value store; a total that reaches its threshold (0.01 to 0.20
// US dollars) sends "Total_Ads_Rvn_<suffix>" with the total and starts again from zero.
#include <array>
#include <functional>
#include <optional>

#include "platform/sdk/AdMediationSdk.h"
#include "play/common/SingletonHolder.h"

namespace sudoku {

class MgrAdRevenue : public SingletonHolder<MgrAdRevenue> {
public:
    static constexpr const char* TypeName = "MgrAdRevenue";
    struct Row {
        const char* key;
        float threshold;
        const char* suffix;
    };
    static constexpr std::array<Row, 15> Rows{{
        {"Key_Total_Ads_Rvn_001", 0.01f, "001"}, {"Key_Total_Ads_Rvn_002", 0.02f, "002"},
        {"Key_Total_Ads_Rvn_003", 0.03f, "003"}, {"Key_Total_Ads_Rvn_004", 0.04f, "004"},
        {"Key_Total_Ads_Rvn_005", 0.05f, "005"}, {"Key_Total_Ads_Rvn_006", 0.06f, "006"},
        {"Key_Total_Ads_Rvn_007", 0.07f, "007"}, {"Total_Ads_Rvn_008", 0.08f, "008"},
        {"Key_Total_Ads_Rvn_009", 0.09f, "009"}, {"Key_Total_Ads_Rvn_010", 0.10f, "010"},
        {"Key_Total_Ads_Rvn_012", 0.12f, "012"}, {"Total_Ads_Rvn_014", 0.14f, "014"},
        {"Key_Total_Ads_Rvn_016", 0.16f, "016"}, {"Key_Total_Ads_Rvn_018", 0.18f, "018"},
        {"Key_Total_Ads_Rvn_020", 0.20f, "020"},
    }};

    void Init(std::function<void()> callback) override;
    // The impression's revenue when it is a real amount: none when the network told none, or
    // told something no amount can be (not a number, infinite, beyond what the totals hold),
    // which is logged.
    static std::optional<double> UsableRevenue(const platform::AdInfo& info);
    void OnImpression(const platform::AdInfo* data);
    void AccumulateRevenue(double revenue);

    // Whether the analytics SDK is ready (the SDK start-up's answer); tests may set it.
    static inline std::function<bool()> analyticsReady;

private:
    friend class SingletonHolder<MgrAdRevenue>;
    MgrAdRevenue() = default;
};

}  // namespace sudoku
