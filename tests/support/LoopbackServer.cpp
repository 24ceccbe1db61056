/*
 * Runs a small HTTP/1.1 server, plain or TLS, on its own threads, and adds a port that refuses
 * connections and a splitter for multipart bodies. An accept thread gives each connection a new
 * thread, which does the optional handshake, reads one request, records it and picks its reply
 * under a mutex, then sends that reply with its scripted delays and cuts. The test's thread uses
 * the same mutex for the script and the record. Stopping rests on a pipe: the destructor writes
 * one byte that is never read, so every later poll on it wakes at once, and threads are joined
 * before descriptors close.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

// Compares without regard to ASCII case. The sizes must be compared first, because std::equal
// reads as many characters of `b` as `a` has; the casts keep std::tolower from getting a negative
// char, which is undefined.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Gives the first match in order of arrival, so later duplicates of a header are ignored.
std::optional<std::string> headerValue(const HeaderList& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) return value;
    }
    return std::nullopt;
}

// Strips blanks at both ends, and a stray CR at the end. For an all-blank string the first search
// gives npos and everything is erased; the second then gives npos too, and npos + 1 wraps to 0,
// which is valid on the empty string.
std::string trim(std::string s) {
    s.erase(0, s.find_first_not_of(" \t"));
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
}

std::string reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        // Other codes still get a word here, so the status line keeps its three parts.
        default: return "Status";
    }
}

// A self-signed certificate with the name as its subject and its only alternative name.
std::string makeCertificate(SSL_CTX* ctx, const std::string& name) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("loopback server: cannot make a key");
    // The version field counts from zero, so 2 means X.509 v3, the version that allows the
    // extensions added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago until a day ahead, so a small clock difference does not make the
    // certificate look not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key below:
    // that makes it self-signed.
    X509_set_issuer_name(cert, subject);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    const bool isAddress = name.find_first_not_of("0123456789.") == std::string::npos;
    const std::string altName = (isAddress ? "IP:" : "DNS:") + name;
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, altName.c_str()},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                                     std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        if (!ext) throw std::runtime_error("loopback server: bad certificate extension");
        // X509_add_ext stores a copy, so the extension is still ours to free.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // X509_sign returns the signature's size, with 0 for failure, while the two SSL_CTX calls
    // return 1 for success. The context takes its own references to certificate and key, which is
    // why both can be released at the end.
    if (X509_sign(cert, key, EVP_sha256()) == 0 || SSL_CTX_use_certificate(ctx, cert) != 1 ||
        SSL_CTX_use_PrivateKey(ctx, key) != 1) {
        throw std::runtime_error("loopback server: cannot sign the certificate");
    }
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    // `data` points into the BIO's own memory, so the text must be copied before BIO_free.
    const long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    X509_free(cert);
    EVP_PKEY_free(key);
    return pem;
}

}  // namespace

// One accepted connection, plain or TLS.
struct Conn {
    int fd = -1;
    // Null for a plain connection; read() and write() choose their path by it.
    SSL* ssl = nullptr;

    ssize_t read(char* data, std::size_t size) const {
        if (!ssl) return ::recv(fd, data, size, 0);
        // SSL_read takes an int, hence the cap at 1 << 30. Every result of zero or less becomes
        // -1, and callers treat 0 and -1 alike as the end of the connection.
        const int n = SSL_read(ssl, data, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
        return n > 0 ? n : -1;
    }
    ssize_t write(const char* data, std::size_t size) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of SIGPIPE.
        // SSL_write has no such flag, so the TLS path relies on the signal mask set in
        // acceptLoop().
        if (!ssl) return ::send(fd, data, size, MSG_NOSIGNAL);
        const int n = SSL_write(ssl, data, static_cast<int>(std::min<std::size_t>(size, 1 << 30)));
        return n > 0 ? n : -1;
    }
};

// What the accept thread, the connection threads and the public methods share. `mutex` guards
// `replies` and `received`, and `threadsMutex` guards `connections`. The descriptors, the port and
// the TLS fields are set before the accept thread starts and are not changed until all threads are
// joined, so they are read without a lock.
struct LoopbackServer::State {
    int listenFd = -1;
    int port = 0;
    int wakeRead = -1;  // readable once the server stops; every wait polls it
    int wakeWrite = -1;
    std::atomic<bool> stopping{false};

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, LoopbackServer::Handler> replies;
    std::vector<LoopbackRequest> received;

    SSL_CTX* tls = nullptr;
    std::chrono::milliseconds handshakeDelay{0};
    std::string certificatePem;

    std::thread acceptor;
    std::mutex threadsMutex;
    // Finished threads stay in the list too, until the destructor joins them.
    std::list<std::thread> connections;

    // Waits for the socket to be readable; false when the server stops or time runs out.
    bool waitReadable(const Conn& conn, int timeoutMs) const {
        // Bytes that OpenSSL has already decrypted no longer show on the socket. Without this
        // check, poll could wait out the whole time limit although data is at hand.
        if (conn.ssl && SSL_pending(conn.ssl) > 0) return true;
        return waitReadable(conn.fd, timeoutMs);
    }

    bool waitReadable(int fd, int timeoutMs) const {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        const int n = ::poll(fds, 2, timeoutMs);
        // The stop signal wins even when the socket has data as well.
        if (n <= 0 || (fds[1].revents & POLLIN)) return false;
        // A hang-up or an error counts as readable, so that the caller's next read reports it.
        return (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }

    // Sleeps unless the server stops first.
    bool pause(std::chrono::milliseconds time) const {
        // Zero must return at once, and a negative time must not reach poll, which would take it
        // as no limit.
        if (time.count() <= 0) return !stopping;
        pollfd fd{wakeRead, POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(time.count()));
        return !stopping;
    }

    // Waits until the gate opens; false when the server stops first.
    bool waitForGate(const LoopbackGate& gate) const {
        // The gate is a bare flag that wakes nobody, so it is looked at every 2 ms; pause() ends
        // the loop when the server stops.
        while (!gate.isOpen())
            if (!pause(std::chrono::milliseconds(2))) return false;
        return !stopping;
    }

    bool sendAll(const Conn& fd, std::string_view data) const {
        while (!data.empty()) {
            // A write may take only part of the data, so the rest is sent in further rounds. Empty
            // data succeeds without a write.
            const ssize_t n = fd.write(data.data(), data.size());
            if (n <= 0) return false;
            data.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Reads until `buffer` holds `wanted` bytes; false on close, stop or a 5 s silence.
    bool fill(const Conn& fd, std::string& buffer, std::size_t wanted) const {
        char chunk[16384];
        while (buffer.size() < wanted) {
            if (!waitReadable(fd, 5000)) return false;
            // One read can bring more than was asked for. The surplus stays in `buffer`, where
            // callers find the start of the body or the next chunk.
            const ssize_t n = fd.read(chunk, sizeof chunk);
            if (n <= 0) return false;
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
        return true;
    }

    // Leaves the marker's position in `at`. Each round searches again from `from`, so a marker
    // split over two reads is still found. It gives up once more than 1 MiB is held without the
    // marker.
    bool readUntil(const Conn& fd, std::string& buffer, std::string_view marker, std::size_t from, std::size_t& at) const {
        while ((at = buffer.find(marker, from)) == std::string::npos) {
            if (buffer.size() > (1u << 20)) return false;
            if (!fill(fd, buffer, buffer.size() + 1)) return false;
        }
        return true;
    }

    // Reads the head up to the blank line, then the body by chunks or by length; with neither
    // header the body stays empty. Gives nothing on a close, a stop, a long silence or a bad
    // request line, while a length that is no number makes std::stoul throw, which serveRequest()
    // catches.
    std::optional<LoopbackRequest> readRequest(const Conn& fd) const {
        std::string buffer;
        std::size_t end = 0;
        if (!readUntil(fd, buffer, "\r\n\r\n", 0, end)) return std::nullopt;
        LoopbackRequest request;
        std::size_t lineEnd = buffer.find("\r\n");
        {
            const std::string line = buffer.substr(0, lineEnd);
            const auto a = line.find(' ');
            // When there is no first space, `a + 1` wraps to 0 and this search finds nothing
            // either; the check below covers both cases.
            const auto b = line.find(' ', a + 1);
            if (a == std::string::npos || b == std::string::npos) return std::nullopt;
            request.method = line.substr(0, a);
            request.target = line.substr(a + 1, b - a - 1);
            // "/func?x=1" gives "/func". Without a query, find returns npos and substr keeps the
            // whole target.
            request.path = request.target.substr(0, request.target.find('?'));
        }
        // The last header line ends exactly at `end`, so `pos` becomes end + 2 and the loop stops.
        // With no headers, it starts there already.
        for (std::size_t pos = lineEnd + 2; pos < end;) {
            const std::size_t next = buffer.find("\r\n", pos);
            const std::string line = buffer.substr(pos, next - pos);
            pos = next + 2;
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
        }
        // Whatever arrived after the blank line is the start of the body.
        std::string rest = buffer.substr(end + 4);
        if (auto expect = headerValue(request.headers, "Expect"); expect && sameName(*expect, "100-continue")) {
            // A client that sent this header may hold its body back until it sees the interim
            // answer, so this goes out before the body is read.
            if (!sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n")) return std::nullopt;
        }
        if (auto te = headerValue(request.headers, "Transfer-Encoding"); te && sameName(*te, "chunked")) {
            std::size_t pos = 0;
            for (;;) {
                std::size_t lineAt = 0;
                if (!readUntil(fd, rest, "\r\n", pos, lineAt)) return std::nullopt;
                // Chunk sizes are hexadecimal. For "5\r\nhello\r\n0\r\n\r\n" the size line ends at
                // 1, the data starts at 3, and the next size line starts at 3 + 5 + 2 = 10; there
                // the size 0 ends the body.
                const std::size_t size = std::stoul(rest.substr(pos, lineAt - pos), nullptr, 16);
                pos = lineAt + 2;
                if (!fill(fd, rest, pos + size + 2)) return std::nullopt;
                request.body += rest.substr(pos, size);
                pos += size + 2;
                if (size == 0) break;
            }
        } else if (auto length = headerValue(request.headers, "Content-Length")) {
            const std::size_t size = std::stoul(*length);
            if (!fill(fd, rest, size)) return std::nullopt;
            request.body = rest.substr(0, size);
        }
        return request;
    }

    // Sends the scripted reply, and returns early as soon as a write fails or the server stops.
    // The caller closes the connection in every case, so returning is also how a drop is made.
    void answer(const Conn& fd, const LoopbackReply& reply, bool headOnly) const {
        if (!pause(reply.delay)) return;
        if (reply.gate && !waitForGate(*reply.gate)) return;
        if (reply.drop) return;
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
        for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
        if (reply.chunked) {
            head += "Transfer-Encoding: chunked\r\n";
        } else {
            head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        }
        head += "Connection: close\r\n\r\n";
        // A HEAD request gets the same headers, body length included, but no body.
        if (!sendAll(fd, head) || headOnly) return;

        std::size_t limit = reply.body.size();
        if (reply.stallAfter) limit = std::min(*reply.stallAfter, limit);
        if (reply.dropAfter) limit = std::min(*reply.dropAfter, limit);
        // Without a piece size the body goes out in one piece; the minimum of 1 keeps the loop's
        // step above zero. With 10 bytes and a piece size of 4, the pieces are 4, 4 and 2, with a
        // pause before the second and the third.
        const std::size_t piece = reply.pieceSize > 0 ? reply.pieceSize : std::max<std::size_t>(limit, 1);
        for (std::size_t at = 0; at < limit; at += piece) {
            if (at > 0 && !pause(reply.pieceDelay)) return;
            const std::string_view part = std::string_view(reply.body).substr(at, std::min(piece, limit - at));
            if (reply.chunked) {
                char size[32];
                std::snprintf(size, sizeof size, "%zx\r\n", part.size());
                if (!sendAll(fd, size) || !sendAll(fd, part) || !sendAll(fd, "\r\n")) return;
            } else if (!sendAll(fd, part)) {
                return;
            }
        }
        if (reply.stallAfter) {
            // Silent until the client hangs up (readable at EOF) or the server stops.
            char sink[256];
            while (waitReadable(fd, 60000) && fd.read(sink, sizeof sink) > 0) {
            }
            return;
        }
        // The zero chunk marks a complete body. After dropAfter it is left out, so the client can
        // tell that the body was cut short.
        if (reply.chunked && !reply.dropAfter) sendAll(fd, "0\r\n\r\n");
    }

    // Owns `fd` and closes it on every path.
    void serve(int fd) {
        Conn conn{fd, nullptr};
        if (tls) {
            // A client that rejects the certificate hangs up mid-handshake; the time-out only
            // guards against one that never answers.
            timeval limit{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
            if (!pause(handshakeDelay)) {
                ::close(fd);
                return;
            }
            conn.ssl = SSL_new(tls);
            SSL_set_fd(conn.ssl, fd);
            if (SSL_accept(conn.ssl) != 1) {
                SSL_free(conn.ssl);
                ::close(fd);
                return;
            }
        }
        serveRequest(conn);
        if (conn.ssl) {
            // Sends the TLS close notice, so it has to come before the socket is shut down.
            SSL_shutdown(conn.ssl);
            SSL_free(conn.ssl);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    void serveRequest(const Conn& fd) {
        std::optional<LoopbackRequest> request;
        try {
            request = readRequest(fd);
        } catch (const std::exception&) {
            // A malformed length or chunk size: hang up, as a real server would.
            return;
        }
        // A request that could not be read is neither recorded nor answered.
        if (request) {
            LoopbackReply reply = LoopbackReply::text(404, "not scripted");
            {
                // Recording the request and choosing its reply happen under one lock, before any
                // delay, so waitForRequests() can return while the answer is still held back. The
                // lock is released before answer(), which may take long, so other connections can
                // go on.
                std::lock_guard lock(mutex);
                received.push_back(*request);
                if (auto it = replies.find(request->path); it != replies.end()) reply = it->second(*request);
            }
            changed.notify_all();
            answer(fd, reply, request->method == "HEAD");
        }
    }

    void acceptLoop() {
        // TLS writes go through write(), which raises SIGPIPE when a client hangs up; blocked
        // here (and in the connection threads, which inherit the mask) it becomes EPIPE.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        while (!stopping) {
            // No time limit here: the thread sleeps until a client connects or the stop byte
            // arrives.
            if (!waitReadable(listenFd, -1)) break;
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(threadsMutex);
            connections.emplace_back([this, fd] { serve(fd); });
        }
    }
};

LoopbackReply LoopbackReply::text(int status, std::string body, std::string contentType) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    // An empty content type means that no Content-Type header is sent.
    if (!contentType.empty()) reply.headers.emplace_back("Content-Type", std::move(contentType));
    return reply;
}

std::optional<std::string> LoopbackRequest::header(std::string_view name) const { return headerValue(headers, name); }

LoopbackServer::LoopbackServer() : state_(std::make_shared<State>()) { start(); }

LoopbackServer::LoopbackServer(LoopbackTls tls) : state_(std::make_shared<State>()) {
    state_->tls = SSL_CTX_new(TLS_server_method());
    if (!state_->tls) throw std::runtime_error("loopback server: no TLS context");
    // The context must be complete before start(), since connections use it from then on.
    state_->certificatePem = makeCertificate(state_->tls, tls.certificateName);
    state_->handshakeDelay = tls.handshakeDelay;
    start();
}

void LoopbackServer::start() {
    State& s = *state_;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("loopback server: no pipe");
    s.wakeRead = pipeFds[0];
    s.wakeWrite = pipeFds[1];
    s.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (s.listenFd < 0 || ::bind(s.listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(s.listenFd, 64) != 0 ||
        ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    s.port = ntohs(address.sin_port);
    // Started last, when all the fields it reads are set. It holds a plain reference to the state,
    // which is sound because the destructor joins it.
    s.acceptor = std::thread([&s] { s.acceptLoop(); });
}

// The order matters. The flag and the byte come first, to end every wait; then the accept thread
// is joined, so no connection can be added while the list is walked; the descriptors and the TLS
// context go last, as the threads use them until they end.
LoopbackServer::~LoopbackServer() {
    State& s = *state_;
    s.stopping = true;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s.wakeWrite, &byte, 1);
    s.acceptor.join();
    {
        std::lock_guard lock(s.threadsMutex);
        for (std::thread& t : s.connections) t.join();
    }
    ::close(s.listenFd);
    ::close(s.wakeRead);
    ::close(s.wakeWrite);
    if (s.tls) SSL_CTX_free(s.tls);
}

int LoopbackServer::port() const { return state_->port; }

const std::string& LoopbackServer::certificatePem() const { return state_->certificatePem; }

std::string LoopbackServer::url(std::string_view path) const {
    return (state_->tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(state_->port) + std::string(path);
}

void LoopbackServer::on(std::string path, LoopbackReply reply) {
    // A fixed reply is stored as a handler that returns a copy each time. Copies share the same
    // gate, so opening it releases all of them.
    on(std::move(path), Handler([reply = std::move(reply)](const LoopbackRequest&) { return reply; }));
}

void LoopbackServer::on(std::string path, Handler handler) {
    std::lock_guard lock(state_->mutex);
    // Scripting a path again replaces its earlier answer.
    state_->replies[std::move(path)] = std::move(handler);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
    // The result is a copy, because connection threads may append to the record once the lock is
    // gone.
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->received.size();
}

bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    // The condition is checked before waiting, so requests that came in earlier count too.
    return state_->changed.wait_for(lock, timeout, [&] { return state_->received.size() >= count; });
}

RefusingPort::RefusingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("refusing port: cannot bind 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

std::string RefusingPort::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::optional<std::vector<FormPart>> parseMultipart(const std::string& contentType, const std::string& body) {
    const auto at = contentType.find("boundary=");
    if (at == std::string::npos) return std::nullopt;
    // Skips the 9 characters of "boundary=". What follows a semicolon is cut off and a pair of
    // quotes removed, so `"abc"; x=1` gives abc.
    std::string boundary = contentType.substr(at + 9);
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"') {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    const std::string delimiter = "--" + boundary;
    std::size_t pos = body.find(delimiter);
    if (pos == std::string::npos) return std::nullopt;
    std::vector<FormPart> parts;
    // At the top of each round `pos` stands on a delimiter. After it, "--" ends the body and a
    // line break starts another part; anything else is malformed.
    for (;;) {
        pos += delimiter.size();
        if (body.compare(pos, 2, "--") == 0) return parts;  // closing delimiter
        if (body.compare(pos, 2, "\r\n") != 0) return std::nullopt;
        pos += 2;
        const std::size_t headEnd = body.find("\r\n\r\n", pos);
        if (headEnd == std::string::npos) return std::nullopt;
        FormPart part;
        for (std::size_t line = pos; line < headEnd;) {
            std::size_t next = body.find("\r\n", line);
            if (next > headEnd) next = headEnd;
            const std::string text = body.substr(line, next - line);
            line = next + 2;
            const auto colon = text.find(':');
            if (colon == std::string::npos) return std::nullopt;
            part.headers.emplace_back(text.substr(0, colon), trim(text.substr(colon + 1)));
        }
        // The line break before a delimiter belongs to the delimiter, so it is searched for
        // together with it and left out of the data.
        const std::size_t next = body.find("\r\n" + delimiter, headEnd + 4);
        if (next == std::string::npos) return std::nullopt;
        part.data = body.substr(headEnd + 4, next - headEnd - 4);
        const std::string disposition = headerValue(part.headers, "Content-Disposition").value_or("");
        const auto param = [&](const std::string& key) -> std::optional<std::string> {
            // The leading "; " keeps a search for name from matching inside filename.
            const std::string marker = "; " + key + "=\"";
            const auto start = disposition.find(marker);
            if (start == std::string::npos) return std::nullopt;
            const auto valueStart = start + marker.size();
            return disposition.substr(valueStart, disposition.find('"', valueStart) - valueStart);
        };
        part.name = param("name").value_or("");
        part.fileName = param("filename");
        part.contentType = headerValue(part.headers, "Content-Type").value_or("");
        parts.push_back(std::move(part));
        // Skips the line break only, so that the next round starts on the delimiter itself.
        pos = next + 2;
    }
}

}  // namespace testsupport
