/*
 * Cleans, converts and hashes UTF-8 text byte by byte, without a regex engine. The two white-space
 * probes are the base: trimming is built on them, and blank tests, number extraction and both slug
 * conversions start from trimming. Slugify splits at capitals before it raises the case, while
 * UnSlugify joins the parts again, though digits and symbols dropped on the way are lost. Hashing
 * first turns UTF-8 into UTF-16 and then mixes the code units. The sprite tags are assembled in
 * the shared TempStr, which is cleared at the start of each build.
 */
#include "core/util/StringHelper.h"

#include <limits>

namespace KivCore {

std::string StringHelper::TempStr;

namespace {

// Bytes of multi-byte UTF-8 characters fall outside these ASCII ranges whether char is signed or
// not, so the case conversions leave them as they are.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsUpper(c) || IsLower(c) || IsDigit(c);
}
char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// The result is a view into the caller's text, not a copy, and must not outlive it.
std::string_view Trim(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (std::size_t n = b < e ? StringHelper::WhiteSpaceAt(text, b) : 0) b += n;
    while (std::size_t n = e > b ? StringHelper::WhiteSpaceBefore(text, e) : 0) e -= n;
    return text.substr(b, e - b);
}

// Replace-all of "([A-Za-z0-9]|\G(?!^))([A-Z])" with "$1_$2". \G holds only
// where the previous match ended, so a run of capitals pairs up: after "AB"
// matched, "C" alone may match, but "CD" matches as a pair again (ABCD gives
// A_BC_D).
std::string SplitCamelCase(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    // lastMatchEnd stands in for \G. In ABC the pair "AB" matches first and leaves it at 2, so the
    // lone C at 2 gets its underscore too: A_B_C. The test for pos != 0 is the (?!^) part, which
    // keeps a leading capital from gaining an underscore.
    std::size_t pos = 0, lastMatchEnd = 0;
    while (pos < s.size()) {
        if (IsAlnum(s[pos]) && pos + 1 < s.size() && IsUpper(s[pos + 1])) {
            out += s[pos];
            out += '_';
            out += s[pos + 1];
            pos += 2;
            lastMatchEnd = pos;
        } else if (pos == lastMatchEnd && pos != 0 && IsUpper(s[pos])) {
            out += '_';
            out += s[pos];
            lastMatchEnd = ++pos;
        } else {
            out += s[pos++];
        }
    }
    return out;
}

}  // namespace

std::size_t StringHelper::WhiteSpaceAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[pos + k]); };
    const std::size_t left = text.size() - pos;
    const unsigned char c = at(0);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c == 0xC2 && left >= 2 && (at(1) == 0x85 || at(1) == 0xA0)) return 2;  // U+0085, U+00A0
    // The remaining white-space characters take three bytes, so a shorter tail cannot hold one and
    // must not be read as if it did.
    if (left < 3) return 0;
    const unsigned char c1 = at(1), c2 = at(2);
    if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;  // U+1680
    // U+2000..200A, U+2028, U+2029, U+202F
    if (c == 0xE2 && c1 == 0x80 && ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF))
        return 3;
    if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;  // U+3000
    return 0;
}

// Steps back one to three bytes and accepts a start only if the character found there ends exactly
// at `end`. For U+3000 (E3 80 80) the first two tries land on continuation bytes and give 0; the
// third gives 3.
std::size_t StringHelper::WhiteSpaceBefore(std::string_view text, std::size_t end) {
    for (std::size_t n = 1; n <= 3 && n <= end; ++n)
        if (WhiteSpaceAt(text.substr(0, end), end - n) == n) return n;
    return 0;
}

bool StringHelper::IsNull(std::string_view text) {
    return Trim(text).empty();
}

std::string StringHelper::CompactText(std::string_view text) {
    return std::string(Trim(text));
}

std::string StringHelper::ReplaceTextSprite(char targetStr, std::string_view identifier) {
    return ReplaceTextSprite(std::string_view(&targetStr, 1), identifier);
}

