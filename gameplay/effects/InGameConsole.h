#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/effects/ConsoleScrollView.h"

namespace Project {

// The log on screen: every engine log message becomes a coloured row, the
// newest at the bottom, kept in view.
class InGameConsole : public engine::Component {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    static constexpr float kRowHeight = 40;

    engine::Ref<engine::SceneObject> ContentHolder;
    std::string TextRowTemplate;  // a template with a UiLabel
    engine::Ref<ConsoleScrollView> scrollRect;
    int maxLines = 1000;
    std::deque<std::string> _logs;

    // The stack trace is not shown.
    void OnLogMessage(const std::string& text, const std::string& stackTrace, LogType type);
    static const char* ColorOf(LogType type);

    void OnEnable() override;
    void OnDisable() override;

private:
    int _listener = 0;
    std::deque<engine::Ref<engine::SceneObject>> _rows;
};

}  // namespace Project
