/*
 * Json::parse reports bad text by throwing; that becomes an empty optional plus its message.
 */
#include "platform/core/json_record.h"

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
