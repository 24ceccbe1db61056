#pragma once
// Helpers shared by the fuzz programs: the input as text, split into parts, and a quiet log.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Cuts the input at each "\n--\n" so one input can feed several readers in turn.
std::vector<std::string_view> SplitParts(std::string_view text, std::size_t maxParts = 8);

// Info lines off; called once from each program's LLVMFuzzerInitialize.
void QuietLog();

// A fresh persistent folder for programs that store what they read (removed at exit).
const std::string& ScratchFolder();

}  // namespace fuzz

namespace runtime {
class Host;
}

namespace fuzz {

// The engine booted headless once per program on the scratch folder, with the shipped data
// folder (templates, sprites, key/value store), for readers that build objects or store what
// they read.
runtime::Host& HeadlessHost();

}  // namespace fuzz
