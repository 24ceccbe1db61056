/*
 * Both public functions go through run(), which checks the sizes, drives one OpenSSL cipher
 * context from set-up to final block and returns either the whole output or an Error.
 */
#include "runtime/crypto/Aes.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include <fmt/format.h>

namespace runtime::crypto {
namespace {

// Lets unique_ptr free the context on every return path, including the early errors.
struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

Result<Bytes> run(std::span<const std::uint8_t> input, std::span<const std::uint8_t> key, bool encrypt) {
    const char* what = encrypt ? "aes encrypt" : "aes decrypt";
    // OpenSSL takes the key as a bare pointer without a length, so a shorter key would be read
    // past its end.
    if (key.size() != kAes256KeyLength)
        return Error{fmt::format("{}: key is {} bytes, AES-256 needs {}", what, key.size(), kAes256KeyLength)};
    if (!encrypt && (input.empty() || input.size() % kAesBlockLength != 0))
        return Error{fmt::format("{}: {} bytes is not a whole number of blocks", what, input.size())};
    // OpenSSL counts in int; keeping one block spare means the padded output length fits as well.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockLength) return Error{fmt::format("{}: input too large", what)};
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return Error{fmt::format("{}: cannot set up the cipher", what)};
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);  // PKCS7
    // Padding always adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16 bytes also to 32.
    Bytes out(input.size() + kAesBlockLength);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return Error{fmt::format("{}: cipher failed", what)};
    int last = 0;
    // When decrypting, the last block is held back until here, where its padding is checked and
    // removed.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return Error{fmt::format("{}: bad padding (wrong key or damaged data)", what)};
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

Result<Bytes> aes256EcbEncrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key) {
    return run(plain, key, true);
}

Result<Bytes> aes256EcbDecrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key) {
    return run(cipher, key, false);
}

}  // namespace runtime::crypto
