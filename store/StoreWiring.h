#pragma once
// Connects the store's services to the rest of the game: the VIP state from the subscription
// for the ad rules and the banner, the store pop-up for the home page and pop-ups that charge coins (and for the play page's VIP manager where it is built).
namespace sudoku {
void WireStore();
}
