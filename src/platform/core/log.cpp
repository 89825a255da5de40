/*
 * Sends each log message to standard error and then to the registered hooks. The level methods all
 * funnel into Emit, which reads one shared state holding the hooks, the console switches and the
 * current nesting depth. Exceptions thrown by hooks stop there, so they do not reach the code that
 * logged.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, LogHook> hooks;
    int nextId = 1;
    bool console = true;
    bool consoleInfo = true;
    int depth = 0;  // a hook that logs must not recurse for ever
};

// Built on first use, so a static initialiser elsewhere can already log.
LogState& State() {
    static LogState state;
    return state;
}

const char* Label(LogType t) {
    switch (t) {
        case LogType::Log:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
    }
    return "?";
}

void Emit(LogType type, std::string_view message, std::string_view where) {
    auto& s = State();
    if (s.console && (type != LogType::Log || s.consoleInfo)) {
        // A string_view need not end in a null, hence the explicit lengths.
        if (where.empty())
            std::fprintf(stderr, "[%s] %.*s\n", Label(type), int(message.size()), message.data());
        else
            std::fprintf(stderr, "[%s] %.*s AT %.*s\n", Label(type), int(message.size()), message.data(),
                         int(where.size()), where.data());
    }
    // Tested after printing: depths 0, 1 and 2 reach the hooks, so a hook that logs from inside
    // itself runs three levels deep and the fourth message is at most printed.
    if (s.depth > 2) return;
    ++s.depth;
    auto hooks = s.hooks;  // a hook may add or remove hooks
    // Ids ascend, so hooks run in the order they were added.
    for (auto& [id, hook] : hooks) {
        try {
            hook(type, message, where);
        } catch (...) {
            // A failing listener must not take the log down with it.
        }
    }
    --s.depth;
}

}  // namespace

void Log::Info(std::string_view m) {
    Emit(LogType::Log, m, {});
}
void Log::Warning(std::string_view m) {
    Emit(LogType::Warning, m, {});
}
void Log::Error(std::string_view m) {
    Emit(LogType::Error, m, {});
}
void Log::Exception(std::string_view m, std::string_view where) {
    Emit(LogType::Exception, m, where);
}

int Log::AddHook(LogHook hook) {
    auto& s = State();
    s.hooks[s.nextId] = std::move(hook);
    return s.nextId++;
}
void Log::RemoveHook(int id) {
    State().hooks.erase(id);
}
void Log::SetConsoleOutput(bool on) {
    State().console = on;
}
void Log::SetConsoleInfo(bool on) {
    State().consoleInfo = on;
}
bool Log::ConsoleOutput() {
    return State().console;
}
// nextId keeps counting, so an id handed out earlier cannot remove a later hook.
void Log::Reset() {
    State().hooks.clear();
    State().console = true;
}

}  // namespace engine
