#pragma once
// Pays the coins of a bought coin pack while the store has not been built yet: a purchase
// handed over again at the next start is paid all the same. Once built, the store's rows pay
// (also while it is closed). The coins go into the wallet with the
// purchase and fly to the coin bar on top, which shows them as they land.
#include <functional>
#include <string>

namespace sudoku {

class CoinPackGrant {
public:
    // Listens for finished purchases (once per run of the purchase manager).
    static void Listen();
    // Coins of a consumable product, 0 for anything else.
    static int CoinsOf(const std::string& productId);
};

// Shows coins already added with cache: they fly to the bar on top (or show at once when the
// fly effects are not up yet); onEnd runs once every bar shows them.
void FlyGrantedCoins(int coins, std::function<void()> onEnd = nullptr);

}  // namespace sudoku
