#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Vec.h"

namespace KivCore::Common::KivLogger {

// Turns log messages into rich text for the console, under the framework's
// orange title tag. Every text operation has a twin for any streamable value.
class LogHelper {
public:
    static constexpr std::string_view Title = "KIV";
    static const engine::Color TitleColor;

    // Eight upper-case hex digits RRGGBBAA, each channel clamped to [0, 1].
    static std::string GetColor(engine::Color color);

    static std::string GetMessage(std::string_view str);
    static std::string GetMessage(std::string_view str, engine::Color color);
    static std::string GetBaseMessage(std::string_view str, engine::Color color);
    // Colours the runs of the message by the RGBA(r, g, b, a) texts it holds.
    static std::string GetColoredMessage(std::string_view str);

    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static std::string GetMessage(const T& obj) {
        return GetMessage(ToText(obj));
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static std::string
        GetMessage(const T& obj, engine::Color color) {
        return GetMessage(ToText(obj), color);
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static std::string
        GetBaseMessage(const T& obj, engine::Color color) {
        return GetBaseMessage(ToText(obj), color);
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static std::string
        GetColoredMessage(const T& obj) {
        return GetColoredMessage(ToText(obj));
    }

    template <class T>
    static std::string ToText(const T& obj) {
        std::ostringstream out;
        out << obj;
        return out.str();
    }
};

}  // namespace KivCore::Common::KivLogger
