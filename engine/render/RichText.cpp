/*
 * Splits a marked-up string into runs that each carry one style, a sprite or a line break. Parse
 * scans for tags, passes the text between them to AddText and each tag to Apply, which either
 * changes the style stack, adds a run or refuses the tag. Text takes the style on top of the stack
 * when it is added, so pending text has to be flushed before a tag is applied. Refused tags go
 * back into the plain text.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},     {"white", 0xffffff},   {"red", 0xff0000},    {"green", 0x00ff00},
    {"blue", 0x0000ff},      {"yellow", 0xffff00},  {"orange", 0xffa500}, {"purple", 0xa020f0},
    {"cyan", 0x00ffff},      {"magenta", 0xff00ff}, {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"brown", 0xa52a2a},  {"pink", 0xffc0cb},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters for bytes above 127, such as UTF-8 text: tolower is undefined for negative
    // values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Only a matching pair is removed, so a lone or mismatched quote stays part of the value.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

struct Style {
    std::optional<Color> color;
    bool bold = false;
    float sizeScale = 1;
};

class Parser {
public:
    // The default style at the bottom of the stack is never popped, so styles_.back() is valid
    // throughout.
    Parser(float baseSize) : baseSize_(baseSize) { styles_.push_back({}); }

    // Applies a tag; false when it is not one we know (it is then shown as text).
    bool Apply(std::string_view tag) {
        // Tags match in any case. The sprite branch goes back to the original tag, so that the
        // sprite's name keeps its capitals.
        std::string lower = Lower(Trim(tag));
        std::string_view t = lower;
        if (t == "b") return Push([](Style& s) { s.bold = true; });
        if (t == "/b" || t == "/color" || t == "/size") return Pop();
        if (t == "br") {
            TextRun r;
            r.lineBreak = true;
            runs.push_back(r);
            return true;
        }
        if (t.starts_with("color=")) {
            auto c = RichText::ParseColor(t.substr(6));
            if (!c) return false;
            return Push([&](Style& s) { s.color = c; });
        }
        if (t.starts_with("size=")) {
            std::string v(Unquote(t.substr(5)));
            bool percent = !v.empty() && v.back() == '%';
            if (percent) v.pop_back();
            char* end = nullptr;
            double n = std::strtod(v.c_str(), &end);
            // A number with anything after it, such as 12px, is refused, as are zero, negatives
            // and NaN, which the negated comparison catches.
            if (v.empty() || *end != '\0' || !(n > 0)) return false;
            // 150% gives 1.5, and so does a plain 30 with a base size of 20. A base of zero, as
            // PlainText passes, gives 1 and avoids the division.
            float scale = percent ? static_cast<float>(n / 100.0)
                                  : (baseSize_ > 0 ? static_cast<float>(n) / baseSize_ : 1);
            return Push([&](Style& s) { s.sizeScale = scale; });
        }
        if (t.starts_with("sprite")) {
            std::string_view rest = Trim(Trim(tag).substr(6));
            // <sprite name="star">, <sprite name=star> or <sprite="star">
            if (Lower(rest).starts_with("name")) rest = Trim(rest.substr(4));
            if (rest.empty() || rest.front() != '=') return false;
            std::string_view name = Unquote(rest.substr(1));
            if (name.empty()) return false;
            TextRun r;
            r.sprite = std::string(name);
            r.color = styles_.back().color;
            r.sizeScale = styles_.back().sizeScale;
            runs.push_back(r);
            return true;
        }
        return false;
    }

    void AddText(std::string_view text) {
        size_t start = 0;
        // Runs one step past the end so the last piece is added too. "a\n\nb" gives a, two breaks
        // and b, with no empty text runs.
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\n') {
                if (i > start) AddPlain(text.substr(start, i - start));
                if (i < text.size()) {
                    TextRun r;
                    r.lineBreak = true;
                    runs.push_back(r);
                }
                start = i + 1;
            }
        }
    }

    std::vector<TextRun> runs;

private:
    template <class F>
    bool Push(F&& change) {
        // Copies the current style, so nested tags add up: a colour opened inside bold text stays
        // bold.
        Style s = styles_.back();
        change(s);
        styles_.push_back(s);
        return true;
    }
    bool Pop() {
        // A closing tag with nothing open is harmless: ignore it rather than show it.
        if (styles_.size() > 1) styles_.pop_back();
        return true;
    }
    void AddPlain(std::string_view text) {
        const Style& s = styles_.back();
        // Text in the same style extends the last run, so a refused tag rejoins the words around
        // it. Sprites and line breaks are not extended.
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.sprite.empty() && !last.lineBreak && last.bold == s.bold &&
                last.sizeScale == s.sizeScale && last.color == s.color) {
                last.text.append(text);
                return;
            }
        }
        TextRun r;
        r.text = std::string(text);
        r.color = s.color;
        r.bold = s.bold;
        r.sizeScale = s.sizeScale;
        runs.push_back(r);
    }

    float baseSize_;
    std::vector<Style> styles_;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::vector<int> d;
        for (char c : hex) {
            int v = HexDigit(c);
            if (v < 0) return std::nullopt;
            d.push_back(v);
        }
        auto byte = [&](size_t i) { return static_cast<uint8_t>(d[i] * 16 + d[i + 1]); };
        // Multiplying by 17 repeats the digit, as the short form means: 8 becomes 0x88, or 136,
        // and f becomes 255.
        auto nibble = [&](size_t i) { return static_cast<uint8_t>(d[i] * 17); };
        switch (d.size()) {
            case 3:
                return Color::RGBA8(nibble(0), nibble(1), nibble(2));
            case 4:
                return Color::RGBA8(nibble(0), nibble(1), nibble(2), nibble(3));
            case 6:
                return Color::RGBA8(byte(0), byte(2), byte(4));
            case 8:
                return Color::RGBA8(byte(0), byte(2), byte(4), byte(6));
            default:
                return std::nullopt;
        }
    }
    std::string lower = Lower(value);
    for (const NamedColor& n : kNamedColors)
        if (lower == n.name) return Color::FromHex(n.rgb);
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, float baseSize, bool richText) {
    Parser p(baseSize);
    // With markup off, only newlines split the text, and tags stay visible.
    if (!richText) {
        p.AddText(text);
        return std::move(p.runs);
    }
    size_t i = 0;
    size_t plainStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // A '<' with no '>' before the next '<' is ordinary text. In "a < b <b>c</b>" the first
        // one is skipped and the bold tag after it still works.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        // Flush the text before the tag first so the tag's style starts after it.
        if (i > plainStart) p.AddText(text.substr(plainStart, i - plainStart));
        if (p.Apply(tag)) {
            i = close + 1;
            plainStart = i;
        } else {
            // The refused tag, brackets included, starts the next stretch of plain text, and
            // scanning goes on after its '>'.
            plainStart = i;
            i = close + 1;
        }
    }
    if (plainStart < text.size()) p.AddText(text.substr(plainStart));
    return std::move(p.runs);
}

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    // Sprite runs have empty text, so they add nothing here.
    for (const TextRun& r : Parse(text, 0)) {
        if (r.lineBreak)
            out += '\n';
        else
            out += r.text;
    }
    return out;
}

}  // namespace engine
