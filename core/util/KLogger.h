/*
 * Declares a logging interface whose calls compile but have no effect. A message that converts to
 * std::string_view goes to the plain overloads, which are defined out of line; a message of
 * another type goes to the constrained templates, whose empty bodies are here. The types of the
 * remaining arguments (object pointer, LogType, colour, pause flag) then select the overload.
 */
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"

namespace KivCore::Common::KivLogger {

// The engine console's kinds of log line.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// The framework's logging entry point. Logging is switched off: every KLog
// overload does nothing, so call sites may stay in shipped code. Code that
// would build an expensive message checks CheckKLogStatus first.
class KLogger {
public:
    static constexpr bool EnableDebug = false;

    // Returns its own constant and does not read EnableDebug, so changing one leaves the other as
    // it was. The guard matters because a call's arguments are still evaluated even though KLog
    // drops them.
    static bool CheckKLogStatus() { return false; }

    // Text messages.
    static void KLog(std::string_view str, const engine::Object* content, bool editorPause = false);
    // An object pointer could also convert to bool, but overload resolution ranks the pointer
    // conversion higher, so passing an object selects the overload above.
    static void KLog(std::string_view str, bool editorPause = false);
    static void KLog(std::string_view str, const engine::Object* content, LogType logType);
    // LogType is a scoped enum and never converts to bool implicitly, so a severity cannot be
    // mistaken for the pause flag.
    static void KLog(std::string_view str, LogType logType);
    // The pause flag has no default here: with one, a call passing text, object and LogType would
    // match this overload and the three-argument one equally well and be ambiguous.
    static void KLog(std::string_view str, const engine::Object* content, LogType logType, bool editorPause);
    static void KLog(std::string_view str, LogType logType, bool editorPause);
    static void KLog(std::string_view str, engine::Color color, bool editorPause = false);
    static void KLog(std::string_view str, engine::Color color, LogType logType);
    static void KLog(std::string_view str, engine::Color color, const engine::Object* content);
    static void KLog(std::string_view str, engine::Color color, LogType logType, bool editorPause);

    // Any other value as the message; it would be turned into text first.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&,
                                                                                  const engine::Object*,
                                                                                  bool = false) {}
    // Without the constraint, a string literal or std::string would bind exactly to const T& and
    // win over the string_view overload, which needs a conversion. Taking a reference also lets
    // types that cannot be copied be passed.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&, bool = false) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&,
                                                                                  const engine::Object*,
                                                                                  LogType) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&, LogType) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&,
                                                                                  const engine::Object*,
                                                                                  LogType, bool) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&, LogType, bool) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&, engine::Color,
                                                                                  bool = false) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&, engine::Color,
                                                                                  LogType) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&, engine::Color,
                                                                                  const engine::Object*) {}
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void KLog(const T&, engine::Color,
                                                                                  LogType, bool) {}
};

}  // namespace KivCore::Common::KivLogger
