// Every other stored record and packaged notification table, read by the code that reads it at start: the first byte picks
// the record, the rest is its stored text.
#include <cstdint>
#include <string>

#include "analytics/MgrAnalyticsCounters.h"
#include "daily/MgrActiSave.h"
#include "daily/MgrDaily.h"
#include "daily/MgrDailyProgress.h"
#include "engine/puzzle/GameCompleteInfo.h"
#include "play/services/MgrGameConfig.h"
#include "runtime/json/Record.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/LocalNotifier.h"
#include "shell/LoginTracker.h"
#include "store/IAPBridge.h"
#include "store/MgrIAP.h"
#include "store/MgrTurnPlate.h"
#include "tests/fuzz/support/FuzzInput.h"
#include "ui/animation/RewardToolOffer.h"

namespace {
// Reads the text as a T and writes an accepted record back to text, so both directions of the
// conversion run. Text that is refused ends after the read.
template <typename T>
void Read(const std::string& text) {
    auto record = runtime::json::fromText<T>(text);
    if (record) (void)runtime::json::toText(*record);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no record to pick, and size - 1 below would wrap round.
    if (size == 0) return 0;
    const std::string text(fuzz::AsText(data + 1, size - 1));
    // Cases 3 and 11 use this pointer unchecked, so they depend on the host that
    // LLVMFuzzerInitialize boots beforehand.
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    // The modulus must equal the number of cases: a first byte of 27 gives 27 % 13 = 1, the
    // counters. A new case needs a larger modulus or it is never reached.
    switch (data[0] % 13) {
        case 0: (void)sudoku::LoginTracker::Instance().ParseRecord(text); break;
        case 1: (void)sudoku::MgrAnalyticsCounters::Instance().ParseCounters(text); break;
        case 2: (void)sudoku::DailyMonthData::FromText(text); break;
        case 3:
            // LoadMonth takes no text, so the input is stored first, under the key made from the
            // same year and month that are then loaded.
            store->setString(sudoku::MgrDaily::GetMonthKey(2026, 6), text);
            (void)sudoku::MgrDaily::Instance().LoadMonth(2026, 6);
            break;
        case 4: Read<sudoku::MgrGameConfig::InfoGameConfig>(text); break;
        case 5: Read<sudoku::GameCompleteInfo>(text); break;
        case 6: Read<sudoku::TurnPlateData>(text); break;
        case 7: Read<sudoku::ModelDailyProgressData>(text); break;
        case 8: Read<sudoku::ModelRewardPlayData>(text); break;
        case 9: Read<sudoku::ID_SaveIDPair>(text); break;
        case 10: Read<sudoku::ActiSpriteSaveJson>(text); break;
        case 11:
            // The granted tokens are read back when the next purchase completes.
            store->setString(sudoku::MgrIAP::GrantedKey, text);
            // The message itself is fixed; the input is the stored text under GrantedKey, which
            // therefore has to be written before this call.
            sudoku::IAPMessage().OnPluginMessage("ProductBuyComplete", R"({"productId":"coin_1","purchaseToken":"t9"})");
            break;
        case 12: (void)sudoku::LocalNotifier::Instance().Load(text); break;
    }
    return 0;
}
