// The settings file: read as the host reads it, then every kind of value looked up.
#include <cstdint>

#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/StorePluginSdk.h"
#include "runtime/app/Settings.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runtime::Settings settings = runtime::Settings::fromText(fuzz::AsText(data, size), "fuzz settings");
    (void)settings.integer("targetFrameRate", 60);
    (void)settings.integer("net.connectTimeoutMs", 5000);
    (void)settings.number("net.stallTimeoutMs", 1.0);
    (void)settings.flag("ads.fill", true);
    (void)settings.text("ads.platformName");
    (void)settings.host("sync");
    (void)settings.text("a.b.c.d");
    // Set between two lookups of the same host, so "sync" is resolved once from the input alone
    // and once with a default in place.
    settings.setDefault("hosts.sync", "http://127.0.0.1:1");
    (void)settings.host("sync");
    // The settings are moved away here, so lookups on the local object have to come before this
    // line. The two FromSettings calls take no argument and rely on the active settings.
    runtime::Settings::active() = std::move(settings);
    (void)sudoku::platform::AdMediationConfig::FromSettings();
    (void)sudoku::platform::StorePluginConfig::FromSettings();
    // Leaves empty settings active, so the next input does not start with the ones read here.
    runtime::Settings::active() = runtime::Settings();
    return 0;
}
