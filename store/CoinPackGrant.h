#pragma once
// Pays the coins of a bought coin pack. It hears every finished purchase from start-up on,
// whether or not the store is open, so a purchase finished after the store closed or handed
// over again at the next start is paid all the same. The coins go into the wallet with the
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
