#pragma once
// Pieces the fixtures of a whole headless game share: a run that takes over the data folder an
// earlier run left, and the reward offer's links put back between runs.
#include <filesystem>
#include <memory>
#include <system_error>

#include "runtime/store/KeyValueStore.h"
#include "tests/support/Harness.h"
#include "ui/animation/RewardToolOffer.h"

namespace testsupport {

// Everything in the folder previous (if one is given) copied into the run's persistent folder,
// then a key/value store on that folder attached to the run's engine.
inline std::unique_ptr<runtime::KeyValueStore> TakeOverDataFolder(Harness& h, const std::filesystem::path& previous) {
    if (!previous.empty()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(previous, ec))
            std::filesystem::copy(entry.path(), h.persistentDir() / entry.path().filename(),
                                  std::filesystem::copy_options::overwrite_existing, ec);
    }
    auto store = std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(h.persistentDir()));
    store->attachTo(h.engine());
    return store;
}

// The reward offer linked to no game, no video and no pop-ups.
inline void ResetRewardToolOffer() {
    using sudoku::RewardToolOffer;
    RewardToolOffer::currentGame = nullptr;
    RewardToolOffer::rewardedVideoReady = nullptr;
    RewardToolOffer::queuePopup = nullptr;
    RewardToolOffer::openPopup = nullptr;
    RewardToolOffer::videoLoaded = false;
}

}  // namespace testsupport
