// The saved game and its play record as stored: parts "save\n--\nrecord", taken up and played on.
#include <cstdint>

#include "tests/fuzz/support/GameFlow.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::InitGameFlow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::SplitParts(fuzz::AsText(data, size), 2);
    fuzz::PlayStoredGame(parts[0], parts.size() > 1 ? parts[1] : std::string_view("NODATA"), "NoData");
    return 0;
}
