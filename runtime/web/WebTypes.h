#pragma once
// Small value types shared by the web client and its callers.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

using Bytes = std::vector<std::uint8_t>;

// Why a request got no usable answer. An HTTP status of 400 or more is not a network error:
// the answer arrived, and `WebRequest::status()` carries it.
enum class WebError {
    None,       // an answer arrived (or the file was read)
    Connect,    // the host refused or could not be reached
    Resolve,    // the host name could not be looked up
    Timeout,    // connect, stall or overall time-out
    Tls,        // the TLS handshake or certificate check failed
    Cancelled,  // cancelled by the caller, or the client shut down
    Offline,    // the client is offline; nothing was sent
    Other,      // anything else: dropped connection, bad address, unreadable file
};

std::string_view toString(WebError error);

// Whether the device can reach a network at all; informational, requests are not gated by it.
enum class Reachability { None, LocalNetwork };

std::string_view toString(Reachability reachability);

// Header names compare without regard to case; order is kept as sent or received.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// Finds a header by name, ignoring case; the first one wins when a name repeats.
std::optional<std::string> findHeader(const WebHeaders& headers, std::string_view name);

struct WebTimeouts {
    // Time allowed to open the connection (name lookup and TLS included).
    std::chrono::milliseconds connect{15000};
    // Once connected: longest time without any byte sent or received, waiting for the first
    // answer included.
    std::chrono::milliseconds stall{30000};
    // Whole request; zero means no limit.
    std::chrono::milliseconds total{0};
};

struct WebProgress {
    std::uint64_t received = 0;
    // Length the server announced for the body; absent when unknown (chunked, no length).
    std::optional<std::uint64_t> expected;
    bool done = false;

    // 0..1: received over expected; 0 while the length is unknown, 1 once done.
    double fraction() const;
};

}  // namespace runtime
