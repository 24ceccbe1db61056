/*
 * Hashes the bytes with OpenSSL's one-shot MD5 and spells the digest in hex; an empty string means
 * the digest failed, even for empty input.
 */
#include "runtime/crypto/Digest.h"

#include <openssl/evp.h>

#include <memory>

namespace runtime::crypto {

std::string md5Hex(std::string_view text) {
    return md5Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string md5Hex(std::span<const std::uint8_t> data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest only fails when the digest is unavailable or memory runs out.
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, keeping leading zeros: 0x0a becomes "0a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

}  // namespace runtime::crypto
