/*
 * Gives the text overloads of KLog empty bodies, so a call returns at once with its arguments
 * unused.
 */
#include "core/util/KLogger.h"

namespace KivCore::Common::KivLogger {

// Switched off: the messages are accepted and dropped.
void KLogger::KLog(std::string_view, const engine::Object*, bool) {}
// The default for the pause flag stands only in the header; repeating it in this definition would
// not compile.
void KLogger::KLog(std::string_view, bool) {}
void KLogger::KLog(std::string_view, const engine::Object*, LogType) {}
void KLogger::KLog(std::string_view, LogType) {}
void KLogger::KLog(std::string_view, const engine::Object*, LogType, bool) {}
void KLogger::KLog(std::string_view, LogType, bool) {}
void KLogger::KLog(std::string_view, engine::Color, bool) {}
void KLogger::KLog(std::string_view, engine::Color, LogType) {}
void KLogger::KLog(std::string_view, engine::Color, const engine::Object*) {}
void KLogger::KLog(std::string_view, engine::Color, LogType, bool) {}

}  // namespace KivCore::Common::KivLogger
