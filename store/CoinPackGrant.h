#pragma once
// Pays the coins of a bought coin pack. It hears every finished purchase from start-up on,
// whether or not the store is open, so a purchase finished after the store closed or handed
// over again at the next start is paid all the same. The coins go into the wallet with the
// purchase; a coin bar that wants to show them arriving takes them through `Fly` (it must take
// them out of the cache itself); with nobody flying them they are shown at once.
#include <functional>
#include <string>

namespace sudoku {

class CoinPackGrant {
public:
    // Listens for finished purchases (once per run of the purchase manager).
    static void Listen();
    // Coins of a consumable product, 0 for anything else.
    static int CoinsOf(const std::string& productId);
    // Set by whoever shows the coins arriving (the store); gets the amount just granted.
    static inline std::function<void(int coins)> Fly;
};

}  // namespace sudoku
