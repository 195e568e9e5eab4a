#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace KivCore {

// Enumerator names recovered from the compiler's function signatures, so that
// texts that show an enum value ("the member name") need no hand-kept tables.
// Values from kEnumNameMin to kEnumNameMax are found; an enum with values
// outside that range specialises EnumNameRange.
template <class E>
struct EnumNameRange {
    static constexpr int min = 0;
    static constexpr int max = 127;
};

namespace detail {

template <auto V>
constexpr std::string_view RawEnumSignature() {
    return __PRETTY_FUNCTION__;
}

// "... V = Ns::Type::Name; ..." or "[V = Ns::Name]" for a named value; an
// unnamed value shows as a cast "(Ns::Type)5" or a bare number.
constexpr std::string_view ExtractEnumName(std::string_view sig) {
    std::size_t start = sig.find("V = ");
    if (start == std::string_view::npos) return {};
    start += 4;
    std::size_t end = sig.find_first_of(";]", start);
    std::string_view name = sig.substr(start, end - start);
    if (name.empty() || name[0] == '(' || (name[0] >= '0' && name[0] <= '9') || name[0] == '-') return {};
    std::size_t colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

template <class E, int V>
constexpr std::string_view EnumNameOf() {
    return ExtractEnumName(RawEnumSignature<static_cast<E>(V)>());
}

template <class E, int... I>
constexpr auto BuildEnumNames(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{EnumNameOf<E, EnumNameRange<E>::min + I>()...};
}

template <class E>
inline constexpr auto kEnumNames =
    BuildEnumNames<E>(std::make_integer_sequence<int, EnumNameRange<E>::max - EnumNameRange<E>::min + 1>{});

}  // namespace detail

// The declared name of `value`, or an empty view when it has none.
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    auto v = static_cast<long long>(value);
    if (v < EnumNameRange<E>::min || v > EnumNameRange<E>::max) return {};
    return detail::kEnumNames<E>[static_cast<std::size_t>(v - EnumNameRange<E>::min)];
}

// The enum's named values in ascending numeric order, with their names.
template <class E>
requires std::is_enum_v<E>
constexpr auto EnumEntries() {
    constexpr auto& names = detail::kEnumNames<E>;
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (auto name : detail::kEnumNames<E>)
            if (!name.empty()) ++n;
        return n;
    }();
    std::array<std::pair<E, std::string_view>, count> out{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty())
            out[k++] = {static_cast<E>(EnumNameRange<E>::min + static_cast<int>(i)), names[i]};
    return out;
}

// The enum's named values as a JSON reader takes them: a base for a
// specialisation of engine::JsonEnumNames.
template <class E>
requires std::is_enum_v<E>
struct DeclaredEnumNames {
    static constexpr auto entries = EnumEntries<E>();
};

// Text of an enum value as a message shows it: its name, else its number.
template <class E>
requires std::is_enum_v<E> std::string EnumText(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

}  // namespace KivCore
