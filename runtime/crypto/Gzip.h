#pragma once
// gzip (RFC 1952) in memory, on zlib.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/io/Result.h"

namespace runtime::crypto {

Result<Bytes> gzipCompress(std::span<const std::uint8_t> data);
Result<Bytes> gzipCompress(std::string_view text);

// Reads one or more concatenated gzip members. Output beyond maxOutput is refused so that a
// small hostile download cannot fill the memory.
inline constexpr std::size_t kDefaultMaxGunzip = std::size_t{256} << 20;
Result<Bytes> gzipDecompress(std::span<const std::uint8_t> data, std::size_t maxOutput = kDefaultMaxGunzip);

}  // namespace runtime::crypto
