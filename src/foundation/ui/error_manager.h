#pragma once
// The exception screen: the first unhandled error freezes the game, switches saving off so the broken state is
// never stored, and shows an encoded error text the player can copy and send. Nothing closes it.

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
}

class ErrorManager : public engine::Component {
public:
    engine::Ref<engine::Object> message;
    engine::Ref<engine::Label> labelError;

    /// The text shown for an error: Base64 of its condition, " AT " and the first line of where it arose.
    static std::string EncodeError(std::string_view condition, std::string_view stackTrace);
    void LogMessageReceived(std::string_view condition, std::string_view stackTrace, bool isException);
    void CopyMessage();
    bool Showing() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int logCallback = 0;
};
