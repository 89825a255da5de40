#pragma once
// The engine's log. Everything the game writes goes through here, so one hook sees it all
// (the exception screen and the scripted player listen on it).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

using LogHook = std::function<void(LogType type, std::string_view message, std::string_view where)>;

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// An exception that escaped a callback or routine; `where` names what was running.
    static void Exception(std::string_view message, std::string_view where);

    template <class... A>
    static void Infof(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warningf(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Errorf(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    /// Adds a listener; returns its id for RemoveHook.
    static int AddHook(LogHook hook);
    static void RemoveHook(int id);
    /// Whether messages are also printed to standard error (the game switches this off at start).
    static void SetConsoleOutput(bool on);
    static bool ConsoleOutput();
    /// Whether plain information lines reach standard error (warnings and errors always do while console output is
    /// on). Test programs switch this off so that a failure's own report is not buried; Reset leaves it as it is.
    static void SetConsoleInfo(bool on);
    /// Drops every hook and restores console output (a fresh App).
    static void Reset();
};

}  // namespace engine
