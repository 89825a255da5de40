/*
 * Listens to the log through a hook held from Awake to OnDestroy and reacts to exceptions only: it
 * shows the panel with the encoded error, switches saving off and stops the game clock.
 */
#include "foundation/ui/error_manager.h"

#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "platform/core/base64.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/system.h"
#include "platform/ui/label.h"

std::string ErrorManager::EncodeError(std::string_view condition, std::string_view stackTrace) {
    // Without a newline, find returns npos and substr then takes the whole trace.
    std::string_view firstLine = stackTrace.substr(0, stackTrace.find('\n'));
    return engine::Base64Encode(std::string(condition) + " AT " + std::string(firstLine));
}

void ErrorManager::Awake() {
    logCallback = engine::Log::AddHook(
        [self = GetRef<ErrorManager>()](engine::LogType type, std::string_view condition, std::string_view where) {
            if (self) self->LogMessageReceived(condition, where, type == engine::LogType::Exception);
        });
    if (auto* m = message.TryGet()) m->SetActive(false);
}

void ErrorManager::OnDestroy() {
    engine::Log::RemoveHook(logCallback);
}

void ErrorManager::LogMessageReceived(std::string_view condition, std::string_view stackTrace, bool isException) {
    if (!isException) return;
    if (auto* m = message.TryGet()) m->SetActive(true);
    if (auto* label = labelError.TryGet()) label->SetText(EncodeError(condition, stackTrace));
    DataManager::savable = false;
    // The direct time scale covers errors that arise when there is no TimeManager to do the
    // freezing.
    if (TimeManager::instance)
        TimeManager::instance->Freeze();
    else
        engine::Time::timeScale = 0;
}

void ErrorManager::CopyMessage() {
    if (auto* label = labelError.TryGet()) {
        if (auto* system = engine::SystemServices::Current()) system->SetClipboard(label->GetText());
    }
}

bool ErrorManager::Showing() const {
    auto* m = message.TryGet();
    return m && m->ActiveSelf();
}
