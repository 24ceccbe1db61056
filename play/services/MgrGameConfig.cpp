/*
 * Keeps the game configuration in info and refreshes it from the server. Init fills info from the
 * stored copy or the packaged file, and both ways lead on to a server request, whose answer is
 * merged into info and saved for later runs. FixedTick asks again once enough engine time has
 * passed since timeTime. RequestIfIdle uses requesting to avoid overlapping requests, and the
 * loader and network callbacks check Exists because they may run after the singleton is gone.
 */
#include "play/services/MgrGameConfig.h"

#include "net/HttpUtil.h"
#include "net/ServerHosts.h"
#include "runtime/core/Engine.h"
#include "runtime/json/JsonValue.h"
#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"
#include "shell/DeviceInfo.h"
#include "storage/MgrResourceLoader.h"

namespace sudoku {

using GameConfigModule::GameConfigDefine;

std::string GameConfigDefine::GAME_CONFIG_LINK() {
    return ServerHosts::Url(ServerHosts::GameConfigHost, ServerHosts::AdsIntervalPath);
}

double MgrGameConfig::EngineTime() {
    const runtime::Engine* engine = runtime::Engine::current();
    return engine ? engine->time().time() : 0.0;
}

void MgrGameConfig::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    isFirstLogin = CheckFirstLogin();
    timeTime = EngineTime();
    // Marked ready before any text is read: start-up does not wait for the configuration, and
    // until a text is applied info holds its built-in values.
    initing = false;
    inited = true;
    const runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!isFirstLogin && store && store->hasKey(GameConfigDefine::ConfigSaveKey)) {
        // Passes false because this text came from the store and need not be written back.
        if (ApplyConfigText(store->getString(GameConfigDefine::ConfigSaveKey), false)) return;
        // An unreadable stored copy: read the packaged file as on a first run.
    }
    MgrFileText::Instance().LoadText(
        MgrResourceLoader::DataPath(GameConfigDefine::packageRelativePath), true,
        [](const std::string& text) {
            if (!MgrGameConfig::Exists()) return;
            MgrGameConfig& self = MgrGameConfig::Instance();
            // ApplyConfigText makes the request itself when it succeeds, so only the failed case
            // needs one here.
            if (!self.ApplyConfigText(text, true)) self.RequestIfIdle();
        },
        [] {
            runtime::logError("game config: the packaged file cannot be read; built-in values stay");
            if (MgrGameConfig::Exists()) MgrGameConfig::Instance().RequestIfIdle();
        });
}

// Reading also sets the mark, so a second call for the same build answers false. The key carries
// the build number: a new build counts as a first login again and starts from the packaged file,
// not the stored copy. Without a store every login is a first one.
bool MgrGameConfig::CheckFirstLogin() {
    runtime::KeyValueStore* store = runtime::KeyValueStore::current();
    if (!store) return true;
    const std::string key = GameConfigDefine::IsFirstLoginKey + std::to_string(ServerHosts::BuildNumber());
    const int read = store->getInt(key, 0);
    store->setInt(key, 1);
    return read == 0;
}

bool MgrGameConfig::ApplyConfigText(const std::string& text, bool store) {
    // Parsed into a separate value, so a broken text leaves info as it was.
    auto parsed = runtime::json::fromText<InfoGameConfig>(text);
    if (!parsed) return false;
    info = *parsed;
    if (store) SaveConfig();
    RequestIfIdle();
    return true;
}

void MgrGameConfig::SaveConfig() {
    if (runtime::KeyValueStore* store = runtime::KeyValueStore::current())
        store->setString(GameConfigDefine::ConfigSaveKey, ConfigJson());
}

void MgrGameConfig::RequestIfIdle() {
    if (!requesting) RequestServerConfig();
}

void MgrGameConfig::RequestServerConfig() {
    // Set before the post, so that an answer arriving at once can clear it and not be overwritten.
    // Both callbacks must clear it, or RequestIfIdle would never ask again.
    requesting = true;
    runtime::json::JsonValue body = runtime::json::JsonValue::object();
    body["v"] = ServerHosts::VersionCode();
    body["t"] = 0;
    body["di"] = DeviceInfo::GetDeviceInfo();
    HttpUtil::Instance().postData(
        {GameConfigDefine::GAME_CONFIG_LINK()}, runtime::json::dumpValue(body),
        [](const HttpResult& r) {
            if (!MgrGameConfig::Exists()) return;
            MgrGameConfig& self = MgrGameConfig::Instance();
            self.requesting = false;
            self.OnServerConfig(r.str);
        },
        [](const HttpResult&) {
            if (MgrGameConfig::Exists()) MgrGameConfig::Instance().requesting = false;
        },
        AnswerLimit::ConfigTable);
}

void MgrGameConfig::OnServerConfig(const std::string& text) {
    // Returns without touching timeTime, as a failed request does, so the next interval check may
    // ask again soon. An unreadable text does move timeTime and waits the full interval.
    if (text.empty()) {
        runtime::logError("game config is null or empty");
        return;
    }
    if (auto parsed = runtime::json::fromText<InfoGameConfig>(text)) {
        // The answer as received is kept apart from the merged info.
        infoFromServer = *parsed;
        MergeServerConfig(info, *parsed);
        SaveConfig();
    } else {
        runtime::logError("UpdateConfig parse str:{} \nerror: {}", runtime::log::outside(text), "not a game configuration");
    }
    timeTime = EngineTime();
}

void MgrGameConfig::MergeServerConfig(InfoGameConfig& into, const InfoGameConfig& server) {
    // A newer server version brings its cVersion along even if that is lower: 5/7 here and 6/2
    // from the server give 6/2, while 5/2 from the server leaves 5/7.
    if (into.version < server.version) {
        into.version = server.version;
        into.cVersion = server.cVersion;
    } else if (into.version == server.version) {
        into.cVersion = std::max(into.cVersion, server.cVersion);
    }
    // These values are taken whatever the versions are, but only when in range; a zero or negative
    // interval keeps the current one.
    if (server.interstitialAD_interval > 0) into.interstitialAD_interval = server.interstitialAD_interval;
    if (server.hotIAD_interval > 0) into.hotIAD_interval = server.hotIAD_interval;
    if (server.IAD_waitTime >= 1 && server.IAD_waitTime <= 9) into.IAD_waitTime = server.IAD_waitTime;
}

void MgrGameConfig::FixedTick(double step) {
    countTime += step;
    // The step is added up in seconds, hence the factor 60 on the minutes. This only paces the
    // checks; CheckInterval decides whether a request is due.
    if (countTime > GameConfigDefine::TRY_REQUEST_INTERVAL_MINUTES * 60.0) {
        countTime = 0.0;
        CheckInterval();
    }
}

void MgrGameConfig::CheckInterval() {
    if (EngineTime() - timeTime >= GameConfigDefine::LEAST_INTERVAL_MINUTES * 60.0) RequestIfIdle();
}

std::string MgrGameConfig::ConfigJson() const { return runtime::json::toText(info); }

std::string MgrGameConfig::ServerConfigJson() const {
    // Gives the text "null" until a server answer has been parsed.
    return infoFromServer ? runtime::json::toText(*infoFromServer) : "null";
}

}  // namespace sudoku
