#pragma once
// MD5 message digests (for checking downloads and naming cache files, not for security).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace runtime::crypto {

// 32 lower-case hex digits.
std::string md5Hex(std::span<const std::uint8_t> data);
std::string md5Hex(std::string_view text);

}  // namespace runtime::crypto
