#pragma once
// Registers the install with the analytics server's "/register" once, with the attribution
// data, and again when new conversion data arrives. The server's user id is kept under
// "userId"; a first registration is reported to the analytics SDK as "NOP".
#include <functional>
#include <optional>
#include <string>

#include "play/common/SingletonHolder.h"

namespace sudoku {

struct AttributionRecord {
    std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken;
};

class MgrRegister : public SingletonHolder<MgrRegister> {
public:
    static constexpr const char* TypeName = "MgrRegister";
    static constexpr const char* userId_param_name = "userId";
    static constexpr const char* first_param_name = "firstRegist";

    static inline bool NeedResendRegistEvent = false;
    static inline bool UserClickRegist = false;

    // What the platform knows; the platform bridge and the attribution start-up install their own.
    struct Sources {
        std::function<long long()> installUtc = [] { return -1LL; };  // -1: unknown
        std::function<std::string()> deferredDeepLink;
        std::function<std::optional<AttributionRecord>()> attribution = [] { return std::nullopt; };
        std::function<std::string()> conversionData = [] { return std::string(); };
        std::function<bool()> analyticsSdkReady = [] { return false; };
    };
    static Sources& sources();

    void RegisterOnce();
    void RegisterAgain(bool force);
    void Register(const std::string& deepLink, const std::optional<AttributionRecord>& attribution);
    void OnRegistered(const std::string& text);

private:
    friend class SingletonHolder<MgrRegister>;
    MgrRegister() = default;
    static bool HasUserId();
};

}  // namespace sudoku
