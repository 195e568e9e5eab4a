#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/JsonEnumNames.h"

namespace engine {

// Object members keep the order they were added in, so records come out in
// declaration order.
using Json = nlohmann::ordered_json;

// A member of a JSON text does not fit the record field it is read into. The
// message names the field by its path ("StageInfoList[2].currentExp").
class JsonFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonParseResult {
    bool ok = false;
    Json value;
    std::string error;
};

// Parses a whole text (a leading UTF-8 byte-order mark is skipped); never
// throws. Text nested deeper than kMaxJsonDepth is refused.
inline constexpr int kMaxJsonDepth = 256;
JsonParseResult ParseJson(std::string_view text);
// Compact text, no spaces; invalid UTF-8 in strings is replaced rather than thrown.
std::string DumpJson(const Json& value);
// A float as the JSON number with the fewest digits that reads back as the same
// float (0.1f is written 0.1, not 0.10000000149011612).
Json FloatToJson(float value);

namespace jsonrecord {

// The path of the value being read, built into text only when reading fails.
struct Path {
    const Path* parent = nullptr;
    const char* name = nullptr;        // a member, or
    const std::string* key = nullptr;  // a dictionary key, or
    size_t index = 0;                  // an array element
};
std::string PathText(const Path* path);
[[noreturn]] void Fail(const Path* path, std::string_view problem);
[[noreturn]] void FailType(const Path* path, std::string_view expected, const Json& got);

template <class T>
concept Record = requires(T& t) {
    T::EngineJsonVisitFields(t, [](const char*, auto&) {});
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
void Write(Json& out, const T& value);
template <class T>
void Read(const Json& in, T& value, const Path* path);

template <class Int>
Int ReadInteger(const Json& in, const Path* path) {
    if (!in.is_number_integer()) FailType(path, "an integer", in);
    if (in.is_number_unsigned()) {
        auto v = in.get<std::uint64_t>();
        if (!std::in_range<Int>(v)) Fail(path, "integer " + std::to_string(v) + " is out of range");
        return static_cast<Int>(v);
    }
    auto v = in.get<std::int64_t>();
    if (!std::in_range<Int>(v)) Fail(path, "integer " + std::to_string(v) + " is out of range");
    return static_cast<Int>(v);
}

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    JsonEnumNames<E>::entries;
};

// "None (0), BallLevel (1)": what a named enum accepts.
template <NamedEnum E>
std::string EnumChoices() {
    std::string text;
    for (const auto& [value, name] : JsonEnumNames<E>::entries) {
        if (!text.empty()) text += ", ";
        text += std::string(name) + " (" + std::to_string(static_cast<long long>(value)) + ")";
    }
    return text;
}

template <NamedEnum E>
E ReadNamedEnum(const Json& in, const Path* path) {
    if (in.is_string()) {
        const std::string& text = in.get_ref<const std::string&>();
        for (const auto& [value, name] : JsonEnumNames<E>::entries)
            if (name == text) return value;
        Fail(path, "\"" + text + "\" is not one of " + EnumChoices<E>());
    }
    if (!in.is_number_integer()) FailType(path, "a name or an integer", in);
    const auto number = ReadInteger<std::underlying_type_t<E>>(in, path);
    for (const auto& [value, name] : JsonEnumNames<E>::entries)
        if (static_cast<std::underlying_type_t<E>>(value) == number) return value;
    Fail(path, std::to_string(number) + " is not one of " + EnumChoices<E>());
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<Key>) {
        return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
    } else {
        static_assert(std::is_integral_v<Key>, "dictionary keys are strings, integers or enums");
        return std::to_string(key);
    }
}

template <class T, bool = std::is_enum_v<T>>
struct IntegerOf {
    using type = T;
};
template <class T>
struct IntegerOf<T, true> {
    using type = std::underlying_type_t<T>;
};

template <class Key>
Key ParseKey(const std::string& text, const Path* path) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        using Int = typename IntegerOf<Key>::type;
        Int v{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || end != text.data() + text.size())
            Fail(path, "key \"" + text + "\" is not an integer in range");
        return static_cast<Key>(v);
    }
}

