#pragma once
// The phone's local-notification service, as the desktop build provides it: channels and
// scheduled notifications are kept in "notifications.json" in the persistent folder (so they
// survive a restart and tests can read them), cancelling clears them, and the launch intent is
// the data of the notification the game was opened from ("launch_intent.txt" there, written
// by whatever opened the game; read and removed once).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sudoku::platform {

struct NotificationChannel {
    std::string id, name, description;
    int importance = 4;
    bool showBadge = false, lights = false, vibration = false, bypassDnd = false;
};

struct ScheduledNotification {
    std::string channel;
    std::string title, text, smallIcon, largeIcon, intentData, group;
    std::int64_t fireTimeMs = 0;      // UTC milliseconds since 1970
    std::int64_t repeatIntervalMs = 0;
    bool bigText = true;
    bool groupSummary = false;
};

class LocalNotifications {
public:
    static std::filesystem::path File();
    static std::filesystem::path LaunchIntentFile();

    static void RegisterChannel(const NotificationChannel& channel);
    static void Send(const ScheduledNotification& notification);
    static void CancelAll();
    // The intent data the game was opened with, once; nothing when it was opened normally.
    static std::optional<std::string> TakeLaunchIntent();

    static std::vector<NotificationChannel> Channels();
    static std::vector<ScheduledNotification> Scheduled();

private:
    static nlohmann::json Load();
    static void Save(const nlohmann::json& state);
};

}  // namespace sudoku::platform
