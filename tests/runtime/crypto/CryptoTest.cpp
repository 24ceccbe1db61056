/*
 * Checks hashing, Base64, AES-256 in ECB mode and gzip against published or tool-made answers,
 * then by round trips and by input that must be refused. Binary values are written as hex strings,
 * and two helpers convert them to bytes and back. Operations that can fail return a result with
 * ok() and error(), and most checks assert ok() before reading the value, so a failure stops the
 * test instead of reading a missing value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/crypto/Aes.h"
#include "runtime/crypto/Base64.h"
#include "runtime/crypto/Digest.h"
#include "runtime/crypto/Gzip.h"

namespace {

using runtime::Bytes;
namespace crypto = runtime::crypto;

// Reads two digits per byte, so "1f8b" gives 0x1f, 0x8b. A last unpaired digit is dropped, an
// empty string gives no bytes, and std::stoi throws on a pair that does not begin with a number.
Bytes fromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Writes the high half of the byte first and in lower case, because the results are compared with
// lower-case literals: 0x1f becomes "1f".
std::string toHex(const Bytes& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// Takes the length from the vector, so zero bytes and UTF-8 sequences come through unchanged.
std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Md5, KnownAnswers) {
    // The 80-digit message is longer than MD5's 64-byte block, so it also tests carrying state
    // from one block to the next. The others fit into one block with their padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(crypto::md5Hex(std::string_view(text)), digest) << text;
}

TEST(Base64, KnownAnswersBothWays) {
    // Lengths 0 to 6 cover each remainder of three twice or more, so encodings with no, one and
    // two '=' signs are all checked.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(crypto::base64Encode(std::string_view(plain)), encoded);
        auto decoded = crypto::base64Decode(encoded);
        ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
        EXPECT_EQ(asText(*decoded), plain);
    }
    // Every byte value survives, including the ones that map to '+' and '/'.
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    auto back = crypto::base64Decode(crypto::base64Encode(all));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, all);
}

TEST(Base64, SkipsLineBreaksAndRefusesBadInput) {
    auto wrapped = crypto::base64Decode("Zm9v\r\nYmFy\n");
    ASSERT_TRUE(wrapped.ok());
    EXPECT_EQ(asText(*wrapped), "foobar");

    // In order: an incomplete group of four, a sign outside the alphabet, too little padding, a
    // single digit that holds only six bits, data after padding, padding inside a group, the URL
    // alphabet, and padding with no data.
    const char* bad[] = {"Zm9", "Zm9v!", "Zg=", "Z===", "Zg==Zg==", "Zm=v", "Zm9v-_", "===="};
    for (const char* text : bad) EXPECT_FALSE(crypto::base64Decode(text).ok()) << text;
}

TEST(Aes256Ecb, NistVectorsAndPkcs7Padding) {
    // SP 800-38A F.1.5, ECB-AES256: four blocks, then PKCS7 adds one whole block of 0x10.
    const Bytes key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes plain = fromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string cipher =
        "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
        "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7";
    auto encrypted = crypto::aes256EcbEncrypt(plain, key);
    ASSERT_TRUE(encrypted.ok()) << encrypted.error();
    // The 64 bytes of input already fill four blocks, so padding adds a fifth and the result is 80
    // bytes. The published answer lacks that block, so only the first 128 hex digits are compared.
    ASSERT_EQ(encrypted->size(), plain.size() + 16);
    EXPECT_EQ(toHex(*encrypted).substr(0, cipher.size()), cipher);
    auto decrypted = crypto::aes256EcbDecrypt(*encrypted, key);
    ASSERT_TRUE(decrypted.ok()) << decrypted.error();
    EXPECT_EQ(*decrypted, plain);

    // FIPS-197 C.3, with the padding block it gets as a whole message.
    const Bytes fipsKey = fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    auto fips = crypto::aes256EcbEncrypt(fromHex("00112233445566778899aabbccddeeff"), fipsKey);
    ASSERT_TRUE(fips.ok());
    // The first 32 digits are the published block, and the other 32 are the encrypted padding
    // block.
    EXPECT_EQ(toHex(*fips), "8ea2b7ca516745bfeafc49904b4960899f3b7504926f8bd36e3118e903a4cd4a");

    // Short messages pad to one block; empty input is one block of padding.
    for (std::size_t length : {0u, 1u, 15u, 17u}) {
        const Bytes message(length, 0x5a);
        auto sealed = crypto::aes256EcbEncrypt(message, fipsKey);
        ASSERT_TRUE(sealed.ok());
        // Padding is never empty: 0, 1 and 15 bytes give 16, while 17 bytes give 32.
        EXPECT_EQ(sealed->size(), (length / 16 + 1) * 16);
        auto opened = crypto::aes256EcbDecrypt(*sealed, fipsKey);
        ASSERT_TRUE(opened.ok());
        EXPECT_EQ(*opened, message);
    }
}

TEST(Aes256Ecb, WrongKeyOrDamagedDataIsAnError) {
    const Bytes key(32, 7);
    auto sealed = crypto::aes256EcbEncrypt(crypto::keyBytes("saved garden layout"), key);
    ASSERT_TRUE(sealed.ok());

    // Sixteen bytes would be a valid AES-128 key, but this function takes 32-byte keys only.
    EXPECT_FALSE(crypto::aes256EcbEncrypt(*sealed, Bytes(16, 7)).ok());
    EXPECT_FALSE(crypto::aes256EcbDecrypt(*sealed, Bytes(31, 7)).ok());
    EXPECT_FALSE(crypto::aes256EcbDecrypt(*sealed, Bytes{}).ok());
    // The 19-byte text is sealed into 32 bytes, so cutting one leaves 31, which is not a whole
    // number of blocks. Empty input is refused too, as even an empty message seals to one block.
    Bytes cut(sealed->begin(), sealed->end() - 1);
    EXPECT_FALSE(crypto::aes256EcbDecrypt(cut, key).ok());
    EXPECT_FALSE(crypto::aes256EcbDecrypt(Bytes{}, key).ok());

    // A different key almost always leaves invalid padding; when it does not, the text is not ours.
    auto wrong = crypto::aes256EcbDecrypt(*sealed, Bytes(32, 8));
    if (wrong.ok()) {
        EXPECT_NE(asText(*wrong), "saved garden layout");
    }
    // Padding bytes that disagree with each other are refused.
    Bytes badPad(16, 0x03);
    badPad[15] = 0x02;
    // The last byte claims two bytes of padding, but the byte before it is 5 instead of 2.
    badPad[14] = 0x05;
    auto forged = crypto::aes256EcbEncrypt(badPad, key);
    ASSERT_TRUE(forged.ok());
    // Encryption adds a valid padding block of its own after badPad. Keeping only the first 16
    // bytes makes the bad padding the end of the message.
    Bytes firstBlock(forged->begin(), forged->begin() + 16);
    EXPECT_FALSE(crypto::aes256EcbDecrypt(firstBlock, key).ok());
}

TEST(Gzip, RoundTripOfTextAndLargeData) {
    const std::string text = "caf\xc3\xa9 \xe6\x95\xb0\xe7\x8b\xac \xf0\x9f\x8c\xb1 sudoku";
    auto packed = crypto::gzipCompress(text);
    ASSERT_TRUE(packed.ok());
    // A gzip member has at least a 10-byte header and an 8-byte trailer.
    ASSERT_GE(packed->size(), 18u);
    EXPECT_EQ((*packed)[0], 0x1f);
    EXPECT_EQ((*packed)[1], 0x8b);
    auto unpacked = crypto::gzipDecompress(*packed);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error();
    EXPECT_EQ(asText(*unpacked), text);

    auto empty = crypto::gzipDecompress(*crypto::gzipCompress(std::string_view{}));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->empty());

    // More than one output buffer and one input piece.
    Bytes big(3 << 20);
    // The fixed seed gives the same data in each run. Keeping four bits of the top byte limits the
    // values to 16, so the data can be compressed but is not one long repeat. Unsigned overflow
    // wraps by definition.
    std::uint32_t x = 12345;
    for (auto& b : big) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 24 & 0x0f);
    auto bigPacked = crypto::gzipCompress(big);
    ASSERT_TRUE(bigPacked.ok());
    auto bigBack = crypto::gzipDecompress(*bigPacked);
    ASSERT_TRUE(bigBack.ok());
    EXPECT_EQ(*bigBack, big);
}

TEST(Gzip, ReadsTheOutputOfTheGzipTool) {
    // printf 'Sudoku gzip fixture: café 数独\n' | gzip -9n
    const Bytes fromTool = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x0b, 0x2e, 0x4d, 0xc9,
                            0xcf, 0x2e, 0x55, 0x48, 0xaf, 0xca, 0x2c, 0x50, 0x48, 0xcb, 0xac, 0x28, 0x29, 0x2d,
                            0x4a, 0xb5, 0x52, 0x48, 0x4e, 0x4c, 0x3b, 0xbc, 0x52, 0xe1, 0xd9, 0xd4, 0x0d, 0xcf,
                            0xbb, 0xd7, 0x70, 0x01, 0x00, 0x00, 0x90, 0x90, 0xe1, 0x22, 0x00, 0x00, 0x00};
    auto text = crypto::gzipDecompress(fromTool);
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(asText(*text), "Sudoku gzip fixture: caf\xc3\xa9 \xe6\x95\xb0\xe7\x8b\xac\n");

    // Two members one after the other, as "cat a.gz b.gz" gives.
    Bytes two = fromHex("1f8b0800000000000003cbcf4be502009fa817f804000000");
    const Bytes second = fromHex("1f8b08000000000000032b29cfe702007408179604000000");
    // The reader has to go on after the first trailer; stopping there would return only "one\n".
    two.insert(two.end(), second.begin(), second.end());
    auto both = crypto::gzipDecompress(two);
    ASSERT_TRUE(both.ok()) << both.error();
    EXPECT_EQ(asText(*both), "one\ntwo\n");
}

TEST(Gzip, RefusesBrokenData) {
    const Bytes good = *crypto::gzipCompress(std::string_view("a text that is long enough to matter"));
    // The trailer holds a four-byte checksum, then a four-byte length. Cutting five bytes leaves
    // all the compressed data but ends inside the checksum, and the sixth byte from the end,
    // changed below, also belongs to the checksum.
    Bytes cut(good.begin(), good.end() - 5);
    Bytes flipped = good;
    flipped[flipped.size() - 6] ^= 0xff;  // checksum no longer matches
    Bytes trailing = good;
    trailing.push_back(0);
    trailing.push_back(1);
    Bytes notGzip(good.begin() + 2, good.end());
    const std::pair<const char*, Bytes> cases[] = {
        {"cut short", cut}, {"bad checksum", flipped}, {"trailing junk", trailing},
        {"no header", notGzip}, {"empty", Bytes{}},
    };
    for (const auto& [name, data] : cases) EXPECT_FALSE(crypto::gzipDecompress(data).ok()) << name;

    // Output beyond the limit is refused rather than grown without end.
    auto bomb = crypto::gzipCompress(Bytes(1 << 20, 0));
    // A megabyte of zeros packs very small, so the limit of 4096 has to apply to the output, not
    // to the input.
    ASSERT_TRUE(bomb.ok());
    EXPECT_FALSE(crypto::gzipDecompress(*bomb, 4096).ok());
}

}  // namespace
