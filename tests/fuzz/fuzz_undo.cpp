// The undo history as stored ("|"-separated steps) over a sound saved game of each board size
// (the input's first byte picks it), undone step by step.
#include <cstdint>
#include <string>

#include "tests/fuzz/support/GameFlow.h"

namespace {
std::string SaveOf(int n) {
    // A board of the size with its first row given; the rest is for the history to touch.
    std::string answer, question;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int box = n == 6 ? 2 : (n == 16 ? 4 : 3);
            const int boxCols = n == 6 ? 3 : box;
            const int v = (r * boxCols + r / box + c) % n + 1;
            const char ch = n == 16 ? "0123456789ABCDEFG"[v] : static_cast<char>('0' + v);
            answer += ch;
            question += r == 0 ? ch : '0';
        }
    return "{\"id\":1,\"oriQus\":\"" + question + "\",\"preQus\":\"" + question + "\",\"preAns\":\"" + answer +
           "\",\"restLives\":3,\"mistakes\":0,\"curI\":" + std::to_string(n) +
           ",\"typeID\":" + (n == 9 ? "0" : n == 6 ? "1" : "2") + ",\"sourceID\":2,\"diffID\":1}";
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::InitGameFlow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string saves[] = {SaveOf(9), SaveOf(6), SaveOf(16)};
    if (size == 0) return 0;
    fuzz::PlayStoredGame(saves[data[0] % 3], "NODATA", fuzz::AsText(data + 1, size - 1));
    return 0;
}
