#include "engine/io/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    try {
        result.value = Json::parse(text.begin(), text.end());
        result.ok = true;
    } catch (const nlohmann::json::parse_error& e) {
        result.error = e.what();
    }
    return result;
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The shortest decimal that names this float, widened to the double nearest
    // that decimal: the double then prints as the same short text.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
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

}  // namespace jsonrecord
}  // namespace engine
