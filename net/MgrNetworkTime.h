#pragma once
// A clock that follows the server: one post of the device description to "/sync/x" at start,
// then the server's time plus the time elapsed on the device. Always UTC: before an answer,
// and after a failed or unreadable one, it is the device's clock in UTC.
#include <optional>
#include <string>

#include "play/common/SingletonHolder.h"
#include "runtime/time/Clock.h"

namespace sudoku {

class MgrNetworkTime : public SingletonHolder<MgrNetworkTime> {
public:
    static constexpr const char* TypeName = "MgrNetworkTime";

    void SyncTime();
    runtime::Clock::TimePoint NetworkNow() const;
    // NetworkNow as "yyyy-MM-dd HH:mm:ss" (UTC, 24-hour clock).
    std::string NetworkNowText() const;
    bool HasServerTime() const { return launch_network_datetime.has_value(); }

    void OnSyncResult(const std::string& text);
    void OnSyncFailed();

    static std::string FormatTime(runtime::Clock::TimePoint t);

private:
    friend class SingletonHolder<MgrNetworkTime>;
    MgrNetworkTime() = default;

    std::optional<runtime::Clock::TimePoint> launch_network_datetime;  // none: no server time
    runtime::Clock::TimePoint launch_client_datetime{};
    bool loggedBadTime_ = false;
};

}  // namespace sudoku
