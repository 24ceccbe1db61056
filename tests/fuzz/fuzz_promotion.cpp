// The cross-promotion configuration (downloaded or cached), read as the promotion manager reads
// it, then a creative of each placement picked as the placements pick them.
#include <cstdint>
#include <string>

#include "ads/ConfPromotion.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sudoku::ConfPromotion::Reset();
    if (!sudoku::ConfPromotion::LoadPromotionConf(std::string(fuzz::AsText(data, size)))) return 0;
    for (const sudoku::PromotionApp& app : sudoku::ConfPromotion::apps)
        for (const auto& entry : app.assets) (void)app.GetAsset(entry.first);
    return 0;
}
