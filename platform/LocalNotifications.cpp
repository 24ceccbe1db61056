/*
 * Keeps notification channels and scheduled notifications in one JSON document on disk and hands
 * the launch intent out from a text file. No state is cached between calls: each change loads the
 * whole document, edits one of its two arrays and writes everything back, and each query loads it
 * again. Load therefore carries the main promise, that both arrays are present whatever the file
 * held, and the other methods index them without checking.
 */
#include "platform/LocalNotifications.h"

#include "runtime/io/DataPaths.h"
#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

namespace sudoku::platform {

std::filesystem::path LocalNotifications::File() {
    return runtime::DataPaths::current().persistentFolder() / "notifications.json";
}

std::filesystem::path LocalNotifications::LaunchIntentFile() {
    return runtime::DataPaths::current().persistentFolder() / "launch_intent.txt";
}

// Returns a usable document in every case: a missing, unreadable or damaged file gives two empty
// arrays. Callers that then save replace the old file with what they built on that empty state.
nlohmann::json LocalNotifications::Load() {
    // Each inner pair starts with a string, so the JSON library builds an object with two keys
    // here, not an array of arrays.
    nlohmann::json empty = {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
    std::error_code ec;
    if (!std::filesystem::exists(File(), ec)) return empty;
    auto text = runtime::files::readText(File());
    if (!text) {
        runtime::logError("Notifications file unreadable; starting empty");
        return empty;
    }
    // With exceptions switched off, a syntax error yields a discarded value that the next test
    // catches. The object test has to come before value(), which throws on anything but an object.
    // A missing key falls back to null, which is no array, so a file with only one of the two
    // lists counts as damaged.
    nlohmann::json state = nlohmann::json::parse(text.value(), nullptr, false);
    if (state.is_discarded() || !state.is_object() || !state.value("channels", nlohmann::json()).is_array() ||
        !state.value("scheduled", nlohmann::json()).is_array()) {
        runtime::logError("Notifications file \"{}\" is damaged; starting empty", File().string());
        return empty;
    }
    return state;
}

void LocalNotifications::Save(const nlohmann::json& state) {
    // A folder that cannot be written refuses every save: said once until a save works again.
    static bool failing = false;
    if (auto written = runtime::files::writeText(File(), state.dump(2)); !written) {
        if (!failing) runtime::logError("Cannot write the notifications file \"{}\": {}", File().string(), written.error());
        failing = true;
    } else {
        failing = false;
    }
}

// Replaces by id: the entries with another id are copied over and the new one is appended.
// Registering "a" again over a, b gives b, a, so ids stay unique but the order can change.
void LocalNotifications::RegisterChannel(const NotificationChannel& c) {
    nlohmann::json state = Load();
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& old : state["channels"])
        if (old.value("id", "") != c.id) channels.push_back(old);
    channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance},
                        {"showBadge", c.showBadge}, {"lights", c.lights}, {"vibration", c.vibration},
                        {"bypassDnd", c.bypassDnd}});
    state["channels"] = channels;
    Save(state);
}

// Appends without looking for duplicates, so sending the same notification twice stores two
// entries.
void LocalNotifications::Send(const ScheduledNotification& n) {
    nlohmann::json state = Load();
    state["scheduled"].push_back({{"channel", n.channel}, {"title", n.title}, {"text", n.text},
                                  {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
                                  {"intentData", n.intentData}, {"group", n.group}, {"fireTimeMs", n.fireTimeMs},
                                  {"repeatIntervalMs", n.repeatIntervalMs}, {"bigText", n.bigText},
                                  {"groupSummary", n.groupSummary}});
    Save(state);
}

// Empties only the scheduled list; the registered channels stay in the file.
void LocalNotifications::CancelAll() {
    nlohmann::json state = Load();
    state["scheduled"] = nlohmann::json::array();
    Save(state);
}

// Reads the file first and removes it before looking at the text, so an empty file is cleared away
// as well. A failed removal is only logged and the data is still returned.
std::optional<std::string> LocalNotifications::TakeLaunchIntent() {
    std::error_code ec;
    if (!std::filesystem::exists(LaunchIntentFile(), ec)) return std::nullopt;
    auto text = runtime::files::readText(LaunchIntentFile());
    if (!runtime::files::remove(LaunchIntentFile())) runtime::logError("Cannot remove the launch intent file");
    // Tested before the trimming below: a file holding just a line break gives an empty string,
    // not nullopt.
    if (!text || text.value().empty()) return std::nullopt;
    std::string data = text.value();
    while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.pop_back();
    return data;
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    std::vector<NotificationChannel> out;
    // The document needs a name of its own, because the loop refers to an array inside it. Being
    // const, it cannot add a missing key on access and relies on Load for "channels".
    const nlohmann::json state = Load();
    for (const auto& c : state["channels"]) {
        NotificationChannel n;
        n.id = c.value("id", "");
        n.name = c.value("name", "");
        n.description = c.value("description", "");
        n.importance = c.value("importance", 0);
        n.showBadge = c.value("showBadge", false);
        n.lights = c.value("lights", false);
        n.vibration = c.value("vibration", false);
        n.bypassDnd = c.value("bypassDnd", false);
        out.push_back(n);
    }
    return out;
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() {
    std::vector<ScheduledNotification> out;
    const nlohmann::json state = Load();
    for (const auto& s : state["scheduled"]) {
        ScheduledNotification n;
        n.channel = s.value("channel", "");
        n.title = s.value("title", "");
        n.text = s.value("text", "");
        n.smallIcon = s.value("smallIcon", "");
        n.largeIcon = s.value("largeIcon", "");
        n.intentData = s.value("intentData", "");
        n.group = s.value("group", "");
        // The type of the fallback decides the type that is read. A plain 0 would read an int, and
        // a time such as 1700000000000 ms does not fit in 32 bits.
        n.fireTimeMs = s.value("fireTimeMs", std::int64_t{0});
        n.repeatIntervalMs = s.value("repeatIntervalMs", std::int64_t{0});
        n.bigText = s.value("bigText", true);
        n.groupSummary = s.value("groupSummary", false);
        out.push_back(n);
    }
    return out;
}

}  // namespace sudoku::platform
