#pragma once
// The built-in store configuration: coins of the free offers, the prices of a second chance
// and of single tools, and the five coin packs in the order of the store's consumable ids.
#include <string>
#include <vector>

namespace sudoku {

struct StoreContent {
    int CoinNum = 0;
    std::string Price;
    float Pricef = 0.0f;
    bool IsExtraCoin = false;
    int ExtraPercent = 0;
    bool operator==(const StoreContent&) const = default;
};

struct ConfigStore {
    int FreeCoinNum = 100;
    int FreeGiftCoinNum = 100;
    int SecondChanceCost = 200;
    int HintCost = 100;
    int AutoPencilCost = 150;
    std::vector<StoreContent> StoreContents;

    static ConfigStore CreateDefault() {
        ConfigStore c;
        c.StoreContents = {
            {500, "0.99", 0.99f, false, 0},
            {1200, "1.99", 1.99f, true, 20},
            {2800, "3.99", 3.99f, true, 40},
            {5600, "6.99", 6.99f, true, 60},
            {8500, "9.99", 9.99f, true, 70},
        };
        return c;
    }
};

}  // namespace sudoku
