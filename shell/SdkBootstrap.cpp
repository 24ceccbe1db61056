/*
 * Puts the outside SDKs into the data-use mode the player's privacy state allows, through optional
 * hooks. Init settles the ad network first, then asks for analytics and the social SDK, whose
 * answers may arrive by callback after Init has returned. The consent and data-use switches write
 * the shared static state before calling their hook, so the chosen mode is recorded even when no
 * SDK layer is plugged in.
 */
#include "shell/SdkBootstrap.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/MgrRegister.h"
#include "runtime/core/Engine.h"
#include "runtime/log/Log.h"
#include "shell/PrivacyConsent.h"
#include "shell/ShellAnalytics.h"

namespace sudoku {

namespace {
SdkBootstrap::DataOptions optionsFor(bool allow) {
    if (allow) return {};
    return {{"LDU"}, 0, 0};
}
}  // namespace

void SdkBootstrap::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    const bool allow = PrivacyConsent::Instance().AllowPersonalData();
    SetAdNetworkDataUse(allow);
    if (hooks.checkAnalyticsDependencies) {
        hooks.checkAnalyticsDependencies([](const std::string& status) { OnAnalyticsAnswer(status); });
    } else {
        // With no dependency check plugged in, analytics counts as available at once and its
        // logger is attached during Init.
        OnAnalyticsAnswer("available");
    }
    // Captures nothing and works on the static hooks and state, so it stays valid however late the
    // social SDK calls it.
    auto socialReady = [] {
        if (hooks.socialInitialised && !hooks.socialInitialised()) {
            runtime::logError("SdkBootstrap: the social SDK failed to initialise");
            return;
        }
        if (hooks.socialActivate) hooks.socialActivate();
        ++state.socialActivations;
        if (hooks.attachSocialLogger) hooks.attachSocialLogger();
        // Consent is read again here, since the value Init took may be out of date by the time the
        // SDK answers.
        SetSocialDataUse(PrivacyConsent::Instance().AllowPersonalData());
    };
    if (!hooks.initSocial || (hooks.socialInitialised && hooks.socialInitialised())) {
        if (hooks.socialActivate) hooks.socialActivate();
        ++state.socialActivations;
        if (!hooks.initSocial) SetSocialDataUse(allow);
    } else {
        hooks.initSocial(socialReady);
    }
    ++state.resendRequests;
    if (hooks.resendFailedEvents) hooks.resendFailedEvents();
    inited = true;
}

void SdkBootstrap::OnAnalyticsAnswer(const std::string& status) {
    // Any other status ends here: a pending registration event keeps its flag and is not sent.
    if (status != "available") {
        runtime::logError("SdkBootstrap: analytics dependencies not available: {}", status);
        return;
    }
    AnalyticsReady = true;
    if (hooks.attachAnalyticsLogger) hooks.attachAnalyticsLogger();
    // A first registration answered before the SDK was ready: its event goes to the SDK only
    // (the server already knows).
    if (MgrRegister::NeedResendRegistEvent) {
        AnalyticsSdkForwarder::LogEvent("NOP", {});
        MgrRegister::NeedResendRegistEvent = false;
    }
}

void SdkBootstrap::SetAdNetworkDataUse(bool allow) {
    // Recorded ahead of the try block, so the mode is kept even when the hook throws.
    state.adNetwork = optionsFor(allow);
    try {
        if (hooks.adNetworkDataUse) hooks.adNetworkDataUse(state.adNetwork);
    } catch (...) {
        // The ad network's settings call may fail on devices without it; nothing depends on it.
    }
}

void SdkBootstrap::SetAnalyticsEnabled(bool on) {
    state.analyticsEnabled = on;
    state.adPersonalisationSignals = on ? "true" : "false";
    if (hooks.analyticsEnabled) hooks.analyticsEnabled(on, state.adPersonalisationSignals);
}

void SdkBootstrap::SetSocialDataUse(bool allow) {
    state.social = optionsFor(allow);
    state.socialAdvertiserId = allow;
    state.socialTracking = allow;
    if (hooks.socialDataUse) hooks.socialDataUse(state.social, allow, allow);
}

void SdkBootstrap::ForgetAttribution() {
    ++state.forgetRequests;
    if (hooks.forgetAttribution) hooks.forgetAttribution();
}

void SdkBootstrap::SetAdConsent(bool consent) {
    state.adConsent = consent;
    if (hooks.adConsent) hooks.adConsent(consent);
}

void SdkBootstrap::ApplyAdPrivacyMeta() {
    ++state.adPrivacyApplied;
    if (hooks.applyAdPrivacyMeta) hooks.applyAdPrivacyMeta();
}

void SdkBootstrap::OnSocialInterfaceShown(bool gameHidden) {
    // Does nothing without a current engine. When the game shows again the scale becomes 1.0,
    // whatever it was before.
    if (runtime::Engine* engine = runtime::Engine::current()) engine->time().setTimeScale(gameHidden ? 0.0 : 1.0);
}

}  // namespace sudoku
