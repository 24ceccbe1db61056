// The purchase stand-in's messages as the game's store receives them (method picked by the
// first byte, the rest is the message text), and the stand-in's own ledger file.
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/sdk/StorePluginSdk.h"
#include "store/IAPBridge.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const methods[] = {"InitSuccess",      "InitFailed",         "QuerySubscriptionResult",
                                          "RecieveProductInfos", "ProductRequestFail", "ProductBuyComplete",
                                          "ProductBuyFailed", "RestoreComplete",    "Unknown"};
    if (size == 0) return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    const std::uint8_t pick = data[0] % 10;
    if (pick == 9) {
        const std::string ledger = fuzz::ScratchFolder() + "/ledger.json";
        std::ofstream(ledger, std::ios::binary | std::ios::trunc) << text;
        sudoku::platform::StorePlugin::Reset();
        sudoku::platform::StorePlugin::SetLedgerFile(ledger);
        (void)sudoku::platform::StorePlugin::Ledger();
        return 0;
    }
    sudoku::IAPMessage receiver;
    receiver.OnPluginMessage(methods[pick], text);
    return 0;
}
