// Server answers as the managers that asked receive them: the first byte picks the request
// ("/sync/x", "/register", "/appconfig", "/adsinterval", "/newconf"), the rest is the body.
#include <cstdint>
#include <string>

#include "analytics/MgrRegister.h"
#include "net/MgrNetworkTime.h"
#include "net/MgrRemoteConf.h"
#include "play/services/MgrGameConfig.h"
#include "shell/AppConfigFetcher.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 would wrap round to a huge length.
    if (size == 0) return 0;
    const std::string body(fuzz::AsText(data + 1, size - 1));
    // The remainder is always 0 to 4, so every first byte reaches a reader: 7 % 5 = 2 hands the
    // body to AppConfigFetcher.
    switch (data[0] % 5) {
        case 0: {
            sudoku::MgrNetworkTime& clock = sudoku::MgrNetworkTime::Instance();
            // The clock is read right after the answer whether or not the body was usable, so the
            // time readers also run on the state a bad body leaves behind. The fetcher's timeouts
            // below are read for the same reason.
            clock.OnSyncResult(body);
            (void)clock.NetworkNow();
            (void)clock.NetworkNowText();
            break;
        }
        case 1: sudoku::MgrRegister::Instance().OnRegistered(body); break;
        case 2: {
            sudoku::AppConfigFetcher& fetcher = sudoku::AppConfigFetcher::Instance();
            fetcher.ParseAndSaveData(body);
            (void)fetcher.InterstitialTimeout();
            (void)fetcher.BannerTimeout();
            break;
        }
        case 3: sudoku::MgrGameConfig::Instance().OnServerConfig(body); break;
        case 4: sudoku::MgrRemoteConf::Instance().OnNewConf(body); break;
    }
    return 0;
}
