/*
 * Receives ad impressions from the mediation SDK and reports what they earned. OnImpression sends
 * the impression's text, filters the amount through UsableRevenue, logs the standard event and
 * hands positive amounts to AccumulateRevenue. Init hooks the SDK's handler, so it has to run
 * before impressions arrive here. The running totals live in the key/value store and not in the
 * object.
 */
#include "ads/MgrAdRevenue.h"

#include <cmath>
#include <limits>
#include <string>

#include "analytics/AnalyticsLogger.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "runtime/app/Settings.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/SdkBootstrap.h"

namespace sudoku {

namespace {
bool Ready() { return MgrAdRevenue::analyticsReady ? MgrAdRevenue::analyticsReady() : SdkBootstrap::AnalyticsReady; }
}  // namespace

void MgrAdRevenue::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    // The earlier handler is copied and called first, so listeners chain instead of replacing one
    // another. A second Init would add a second link and count an impression twice.
    auto previous = platform::AdMediationSdk::onImpression;
    platform::AdMediationSdk::onImpression = [previous](const platform::AdInfo& info) {
        if (previous) previous(info);
        if (Exists()) Instance().OnImpression(&info);
    };
    inited = true;
}

std::optional<double> MgrAdRevenue::UsableRevenue(const platform::AdInfo& info) {
    if (!info.revenue) return std::nullopt;
    const double revenue = *info.revenue;
    // Totals are stored as float, so an amount beyond float's range is refused along with NaN and
    // infinity. Zero and negative amounts pass.
    if (!std::isfinite(revenue) || std::fabs(revenue) > std::numeric_limits<float>::max()) {
        runtime::logError("ad impression from {} ({}): revenue {} is no amount, left out", info.adNetwork, info.adUnit,
                          revenue);
        return std::nullopt;
    }
    return revenue;
}

void MgrAdRevenue::OnImpression(const platform::AdInfo* data) {
    if (!data) return;
    const std::string text = data->ToText();
    // Sent before the amount is checked, so an impression without usable revenue is still reported
    // here.
    if (!text.empty()) DotSender::Send("RVN", {EventParam("Representation", text)});
    const std::optional<double> usable = UsableRevenue(*data);
    if (!usable) return;
    const double revenue = *usable;
    if (Ready()) {
        try {
            platform::AnalyticsSdk::LogEvent(
                "ad_impression",
                {{"ad_platform", runtime::Settings::active().text("ads.platformName", "Mediation")},
                 {"ad_source", data->adNetwork},
                 {"ad_unit_name", data->instanceName},
                 {"ad_format", data->adUnit},
                 {"currency", std::string("USD")},
                 {"value", revenue}});
        } catch (const std::exception& e) {
            runtime::logError("ad_impression not sent: {}", e.what());
        }
    }
    if (revenue > 0) AccumulateRevenue(revenue);
}

void MgrAdRevenue::AccumulateRevenue(double revenue) {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return;
    const bool ready = Ready();
    // Each row counts on its own. With 0.007 stored and 0.005 coming in, the total is 0.012: the
    // 0.01 row sends 0.012 and returns to 0, while the 0.02 row stores 0.012. The excess over a
    // threshold is not carried over.
    for (const Row& row : Rows) {
        try {
            const double total = static_cast<double>(store->getFloat(row.key, 0.0f)) + revenue;
            // Until analytics is ready, a total past its threshold is kept and goes on growing; it
            // is sent with a later positive impression.
            if (total >= static_cast<double>(row.threshold) && ready) {
                platform::AnalyticsSdk::LogEvent(std::string("Total_Ads_Rvn_") + row.suffix,
                                                 {{"currency", std::string("USD")},
                                                  {"value", static_cast<double>(static_cast<float>(total))}});
                store->setFloat(row.key, 0.0f);
            } else {
                store->setFloat(row.key, static_cast<float>(total));
            }
        } catch (const std::exception&) {
            runtime::logError("Error in send data to taichi");
        }
    }
    store->save();
}

}  // namespace sudoku
