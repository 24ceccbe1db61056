/*
 * Creates folders, writes files, cuts headers, makes weighted picks, re-applies shader names and
 * unpacks or packs text. A write goes through the folder check first and is dropped when that
 * fails. Failures end as a log line, a false or an empty result, so callers test the result
 * instead of catching. The random picks draw from one shared generator.
 */
#include "storage/PersistUtil.h"

#include <filesystem>
#include <fstream>

#include "runtime/crypto/Base64.h"
#include "runtime/crypto/Gzip.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "runtime/ui/graphics/Graphic.h"

namespace sudoku {

// The match is exact, case included.
bool PersistUtil::ShaderInstalled(const std::string& name) {
    static constexpr const char* installed[] = {"UI/Default", "MyUI/OutlineShader", "MyUI/ShadowShader",
                                                "MyUI/OutlineAndShadowShader"};
    for (const char* s : installed)
        if (name == s) return true;
    return false;
}

int PersistUtil::RebindShaders(runtime::GameObject* object) {
    if (!object) return 0;
    int rebound = 0;
    for (runtime::Graphic* g : object->getComponentsInChildren<runtime::Graphic>(true)) {
        runtime::Material* m = g->material();
        if (!m || !ShaderInstalled(m->shaderName())) continue;
        // The name stays the same; the assignment and the dirty mark after it do the re-binding.
        // The count is per graphic, so two graphics sharing one material add 2.
        m->setShaderName(m->shaderName());
        g->setMaterialDirty();
        ++rebound;
    }
    return rebound;
}

std::mt19937_64& PersistUtil::RND() {
    // Seeded at the first call and kept for the whole run, so a later Seed call restarts the
    // sequence for every user of the generator.
    static std::mt19937_64 rng{std::random_device{}()};
    return rng;
}

bool PersistUtil::CreatePersistentPath(const std::string& path) {
    std::string folder = path;
    try {
        // A dot anywhere in the path makes the part after the last slash count as a file name:
        // "save/a.json" leaves "save".
        if (folder.find('.') != std::string::npos) {
            const auto slash = folder.rfind('/');
            // Caught below, so a bare "a.json" is logged and returns false.
            if (slash == std::string::npos) throw std::invalid_argument("a file name without a folder");
            folder = folder.substr(0, slash);
        }
        if (!folder.empty() && !std::filesystem::is_directory(folder)) std::filesystem::create_directories(folder);
        return true;
    } catch (const std::exception& e) {
        runtime::logError("CreatePersistentPath path:{}\n error: {}", folder, e.what());
        return false;
    }
}

void PersistUtil::WriteData2Persistence(const std::string& path, const runtime::Bytes& bytes) {
    if (path.empty() || !CreatePersistentPath(path)) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open and a failed write both leave the stream in a failed state, so one test
    // reports either.
    if (!out) runtime::logError("WriteData2Persistence path:{}\n error: {}", path, "cannot write the file");
}

std::optional<runtime::Bytes> PersistUtil::StripHeader(const runtime::Bytes& bytes) {
    // An input of exactly 10 bytes passes and gives empty bytes, which differs from nullopt.
    if (bytes.size() < EncryptLength) return std::nullopt;
    return runtime::Bytes(bytes.begin() + EncryptLength, bytes.end());
}

// Draws r below the total and returns the first index whose running sum exceeds it. Weights {2, 0,
// 3} give r from 0 to 4: 0 and 1 pick index 0, 2 to 4 pick index 2. Negative weights count as 0.
int PersistUtil::WeightedIndex(const std::vector<int>& weights) {
    long long total = 0;
    for (int w : weights) total += std::max(w, 0);
    long long r = 0;
    if (total > 0) r = std::uniform_int_distribution<long long>(0, total - 1)(RND());
    long long running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        if (running > r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

runtime::Bytes TextCompressor::GzipText(const std::string& text) {
    auto zipped = runtime::crypto::gzipCompress(std::string_view(text));
    return zipped ? std::move(zipped.value()) : runtime::Bytes{};
}

// Bad data and a packed empty text both come back as an empty string, so callers can't tell them
// apart.
std::string TextCompressor::GunzipText(const runtime::Bytes& bytes) {
    auto plain = runtime::crypto::gzipDecompress(bytes);
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
}

std::string TextCompressor::GunzipBase64Text(const std::string& base64) {
    auto bytes = runtime::crypto::base64Decode(base64);
    return bytes ? GunzipText(bytes.value()) : std::string();
}

}  // namespace sudoku
