/*
 * Turns the promotion configuration text into the list of apps that the chooser draws from, with
 * the creatives of each app grouped by placement.
 */
#include "ads/ConfPromotion.h"

#include <algorithm>

#include "net/ServerHosts.h"
#include "runtime/log/Log.h"

namespace sudoku {

bool ConfPromotion::LoadPromotionConf(const std::string& text) {
    if (text.empty()) return false;
    const auto parsed = runtime::json::fromText<ConfPromotionAppsData>(text);
    if (!parsed) {
        runtime::logError("PromotionConf Init: the text is not a promotion configuration\n{}", runtime::log::outside(text));
        return false;
    }
    // Reached only after a successful parse, so an unreadable text leaves the earlier
    // configuration in force.
    Conf = *parsed;
    version = Conf.version;
    cVersion = Conf.cVersion;
    apps.clear();
    for (const ConfPromotionAppData& a : Conf.apps) {
        PromotionApp app{a.packageName, a.rate, a.url, {}};
        for (const ConfPromotionAssetData& c : a.Asset) {
            PromotionAsset asset = PromotionAsset::FromConfig(c.type, c.placement, c.url);
            if (!ServerHosts::IsWebAddress(asset.serverUrl)) {
                runtime::logError("PromotionConf: the creative \"{}\" of {} is not an http or https address; left out",
                                  runtime::log::outside(c.url), runtime::log::outside(a.packageName));
                continue;
            }
            if (asset.loadedUrl.empty()) continue;  // a name that leaves its folder, logged
            // The move happens inside push_back, after the placement has been read for the key.
            app.assets[static_cast<PromotionAssetType>(asset.placement)].push_back(std::move(asset));
        }
        apps.push_back(std::move(app));
    }
    // A stable sort keeps apps of equal rate in the order of the text: rates 5, 1, 5 become 1,
    // then the first 5, then the second.
    std::stable_sort(apps.begin(), apps.end(), [](const PromotionApp& x, const PromotionApp& y) { return x.rate < y.rate; });
    return true;
}

void ConfPromotion::Reset() {
    Conf = {};
    apps.clear();
    version = cVersion = 0;
}

}  // namespace sudoku
