/*
 * Builds colour-tagged text and writes the layer's prefixed warnings to the engine log.
 */
#include "publisher/sdk/CorvaneExtensions.h"

#include <algorithm>
#include <cstdio>

#include "engine/log/Log.h"
#include "publisher/sdk/CorvaneResources.h"

namespace Corvane_SDK {
namespace {

unsigned Byte(float channel) {
    // Clamping keeps each channel within two hex digits, so six digits and the terminator fit the
    // buffer. The cast drops the fraction: 0.5 gives 127.5, then 127, printed as 7F.
    float scaled = std::clamp(channel * 255.0f, 0.0f, 255.0f);
    return static_cast<unsigned>(scaled);
}

}  // namespace

std::string CorvaneExtensions::RichTextColor(std::string_view log, engine::Color color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Byte(color.r), Byte(color.g), Byte(color.b));
    return "<color=#" + std::string(hex) + ">" + std::string(log) + "</color>";
}

void CorvaneExtensions::CorvaneLog(std::string_view message) {
    engine::Log::Warning(RichTextColor("Corvane SDK :", CorvaneResources::CorvaneSDKLogColor) +
                         std::string(message));
}

}  // namespace Corvane_SDK
