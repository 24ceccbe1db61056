#pragma once
// A scriptable HTTP/1.1 server on 127.0.0.1 for tests: an ephemeral port, a background thread,
// answers scripted per path (status, body, headers, a delay, a dropped connection, a body that
// stalls half-way, a body paced in pieces), and a record of every request it received.
// Every answer closes its connection, so each request is one connection.
//
//   testsupport::LoopbackServer server;
//   server.on("/func", testsupport::LoopbackReply::text(500, R"({"error":1})", "application/json"));
//   ... send to server.url("/func"), step until done ...
//   EXPECT_EQ(server.requests().at(0).body, expectedJson);
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Holds back the answers that carry it until the test opens it: an answer that must not come
// before the test has looked at what happens meanwhile, however slowly the machine runs.
class LoopbackGate {
public:
    void open() { open_.store(true); }
    bool isOpen() const { return open_.load(); }

private:
    std::atomic<bool> open_{false};
};

struct LoopbackReply {
    int status = 200;
    std::string body;
    HeaderList headers;
    // Wait this long after reading the request before answering (or dropping).
    std::chrono::milliseconds delay{0};
    // When set, the answer also waits (after the delay) until this gate is open.
    std::shared_ptr<LoopbackGate> gate;
    // Close the connection without a byte of answer.
    bool drop = false;
    // Send the headers (with the full Content-Length) and this many body bytes, then close.
    std::optional<std::size_t> dropAfter;
    // Send the headers (with the full Content-Length) and this many body bytes, then stay
    // silent until the client gives up or the server stops.
    std::optional<std::size_t> stallAfter;
    // Send the body in pieces of this size with `pieceDelay` between them (progress tests).
    std::size_t pieceSize = 0;
    std::chrono::milliseconds pieceDelay{0};
    // Chunked transfer encoding instead of a Content-Length: the length is not announced.
    bool chunked = false;

    static LoopbackReply text(int status, std::string body, std::string contentType = "text/plain");
};

struct LoopbackRequest {
    std::string method;
    std::string target;  // as sent: path and query
    std::string path;    // without the query
    HeaderList headers;
    std::string body;

    std::optional<std::string> header(std::string_view name) const;
};

// Serve https with a fresh self-signed certificate made out to `certificateName` (an IP
// address or a host name). Clients must be told to trust `certificatePem()`.
struct LoopbackTls {
    std::string certificateName = "127.0.0.1";
    // Wait this long after accepting before the handshake: a slow connection set-up.
    std::chrono::milliseconds handshakeDelay{0};
};

class LoopbackServer {
public:
    LoopbackServer();
    explicit LoopbackServer(LoopbackTls tls);
    ~LoopbackServer();  // stops: open connections are closed, threads joined
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" (https with TLS) followed by the path.
    std::string url(std::string_view path = "/") const;
    // The self-signed certificate in PEM form; empty without TLS.
    const std::string& certificatePem() const;

    // The answer for every request to this path (query ignored), whatever the method.
    // Unscripted paths get 404 "not scripted".
    void on(std::string path, LoopbackReply reply);
    // An answer made per request, on the server's thread (under its lock: do not call back
    // into the server). For answers that depend on the body or on the attempt number.
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;
    void on(std::string path, Handler handler);

    std::vector<LoopbackRequest> requests() const;
    std::size_t requestCount() const;
    // Waits (up to the time given) until at least `count` requests were received.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    struct State;

private:
    void start();
    std::shared_ptr<State> state_;
};

// A port on 127.0.0.1 that is bound but never listens: a connection to it is refused, and no
// other process can take it while this object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }
    std::string url(std::string_view path = "/") const;

private:
    int fd_ = -1;
    int port_ = 0;
};

// One part of a multipart/form-data body.
struct FormPart {
    HeaderList headers;
    std::string name;
    std::optional<std::string> fileName;
    std::string contentType;
    std::string data;
};

// Splits a multipart/form-data body by the boundary named in `contentType`; nothing when the
// body is not well formed.
std::optional<std::vector<FormPart>> parseMultipart(const std::string& contentType, const std::string& body);

}  // namespace testsupport
