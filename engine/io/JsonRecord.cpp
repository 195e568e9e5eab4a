#include "engine/io/JsonRecord.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The deepest nesting of arrays and objects in `text`, strings skipped. Only
// counted up to `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Parsing itself is not recursive, but copying, comparing and destroying
    // a value is: a damaged file nested a hundred thousand deep would
    // overflow the stack long after it was read.
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        result.error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return result;
    }
    try {
        result.value = Json::parse(text.begin(), text.end());
        result.ok = true;
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax errors: a number beyond a double ("1e400") throws
        // out_of_range, which would otherwise end the game on a damaged file.
        result.error = e.what();
    }
    return result;
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// The shortest decimal that names this float, widened to the double nearest
// that decimal: the double then prints as the same short text.
double ShortestAsDouble(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    return ShortestAsDouble(value);
}

namespace jsonrecord {

std::string PathText(const Path* path) {
    std::vector<const Path*> chain;
    for (; path; path = path->parent) chain.push_back(path);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& p = **it;
        if (p.name) {
            if (!text.empty()) text += '.';
            text += p.name;
        } else if (p.key) {
            text += "[\"" + *p.key + "\"]";
        } else {
            text += "[" + std::to_string(p.index) + "]";
        }
    }
    return text;
}

void Fail(const Path* path, std::string_view problem) {
    if (!path) throw JsonFieldError(std::string(problem));
    throw JsonFieldError("field \"" + PathText(path) + "\": " + std::string(problem));
}

void FailType(const Path* path, std::string_view expected, const Json& got) {
    Fail(path, "expected " + std::string(expected) + ", got " + got.type_name());
}

void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    AppendDouble(out, ShortestAsDouble(value));
}

void AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The very call, and buffer size, the serializer prints a number with, so
    // the digits are its own (JsonRecordTest pins the equality with DumpJson).
    std::array<char, 64> buffer;
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), end);
}

void AppendInteger(std::string& out, std::int64_t value) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendInteger(std::string& out, std::uint64_t value) {
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendString(std::string& out, std::string_view text) {
    // Beyond ASCII the serializer validates the UTF-8 and replaces what is
    // invalid; such text is rare enough to go through it.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        out += DumpJson(Json(std::string(text)));
        return;
    }
    out += '"';
    size_t plain = 0;  // the start of the characters not yet appended
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        out += '\\';
        switch (c) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '\b':
                out += 'b';
                break;
            case '\t':
                out += 't';
                break;
            case '\n':
                out += 'n';
                break;
            case '\f':
                out += 'f';
                break;
            case '\r':
                out += 'r';
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                const char code[] = {'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(code, sizeof code);
            }
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

}  // namespace jsonrecord
}  // namespace engine
