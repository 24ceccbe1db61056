/*
 * Both directions stream the input through zlib in pieces and collect the output via a 16 KiB
 * stack buffer. The zlib state must be released on every way out once it is set up, which the
 * compressor does by hand and the decompressor through its fail helper.
 */
#include "runtime/crypto/Gzip.h"

#include <zlib.h>

#include <algorithm>

#include <fmt/format.h>

namespace runtime::crypto {
namespace {

// zlib takes 32-bit lengths; feed it in pieces of at most this size.
constexpr std::size_t kChunk = 1 << 20;

constexpr int kGzipWindow = 15 + 16;  // 15-bit window, gzip wrapper instead of zlib's

}  // namespace

Result<Bytes> gzipCompress(std::string_view text) {
    return gzipCompress(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<Bytes> gzipCompress(std::span<const std::uint8_t> data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return Error{"gzip: cannot start the compressor"};
    Bytes out;
    std::size_t offset = 0;
    std::uint8_t buffer[16384];
    int status = Z_OK;
    do {
        const std::size_t piece = std::min(kChunk, data.size() - offset);
        stream.next_in = const_cast<Bytef*>(data.data() + offset);
        stream.avail_in = static_cast<uInt>(piece);
        offset += piece;
        // Z_FINISH goes with the last piece only: 2.5 MiB is fed as 1, 1 and 0.5 MiB. Empty input
        // finishes at once and still gives a valid gzip member.
        const int flush = offset == data.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            // Z_BUF_ERROR is not fatal here; it only says that this call could make no progress.
            if (status == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return Error{"gzip: compressor failed"};
            }
            out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (status != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

Result<Bytes> gzipDecompress(std::span<const std::uint8_t> data, std::size_t maxOutput) {
    // A gzip member has a 10-byte header and an 8-byte trailer, so anything under 18 bytes cannot
    // be one.
    if (data.size() < 18 || data[0] != 0x1f || data[1] != 0x8b) return Error{"gunzip: not gzip data"};
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return Error{"gunzip: cannot start the decompressor"};
    Bytes out;
    std::uint8_t buffer[16384];
    std::size_t offset = 0;
    auto fail = [&](std::string message) -> Result<Bytes> {
        inflateEnd(&stream);
        return Error{std::move(message)};
    };
    for (;;) {
        // Refill only when the previous piece is used up, or its unread bytes would be lost.
        if (stream.avail_in == 0 && offset < data.size()) {
            const std::size_t piece = std::min(kChunk, data.size() - offset);
            stream.next_in = const_cast<Bytef*>(data.data() + offset);
            stream.avail_in = static_cast<uInt>(piece);
            offset += piece;
        }
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof buffer - stream.avail_out;
        // Tested before appending, so out never grows past the limit; exactly maxOutput bytes are
        // accepted. The total runs across all members.
        if (out.size() + produced > maxOutput) return fail(fmt::format("gunzip: output larger than {} bytes", maxOutput));
        out.insert(out.end(), buffer, buffer + produced);
        if (status == Z_STREAM_END) {
            // Another member may follow (gzip a b > c); anything else after a member is an error.
            if (stream.avail_in == 0 && offset == data.size()) break;
            if (stream.avail_in == 0) {
                stream.next_in = const_cast<Bytef*>(data.data() + offset);
                stream.avail_in = static_cast<uInt>(std::min(kChunk, data.size() - offset));
                offset += stream.avail_in;
            }
            if (stream.avail_in < 2 || stream.next_in[0] != 0x1f || stream.next_in[1] != 0x8b)
                return fail("gunzip: trailing bytes after the data");
            // Readies the state for the next member's header but leaves next_in and avail_in
            // alone, so reading goes on where the last member ended.
            inflateReset(&stream);
            continue;
        }
        // No progress and no input left means the stream stops before its end. Without this exit
        // the loop would spin forever, since Z_BUF_ERROR is tolerated below.
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && offset == data.size())
            return fail("gunzip: data is cut short");
        if (status != Z_OK && status != Z_BUF_ERROR)
            return fail(fmt::format("gunzip: {}", stream.msg ? stream.msg : "corrupt data"));
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace runtime::crypto
