#pragma once

#include <charconv>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "core/util/EnumName.h"

namespace KivCore {

// A value as the framework's texts show it: digits for numbers (floats in
// their shortest form), the member name for an enum value, the text itself
// for text, "True"/"False" for flags, "null" for an empty pointer.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return EnumText(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char buf[64];
        auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
        return std::string(buf, end);
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_pointer_v<T> || requires { value.get(); }) {
        if (!value) return "null";
        return ValueText(*value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace KivCore
