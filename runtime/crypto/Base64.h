#pragma once
// Base64 with the standard alphabet and "=" padding (RFC 4648).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/io/Result.h"

namespace runtime::crypto {

std::string base64Encode(std::span<const std::uint8_t> data);
std::string base64Encode(std::string_view text);

// Spaces, tabs and line breaks are skipped (wrapped text from a server); any other character
// outside the alphabet, a length that is not a multiple of four, or misplaced padding is refused.
Result<Bytes> base64Decode(std::string_view text);

}  // namespace runtime::crypto
