/*
 * Mirrors engine log messages into rows of coloured text. OnEnable registers a listener, which
 * translates the log level and passes the text to OnLogMessage; OnDisable removes it. Each message
 * is stored as a line, then gets a row of its own, after which all surviving rows are laid out
 * again and the view jumps to the newest.
 */
#include "gameplay/effects/InGameConsole.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace Project {

const char* InGameConsole::ColorOf(LogType type) {
    switch (type) {
        case LogType::Error:
            return "red";
        case LogType::Assert:
            return "white";
        case LogType::Warning:
            return "yellow";
        case LogType::Log:
            return "white";
        case LogType::Exception:
            return "magenta";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "white";
}

void InGameConsole::OnEnable() {
    engine::Ref<InGameConsole> self(this);
    _listener = engine::Log::AddListener([self](engine::LogLevel level, std::string_view text) {
        InGameConsole* console = self.Get();
        if (!console) return;
        // Levels other than error and warning become Log, so the listener never produces Assert or
        // Exception.
        LogType type = level == engine::LogLevel::Error     ? LogType::Error
                       : level == engine::LogLevel::Warning ? LogType::Warning
                                                            : LogType::Log;
        console->OnLogMessage(std::string(text), {}, type);
    });
}

void InGameConsole::OnDisable() {
    engine::Log::RemoveListener(_listener);
    _listener = 0;
}

void InGameConsole::OnLogMessage(const std::string& text, const std::string& /*stackTrace*/, LogType type) {
    std::string line = std::string("<color=") + ColorOf(type) + ">" + text + "</color>";
    _logs.push_back(line);
    while (static_cast<int>(_logs.size()) > maxLines) _logs.pop_front();
    engine::SceneObject* holder = ContentHolder.Get();
    // The line is already queued here, so messages are kept even when there is nowhere to show
    // them.
    if (!holder || TextRowTemplate.empty()) return;
    engine::SceneObject* row = GetWorld().Instantiate(TextRowTemplate, holder);
    if (!row) return;
    if (auto* label = row->GetComponentInChildren<engine::UiLabel>(true)) label->SetText(line);
    _rows.emplace_back(row);
    // The view keeps no more rows than the queue keeps lines.
    while (static_cast<int>(_rows.size()) > maxLines) {
        if (auto* old = _rows.front().Get()) GetWorld().Destroy(old);
        // Removed from the list at once, so the layout below no longer counts the old row.
        _rows.pop_front();
    }
    // Runs downward from the top edge: three rows of height h sit at 0, -h and -2h and end with y
    // at -3h, which makes the content 3h tall.
    float y = 0;
    for (auto& ref : _rows)
        if (engine::SceneObject* r = ref.Get())
            if (auto* rect = r->GetComponent<engine::UiRect>()) {
                // Anchored across the full width of the top edge, so the zero width in sizeDelta
                // means as wide as the holder.
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->sizeDelta = {0, kRowHeight};
                rect->anchoredPosition = {0, y};
                y -= kRowHeight;
            }
    if (auto* content = holder->GetComponent<engine::UiRect>()) content->sizeDelta.y = -y;
    // 0 is the bottom, where the newest row is. It comes after the height is set because the
    // scroll offset depends on the content's height.
    if (auto* scroll = scrollRect.Get()) scroll->SetVerticalPosition(0);
}

}  // namespace Project