template <class T>
void Write(Json& out, const T& value) {
    if constexpr (Record<T>) {
        out = Json::object();
        T::EngineJsonVisitFields(value,
                                 [&out](const char* name, const auto& member) { Write(out[name], member); });
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatToJson(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) Write(out.emplace_back(), element);
    } else if constexpr (IsMap<T>::value) {
        out = Json::object();
        for (const auto& [key, element] : value) Write(out[KeyText(key)], element);
    } else {
        out = value;  // a type with its own to_json
    }
}

template <class T>
void Read(const Json& in, T& value, const Path* path) {
    if constexpr (Record<T>) {
        if (!in.is_object()) FailType(path, "an object", in);
        T::EngineJsonVisitFields(value, [&in, path](const char* name, auto& member) {
            auto it = in.find(name);
            if (it == in.end()) return;  // missing members keep their defaults
            Path here{path, name, nullptr, 0};
            Read(*it, member, &here);
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) FailType(path, "true or false", in);
        value = in.get<bool>();
    } else if constexpr (NamedEnum<T>) {
        value = ReadNamedEnum<T>(in, path);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in, path));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(in, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (in.is_null()) return;  // a non-finite number was written as null
        if (!in.is_number()) FailType(path, "a number", in);
        double v = in.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            if (v > 3.4028234663852886e38 || v < -3.4028234663852886e38)
                Fail(path, "number is out of range for a float");
        }
        value = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) FailType(path, "a string", in);
        value = in.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) FailType(path, "an array", in);
        value.clear();
        value.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            Path here{path, nullptr, nullptr, i};
            typename T::value_type element{};
            Read(in[i], element, &here);
            value.push_back(std::move(element));
        }
    } else if constexpr (IsMap<T>::value) {
        if (!in.is_object()) FailType(path, "an object", in);
        value.clear();
        for (auto it = in.begin(); it != in.end(); ++it) {
            Path here{path, nullptr, &it.key(), 0};
            Read(it.value(), value[ParseKey<typename T::key_type>(it.key(), &here)], &here);
        }
    } else {
        try {
            in.get_to(value);  // a type with its own from_json
        } catch (const nlohmann::json::exception& e) {
            Fail(path, e.what());
        }
    }
}

}  // namespace jsonrecord

template <class T>
Json ToJson(const T& value) {
    Json out;
    jsonrecord::Write(out, value);
    return out;
}

// Reads `in` into `value`, member by member; throws JsonFieldError. On failure
// `value` may be partly filled, so read into a fresh object.
template <class T>
void FromJson(const Json& in, T& value) {
    jsonrecord::Read(in, value, nullptr);
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(ToJson(value));
}

namespace jsonrecord {

// The pieces of AppendJsonText that need no template; each appends what
// DumpJson prints for the value Write stores.
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);
void AppendInteger(std::string& out, std::int64_t value);
void AppendInteger(std::string& out, std::uint64_t value);
// Quoted and escaped, as a string value or an object key.
void AppendString(std::string& out, std::string_view text);

template <class Int>
void AppendWholeNumber(std::string& out, Int value) {
    if constexpr (std::is_signed_v<Int>)
        AppendInteger(out, static_cast<std::int64_t>(value));
    else
        AppendInteger(out, static_cast<std::uint64_t>(value));
}

// Whether every member name of the record can be written as it is: no two
// alike (a later one overwrites the earlier member in the tree) and none that
// needs escaping. Names do not depend on the value, so this is worked out
// once per type.
template <class T>
bool HasPlainDistinctNames(const T& value) {
    static const bool plain = [&value] {
        bool ok = true;
        size_t index = 0;
        T::EngineJsonVisitFields(value, [&](const char* name, const auto&) {
            for (const char* c = name; *c; ++c)
                if (auto byte = static_cast<unsigned char>(*c);
                    byte < 0x20 || byte > 0x7E || byte == '"' || byte == '\\')
                    ok = false;
            size_t other = 0;
            T::EngineJsonVisitFields(value, [&](const char* earlier, const auto&) {
                if (other++ < index && std::string_view(earlier) == name) ok = false;
            });
            ++index;
        });
        return ok;
    }();
    return plain;
}

