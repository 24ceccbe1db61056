#pragma once
// Small file services: the folder of a file, writing bytes to the persistent folder, dropping
// the 10-byte header of a downloaded bundle, and a weighted random pick. None of them throws.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/web/WebTypes.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

class PersistUtil {
public:
    static constexpr std::size_t EncryptLength = 10;

    // Makes sure the folder exists; a path with a "." names a file and its folder is made.
    static bool CreatePersistentPath(const std::string& path);
    static void WriteData2Persistence(const std::string& path, const runtime::Bytes& bytes);
    // The bytes after the header; nothing for an input shorter than the header.
    static std::optional<runtime::Bytes> StripHeader(const runtime::Bytes& bytes);
    // A random index chosen with the weights; a 0 weight is never picked unless all are 0
    // (then the last index); -1 for an empty list.
    static int WeightedIndex(const std::vector<int>& weights);
    // Points every material of the object's graphics (inactive ones included) back at the
    // installed shader of its name; a material whose shader is not installed keeps its name.
    // Returns how many were re-bound.
    static int RebindShaders(runtime::GameObject* object);
    static bool ShaderInstalled(const std::string& name);
    // Tests pin the generator; the game seeds it from entropy.
    static void Seed(std::uint64_t seed) { RND().seed(seed); }

private:
    static std::mt19937_64& RND();
};

// gzip of request texts (RFC 1952), UTF-8 in and out; failures give empty results.
class TextCompressor {
public:
    static runtime::Bytes GzipText(const std::string& text);
    static std::string GunzipText(const runtime::Bytes& bytes);
    static std::string GunzipBase64Text(const std::string& base64);
};

}  // namespace sudoku
