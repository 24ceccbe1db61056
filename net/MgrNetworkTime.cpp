/*
 * Keeps a pair of readings, the server's time and the device's time when the answer came, and
 * derives the current time from them. SyncTime posts the request, and its callbacks update the
 * pair through OnSyncResult and OnSyncFailed. NetworkNow gives a time with or without a server
 * reading, so callers need not wait for the answer.
 */
#include "net/MgrNetworkTime.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "shell/DeviceInfo.h"

namespace sudoku {

void MgrNetworkTime::SyncTime() {
    HttpRequestParam p;
    p.url = ServerHosts::Url(ServerHosts::SyncHost, ServerHosts::SyncPath);
    p.param = runtime::json::dumpValue(DeviceInfo::GetDeviceInfo());
    p.maxAnswerBytes = AnswerLimit::Clock;
    p.successCallBack = [](const HttpResult& r) {
        // The answer can arrive after the manager is gone, so its existence is checked before
        // Instance is used.
        if (MgrNetworkTime::Exists()) MgrNetworkTime::Instance().OnSyncResult(r.str);
    };
    p.failedCallBack = [](const HttpResult&) {
        if (MgrNetworkTime::Exists()) MgrNetworkTime::Instance().OnSyncFailed();
    };
    StartRoutine(HttpUtil::Instance().postAsync(std::move(p)));
}

void MgrNetworkTime::OnSyncResult(const std::string& text) {
    const auto answer = runtime::json::parseValue(text, "network time answer");
    if (!answer) return;  // not JSON: both fields stay as they were
    if (const runtime::json::JsonValue* time = runtime::json::member(*answer, "time")) {
        // The member's text form read as a decimal number, whatever the device's culture.
        const std::string textForm = time->is_string() ? time->get<std::string>() : runtime::json::dumpValue(*time);
        char* end = nullptr;
        const double seconds = std::strtod(textForm.c_str(), &end);
        // Half the clock's range either way: the device time added later cannot overflow it.
        const double limit = std::chrono::duration<double>(runtime::Clock::TimePoint::duration::max()).count() / 2;
        // strtod accepts "inf" and "nan" and stops quietly at the first foreign character, so
        // "12x" is caught by the end check and the other two by isfinite. The range check must
        // come before duration_cast, which would overflow on a huge value.
        if (!textForm.empty() && end && *end == '\0' && std::isfinite(seconds) && std::fabs(seconds) <= limit) {
            launch_network_datetime = runtime::Clock::TimePoint{} +
                std::chrono::duration_cast<runtime::Clock::TimePoint::duration>(std::chrono::duration<double>(seconds));
        } else {
            // Said once a run: a server that keeps sending it does not fill the log.
            if (!loggedBadTime_)
                runtime::logError("network time answer: \"time\" {} is not a time in range; the device clock is used",
                                  runtime::log::outside(textForm, 40));
            loggedBadTime_ = true;
            launch_network_datetime.reset();
        }
    }
    launch_client_datetime = runtime::Clock::now();
}

void MgrNetworkTime::OnSyncFailed() {
    launch_client_datetime = runtime::Clock::now();
    launch_network_datetime.reset();
}

runtime::Clock::TimePoint MgrNetworkTime::NetworkNow() const {
    const runtime::Clock::TimePoint now = runtime::Clock::now();
    if (!launch_network_datetime) return now;
    // With a server time of 1000 s taken at device time 400 s, a device time of 460 s gives 1060
    // s.
    return *launch_network_datetime + (now - launch_client_datetime);
}

std::string MgrNetworkTime::FormatTime(runtime::Clock::TimePoint t) {
    const runtime::DateTime d = runtime::Clock::toUtc(t);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute, d.second);
}

std::string MgrNetworkTime::NetworkNowText() const { return FormatTime(NetworkNow()); }

}  // namespace sudoku