// Keys whose text differs whenever the keys do, so a map's members are as
// many as its entries.
template <class Key>
inline constexpr bool kDistinctKeyText =
    std::is_integral_v<Key> || std::is_enum_v<Key> || std::is_same_v<Key, std::string> ||
    std::is_same_v<Key, std::string_view>;

}  // namespace jsonrecord

// Appends to `out` exactly the text DumpJson(ToJson(value)) gives, without
// building the tree: member by member as jsonrecord::Write stores them. Records,
// numbers, enums, ASCII strings and the standard containers of them allocate
// nothing beyond the growth of `out`; anything else (a type with its own
// to_json, non-ASCII text) is dumped through the tree.
template <class T>
void AppendJsonText(std::string& out, const T& value) {
    using namespace jsonrecord;
    if constexpr (Record<T>) {
        if (!HasPlainDistinctNames(value)) {
            out += DumpJson(ToJson(value));
            return;
        }
        out += '{';
        bool first = true;
        T::EngineJsonVisitFields(value, [&out, &first](const char* name, const auto& member) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += name;
            out += "\":";
            AppendJsonText(out, member);
        });
        out += '}';
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendWholeNumber(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        AppendWholeNumber(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendDouble(out, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            AppendJsonText(out, element);
        }
        out += ']';
    } else if constexpr (IsMap<T>::value) {
        using Key = typename T::key_type;
        if constexpr (!kDistinctKeyText<Key>) {
            out += DumpJson(ToJson(value));
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value) {
            if (!first) out += ',';
            first = false;
            if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
                // KeyText's std::to_string prints the same digits.
                out += '"';
                AppendWholeNumber(out, static_cast<typename IntegerOf<Key>::type>(key));
                out += '"';
            } else {
                AppendString(out, key);
            }
            out += ':';
            AppendJsonText(out, element);
        }
        out += '}';
    } else {
        out += DumpJson(ToJson(value));
    }
}

// Parses and reads a whole text; on failure returns false and, when asked,
// the reason (a parse error or the field that did not fit).
template <class T>
bool FromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed.ok) {
        if (error) *error = parsed.error;
        return false;
    }
    try {
        FromJson(parsed.value, value);
    } catch (const JsonFieldError& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

}  // namespace engine

#define ENGINE_JSON_VISIT_FIELD(member) visit(#member, self.member);

#define ENGINE_JSON_CONVERSIONS(Type)                         \
    friend void to_json(::engine::Json& j, const Type& v) {   \
        ::engine::jsonrecord::Write(j, v);                    \
    }                                                         \
    friend void from_json(const ::engine::Json& j, Type& v) { \
        ::engine::FromJson(j, v);                             \
    }

// Inside a record type: its JSON form is one member per listed field, in this
// order. Missing members keep their defaults when read; a member of the wrong
// type is a JsonFieldError naming the field.
#define ENGINE_JSON_FIELDS(Type, ...)                                                    \
    template <class Self, class Visitor>                                                 \
    static void EngineJsonVisitFields(Self& self, Visitor&& visit){NLOHMANN_JSON_EXPAND( \
        NLOHMANN_JSON_PASTE(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__))} ENGINE_JSON_CONVERSIONS(Type)

// The same with the base record's fields written first.
#define ENGINE_JSON_FIELDS_WITH_BASE(Type, Base, ...)                                   \
    template <class Self, class Visitor>                                                \
    static void EngineJsonVisitFields(Self& self, Visitor&& visit) {                    \
        using BaseRef = std::conditional_t<std::is_const_v<Self>, const Base&, Base&>;  \
        Base::EngineJsonVisitFields(static_cast<BaseRef>(self), visit);                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__)) \
    }                                                                                   \
    ENGINE_JSON_CONVERSIONS(Type)

// A record stored as an empty object.
#define ENGINE_JSON_NO_FIELDS(Type)                        \
    template <class Self, class Visitor>                   \
    static void EngineJsonVisitFields(Self&, Visitor&&) {} \
    ENGINE_JSON_CONVERSIONS(Type)
