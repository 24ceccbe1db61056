#pragma once
// The services that exist so far take their places in start-up (StartupSteps), in the shell's
// event senders and in the SDK start-up; a place a test (or a later service) has filled
// already is left as it is. Called by the start-up object before anything else runs.
namespace sudoku {

void WireLandedServices();

// Starts the attribution SDKs (settings "attribution.appToken", "attribution.devKey") and the
// ad mediation with the player's consent answer, once per run.
void StartAttributionSdks(bool consent);
void ResetAttributionSdkStart();

}  // namespace sudoku
