#pragma once
// The advertising identifier and the tracking state that go into the device description.
// Tracking is allowed in state 1 only; 2 is disabled or unknown, 3 no identifier available.
#include <string>

#include "play/common/SingletonHolder.h"

namespace sudoku {

class AdvertisingId : public SingletonHolder<AdvertisingId> {
public:
    static constexpr const char* TypeName = "AdvertisingId";
    static constexpr const char* StoreKey = "Key_Adver_Info";

    // Loads the stored state and asks the platform for the identifier (answer in a later frame).
    void Request();
    bool TrackingEnabled() const { return user_trackState == 1; }
    const std::string& AdvertisingIdText() const { return user_advertisingId; }
    int TrackState() const { return user_trackState; }
    bool Requesting() const { return requesting; }
    const std::string& RawIdentifier() const { return rawIdentifier_; }

private:
    friend class SingletonHolder<AdvertisingId>;
    AdvertisingId() = default;
    void Store(int state, const std::string& id);

    std::string user_advertisingId;
    std::string rawIdentifier_;
    int user_trackState = 2;
    bool requesting = false;
};

}  // namespace sudoku
