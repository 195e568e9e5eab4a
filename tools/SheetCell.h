#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/EnumName.h"

namespace KivCore {

// One spreadsheet cell converted to a field's type. No value (a cell that does
// not convert, or a type the sheet cannot hold) leaves the field at the zero
// value of its type.
class SheetCell {
public:
    // Optional white space around, an optional sign, digits only.
    static std::optional<int32_t> ParseInt32(std::string_view s);
    // true or false in any letter case, optional white space around.
    static std::optional<bool> ParseBool(std::string_view s);
    // Commas read as decimal points; sign, point and exponent allowed, no
    // group separators.
    static std::optional<float> ParseFloat(std::string_view s);
    static std::optional<double> ParseDouble(std::string_view s);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view s);

    template <class T>
    static std::optional<T> Parse(std::string_view s) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(s);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return ParseInt32(s);
        } else if constexpr (std::is_same_v<T, bool>) {
            return ParseBool(s);
        } else if constexpr (std::is_same_v<T, float>) {
            return ParseFloat(s);
        } else if constexpr (std::is_same_v<T, double>) {
            return ParseDouble(s);
        } else if constexpr (std::is_enum_v<T>) {
            return ParseEnum<T>(s);
        } else {
            return std::nullopt;
        }
    }

    // A member name in any letter case, or a number.
    template <class E>
    static std::optional<E> ParseEnum(std::string_view s) {
        std::string_view text = Trim(s);
        if (text.empty()) return std::nullopt;
        for (const auto& [value, name] : EnumEntries<E>())
            if (EqualsIgnoreCase(name, text)) return value;
        auto number = ParseInt32(text);
        if (!number) return std::nullopt;
        using U = std::underlying_type_t<E>;
        if (!std::in_range<U>(*number)) return std::nullopt;
        return static_cast<E>(static_cast<U>(*number));
    }

    // The parse, or the type's zero value.
    template <class T>
    static T ParseOrZero(std::string_view s) {
        std::optional<T> v = Parse<T>(s);
        return v ? std::move(*v) : T{};
    }
};

}  // namespace KivCore
