#include "publisher/monetization/PrivacyButton.h"

#include <string>

#include "core/camera/OpenURL.h"
#include "core/util/StringHelper.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "publisher/sdk/CorvaneSettings.h"

namespace KivExtras::MonetizationSystems {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// For the log: a refused link may hold control characters.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

bool PrivacyButton::IsOpenableLink(std::string_view url) {
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() == schemeLength || url[schemeLength] == '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void PrivacyButton::OnCreate() {
    engine::UiButton* b = button.Get();
    if (!b) return;
    engine::Ref<PrivacyButton> self(this);
    b->AddClickListener([self] {
        if (self) self->OpenPrivacyPolicy();
    });
}

bool PrivacyButton::OpenPrivacyPolicy() {
    const Corvane_SDK::CorvaneSettings* settings = Corvane_SDK::CorvaneSettings::Instance();
    if (!settings) {
        engine::Log::Warning("PrivacyButton: no publisher settings, no privacy-policy link to open");
        return false;
    }
    // Settings strings are read without surrounding white space.
    const std::string url = KivCore::StringHelper::CompactText(settings->PrivacyPolicyUrl);
    if (!IsOpenableLink(url)) {
        engine::Log::Warning("PrivacyButton: refused privacy-policy link '" + Printable(url) + "'");
        return false;
    }
    auto* opener = GetComponent<KivCore::OpenURL>();
    if (!opener) opener = Owner().AddComponent<KivCore::OpenURL>();
    return opener->Open(url);
}

}  // namespace KivExtras::MonetizationSystems
