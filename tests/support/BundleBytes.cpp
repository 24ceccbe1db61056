/*
 * Builds bundle files in memory, along with the entries of a valid sample. Entries become a ZIP
 * archive in a libzip buffer source, ten fixed bytes go in front, and the result is returned as a
 * byte vector or as a string of the same bytes. The sample's picture goes through a temporary
 * file, which is removed before its bytes are returned.
 */
#include "tests/support/BundleBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zip.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {

std::vector<std::uint8_t> zipArchive(const BundleEntries& entries) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    if (!zip) throw std::runtime_error("zip_open_from_source failed");
    // zip_close gives up the archive's own reference to the buffer, so this extra one keeps the
    // finished bytes readable until zip_source_free below.
    zip_source_keep(buffer);
    for (const auto& [name, data] : entries) {
        // libzip does not copy the data and reads it only in zip_close, so entries must stay
        // unchanged until then.
        zip_source_t* s = zip_source_buffer(zip, data.data(), data.size(), 0);
        // With the overwrite flag a repeated name replaces the earlier entry instead of failing.
        if (zip_file_add(zip, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("zip_file_add failed for " + name);
    }
    if (zip_close(zip) != 0) throw std::runtime_error("zip_close failed");
    zip_stat_t st;
    zip_source_stat(buffer, &st);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(st.size));
    zip_source_open(buffer);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

std::vector<std::uint8_t> bundleFile(const BundleEntries& entries) {
    std::vector<std::uint8_t> out{'T', 'E', 'S', 'T', 'H', 'E', 'A', 'D', 'E', 'R'};
    const auto archive = zipArchive(entries);
    out.insert(out.end(), archive.begin(), archive.end());
    return out;
}

std::string bundleText(const BundleEntries& entries) {
    const auto bytes = bundleFile(entries);
    return std::string(bytes.begin(), bytes.end());
}

std::string pngPicture(int width, int height, std::uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Red is the highest byte: 0x3366CCFF gives red 0x33, green 0x66, blue 0xCC and alpha 0xFF.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
    std::string out;
    // Through a temporary file: SDL_image writes PNG to files.
    char name[] = "/tmp/sudoku-png-XXXXXX";
    // mkstemp creates the file and writes its unique name into the array.
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    IMG_SavePNG(s, name);
    SDL_FreeSurface(s);
    if (FILE* f = std::fopen(name, "rb")) {
        char chunk[4096];
        std::size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.append(chunk, n);
        std::fclose(f);
    }
    std::remove(name);
    return out;
}

BundleEntries goodBundle(const std::string& name) {
    return {
        {"manifest.json", R"({"format":1,"name":")" + name +
                              R"(","objects":{"badge":"objects/badge.json"},"pictures":{"dot":"pictures/dot.png"}})"},
        {"objects/badge.json",
         R"({"format":1,"name":"badge","rect":{"sizeDelta":[40,40]},"components":[{"type":"Image","sprite":"bundle:dot"}]})"},
        {"pictures/dot.png", pngPicture(40, 40, 0x3366CCFF)},
    };
}

}  // namespace testsupport
