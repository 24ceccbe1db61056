#pragma once
// AES-256 in ECB mode with PKCS7 padding: the cipher of enciphered downloads. The key is always
// passed in (it is a setting); a key of the wrong length or a bad ciphertext is an Error.
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/io/Result.h"

namespace runtime::crypto {

inline constexpr std::size_t kAes256KeyLength = 32;
inline constexpr std::size_t kAesBlockLength = 16;

Result<Bytes> aes256EcbEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key);
Result<Bytes> aes256EcbDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key);

// The key as the UTF-8 bytes of a text setting.
inline std::span<const std::uint8_t> keyBytes(std::string_view key) {
    return {reinterpret_cast<const std::uint8_t*>(key.data()), key.size()};
}

}  // namespace runtime::crypto