// The identifier goes on both sides of the target: target "5" with identifier "n" gives <sprite
// name="n5n">.
std::string StringHelper::ReplaceTextSprite(std::string_view targetStr, std::string_view identifier) {
    TempStr.clear();
    TempStr += "<sprite name=\"";
    TempStr += identifier;
    TempStr += targetStr;
    TempStr += identifier;
    TempStr += "\">";
    return TempStr;
}

// A minus sign is just another non-digit, so "-5" gives 5. A run too big for an int is skipped
// whole and the search goes on: "99999999999 b7" gives 7.
int StringHelper::ExtractNumber(std::string_view txt) {
    if (IsNull(txt)) return -2;
    std::size_t pos = 0;
    while (pos < txt.size()) {
        while (pos < txt.size() && !IsDigit(txt[pos])) ++pos;
        long long value = 0;
        bool fits = pos < txt.size();
        for (; pos < txt.size() && IsDigit(txt[pos]); ++pos) {
            value = value * 10 + (txt[pos] - '0');
            // Testing after each digit keeps value within int range before the next
            // multiplication, so the long long cannot overflow however long the run is.
            if (value > std::numeric_limits<int>::max()) {
                fits = false;
                value = 0;
                while (pos < txt.size() && IsDigit(txt[pos])) ++pos;
                break;
            }
        }
        if (fits) return static_cast<int>(value);
    }
    return -1;
}

// "myItem 2" is split into "my_Item 2" and ends as "MY_ITEM_": the white-space run becomes one
// underscore and the digit is dropped. Splitting has to come first, since raising the case erases
// the boundaries it looks for.
std::string StringHelper::Slugify(std::string_view txt) {
    std::string split = SplitCamelCase(Trim(txt));
    std::string out;
    out.reserve(split.size());
    for (std::size_t i = 0; i < split.size();) {
        if (WhiteSpaceAt(split, i) > 0) {
            while (std::size_t n = WhiteSpaceAt(split, i)) i += n;
            out += '_';
            continue;
        }
        char c = ToUpper(split[i++]);
        if (IsUpper(c) || c == '_') out += c;
    }
    return out;
}

// "MY_ITEM" becomes "myItem" in the loop and "MyItem" at the end. An underscore goes only when an
// ASCII letter or digit follows it, so "A__B" keeps one and gives "A_B".
std::string StringHelper::UnSlugify(std::string_view txt) {
    std::string_view trimmed = Trim(txt);
    std::string out;
    out.reserve(trimmed.size());
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        char c = ToLower(trimmed[i]);
        if (c == '_' && i + 1 < trimmed.size() && IsAlnum(trimmed[i + 1])) {
            out += ToUpper(ToLower(trimmed[++i]));
            continue;
        }
        out += c;
    }
    if (!out.empty()) out[0] = ToUpper(out[0]);
    return out;
}

int32_t StringHelper::GetDeterministicHashCode(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // Counts the continuation bytes the lead byte promises; -1 marks a byte that cannot start
        // a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cont & 0x3F);
        }
        // A bad sequence yields one U+FFFD and moves on by a single byte, so decoding picks up
        // again at the next valid lead byte.
        if (!valid || cp > 0x10FFFF) {
            units += u'\uFFFD';
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Characters above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, which gives D83D
        // and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (cp >> 10));
            units += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            units += static_cast<char16_t>(cp);
        }
    }
    return GetDeterministicHashCode(std::u16string_view(units));
}

// Units at even positions feed h1 and those at odd positions h2; the two are joined at the end.
// Changing a constant or the order changes the hashes, and so breaks comparison with values kept
// from before.
int32_t StringHelper::GetDeterministicHashCode(std::u16string_view str) {
    // Unsigned arithmetic gives the 32-bit wrap-around without signed overflow.
    uint32_t h1 = (5381u << 16) + 5381u;
    uint32_t h2 = h1;
    for (std::size_t i = 0; i < str.size(); i += 2) {
        h1 = (h1 * 33u) ^ str[i];
        // With an odd length the last unit has no partner, and h2 stays as it is.
        if (i == str.size() - 1) break;
        h2 = (h2 * 33u) ^ str[i + 1];
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace KivCore
