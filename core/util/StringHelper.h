#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/EnumName.h"

namespace KivCore {

// Text utilities over UTF-8. Letter case and the letter and digit classes are
// ASCII, so results do not depend on the machine's locale; white space is
// Unicode's (a no-break space is blank too).
class StringHelper {
public:
    // The patterns the slug conversions implement. std::regex has no \G, so
    // the matching is written out by hand with the same semantics.
    static constexpr std::string_view CamelCaseRegex = "([A-Za-z0-9]|\\G(?!^))([A-Z])";
    static constexpr std::string_view SnakeCaseRegex = "(.*?)_([a-zA-Z0-9])";
    static constexpr std::string_view WhitespaceRegex = "\\s+";
    static constexpr std::string_view SpecialCharRegex = "[^A-Z_]";

    static std::string TempStr;

    static bool IsNull(const char* text) { return text == nullptr || IsNull(std::string_view(text)); }
    static bool IsNull(std::string_view text);
    static std::string CompactText(std::string_view text);
    static std::string ReplaceTextSprite(char targetStr, std::string_view identifier);
    static std::string ReplaceTextSprite(std::string_view targetStr, std::string_view identifier);
    // First run of digits that fits a 32-bit int; -2 for blank text, -1 when none.
    static int ExtractNumber(std::string_view txt);
    static std::string Slugify(std::string_view txt);
    static std::string UnSlugify(std::string_view txt);
    // Hash of the text's UTF-16 code units, stable across runs and platforms.
    static int32_t GetDeterministicHashCode(std::string_view utf8);
    static int32_t GetDeterministicHashCode(std::u16string_view str);

    // First value of E (in ascending numeric order) whose name occurs in `con`,
    // case-sensitively; the zero value when none does.
    template <class E>
    requires std::is_enum_v<E>
    static E ExtractEnum(std::string_view con) {
        for (const auto& [value, name] : EnumEntries<E>())
            if (con.find(name) != std::string_view::npos) return value;
        return static_cast<E>(0);
    }

    // Length in bytes of the white-space character that starts at text[pos]
    // (tab to carriage return, space, next line, the no-break spaces and the
    // other Unicode space separators), 0 when there is none.
    static std::size_t WhiteSpaceAt(std::string_view text, std::size_t pos);
    // The same for the character that ends just before text[end].
    static std::size_t WhiteSpaceBefore(std::string_view text, std::size_t end);
};

}  // namespace KivCore
