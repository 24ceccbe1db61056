#pragma once
// Bundle files made in memory for tests: a 10-byte header and a ZIP archive of the given
// entries, names written exactly as given (so tests can make hostile ones).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using BundleEntries = std::vector<std::pair<std::string, std::string>>;

// The archive only (no header).
std::vector<std::uint8_t> zipArchive(const BundleEntries& entries);
// Header + archive.
std::vector<std::uint8_t> bundleFile(const BundleEntries& entries);
std::string bundleText(const BundleEntries& entries);

// A small PNG picture of one colour.
std::string pngPicture(int width, int height, std::uint32_t rgba);

// A well-formed bundle: object "badge" (an Image of the bundle's picture "dot"), picture "dot"
// (a 40 x 40 PNG), named by the manifest.
BundleEntries goodBundle(const std::string& name = "test/badge");

}  // namespace testsupport
