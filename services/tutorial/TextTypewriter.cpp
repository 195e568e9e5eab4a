#include "services/tutorial/TextTypewriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/scene/World.h"

namespace KivExtras {
namespace {

// Length of the tag at `pos` ("<...>"), or 0 when '<' starts no tag.
size_t TagLength(const std::string& text, size_t pos) {
    if (text[pos] != '<') return 0;
    size_t close = text.find('>', pos + 1);
    size_t reopen = text.find('<', pos + 1);
    if (close == std::string::npos || (reopen != std::string::npos && reopen < close)) return 0;
    return close - pos + 1;
}

// Bytes of the UTF-8 sequence led by this byte.
size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Walks up to `count` visible characters (tags after the last one included)
// and returns where the walk stopped; `seen` gets how many it passed.
size_t TextTypewriter::Walk(const std::string& text, int count, int& seen) {
    size_t pos = 0;
    seen = 0;
    while (pos < text.size()) {
        if (size_t tag = TagLength(text, pos)) {
            pos += tag;
            continue;
        }
        if (seen == count) break;
        pos += CharLength(static_cast<unsigned char>(text[pos]));
        ++seen;
    }
    return std::min(pos, text.size());
}

std::string TextTypewriter::VisiblePrefix(const std::string& text, int count) {
    int seen = 0;
    return text.substr(0, Walk(text, count, seen));
}

int TextTypewriter::VisibleLength(const std::string& text) {
    int seen = 0;
    Walk(text, std::numeric_limits<int>::max(), seen);
    return seen;
}

void TextTypewriter::OnCreate() {
    if (!label) label = GetComponent<engine::UiLabel>();
}

void TextTypewriter::Skip() {
    typing_ = false;
    if (label) Write(target_);
}

void TextTypewriter::Write(std::string text) {
    written_ = std::move(text);
    label->SetText(written_);
}

void TextTypewriter::OnFrame() {
    if (!label) return;
    if (label->Text() != written_) {
        target_ = label->Text();
        shown_ = 0;
        typing_ = true;
    }
    if (!typing_) return;
    shown_ += charactersPerSecond * GetWorld().GetTime().UnscaledDelta();
    int total = VisibleLength(target_);
    int count = static_cast<int>(std::floor(shown_));
    if (count >= total || charactersPerSecond <= 0) {
        Skip();
        return;
    }
    Write(VisiblePrefix(target_, count));
}

}  // namespace KivExtras
