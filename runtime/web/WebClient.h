#pragma once
// The game's web client on libcurl's multi interface. Nothing blocks: `step()` runs once per
// frame on the main thread, moves every transfer forward, and delivers finished requests
// (done flag, then the onDone callback) right there. No other thread touches a request.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "runtime/web/WebRequest.h"

namespace runtime {

class Engine;

// The file:// address of a path on this machine: made absolute from the current folder, with
// the characters an address gives a meaning to ('%', '?', '#') escaped, so it reads back as
// the same file.
std::string fileAddress(const std::string& path);

class WebClient {
public:
    WebClient();
    ~WebClient();  // cancels what is still running; no callbacks follow

    // The client made last and still alive (the one the game's own HTTP code uses), or null.
    static WebClient* current();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a request. Bad addresses, offline mode and file reads also end in a later
    // `step()`, never inside `send`, so callers see one path for every outcome.
    WebRequestPtr send(WebRequestOptions options);

    // One frame's worth of work: cancels, time-outs, socket I/O, deliveries.
    void step();

    // Steps once per frame in the engine's before-update phase, so answers are in before
    // components update and routines waiting on a request resume in the same frame.
    // Attaching again moves the hook; the hook goes with the client.
    void attach(Engine& engine);
    void detach();

    // Blocks up to `maxWait` until a socket is ready or something is waiting to be delivered.
    // For tools and tests that step in a loop outside the frame loop; never call it in a frame.
    void waitForActivity(std::chrono::milliseconds maxWait);

    // Requests sent and not yet delivered.
    std::size_t pendingCount() const;

    // Offline: every http(s) request fails at the next step with `WebError::Offline` and one
    // logged error, without touching the network. file:// reads still work.
    void setOffline(bool offline);
    bool offline() const;

    void setDefaultTimeouts(const WebTimeouts& timeouts);
    const WebTimeouts& defaultTimeouts() const;

    // Trust the certificate authorities in this PEM file instead of the system's (a server
    // with a private CA). Certificates are verified either way; empty restores the system's.
    void setCaFile(std::string path);

    // What the device's network looks like: a forced value when set, else detected (looked
    // at again at most once a second).
    Reachability reachability() const;
    void forceReachability(std::optional<Reachability> value);
    // An interface that is up and has a non-loopback address counts as a local network.
    static Reachability detectReachability();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    WebClient* previous_ = nullptr;
};

}  // namespace runtime
