/*
 * Turns the compiler's encoded type name into a readable one without its outer namespaces, or
 * works on the raw name when demangling fails.
 */
#include "runtime/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace runtime {

std::string demangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer releases it with free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // Drop template arguments' namespaces only at the outer level: "a::b::C<x::Y>" -> "C<x::Y>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace runtime
