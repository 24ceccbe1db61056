#pragma once
// The garden's member of the start-up queue: the bundle manager, then the garden model (with
// its gift store and attribution counter), then done.
#include <functional>

#include "garden/GardenAnalytics.h"
#include "play/common/SingletonHolder.h"

namespace sudoku {

class GardenStartup : public SingletonHolder<GardenStartup> {
public:
    static constexpr const char* TypeName = "GardenStartup";
    void Init(std::function<void()> callback) override;
    ~GardenStartup() override;

    // The garden's analytics listener for the whole run (one per run: the garden scene uses
    // this one rather than making its own).
    GardenAnalytics analytics;

private:
    friend class SingletonHolder<GardenStartup>;
    GardenStartup() = default;
};

// What a won game gives the garden. The result page calls this once per won game with the
// lifetime win count that includes that game; it returns the sunshine granted (0 or
// `MgrGardenModel::RewardPerWin`). The fifth win opens the garden (its unlock animation is
// still to play); every win from the sixth on earns sunshine.
// Forgets the garden's tables, bundle records and model, so that a new engine in the same
// process (a test's next start) begins as a fresh process does.
void ResetGardenData();

int GardenRewardForWin(int lifetimeWins, bool normalGame);

}  // namespace sudoku
