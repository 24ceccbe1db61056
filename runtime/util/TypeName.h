#pragma once
// The plain name of a type ("UIManager", not "sudoku::UIManager"), for object names and logs.
// A type may set its own with `static constexpr const char* TypeName = "...";`.
#include <string>
#include <typeinfo>

namespace runtime {

std::string demangledName(const std::type_info& type);

template <typename T>
std::string typeName() {
    if constexpr (requires { T::TypeName; }) {
        return std::string(T::TypeName);
    } else {
        return demangledName(typeid(T));
    }
}

// The dynamic type of an object, through a base pointer.
template <typename T>
std::string typeNameOf(const T& object) {
    return demangledName(typeid(object));
}

}  // namespace runtime
