#pragma once
// What the social manager's files share: the games service, the texts of its messages (by their interface ids) and
// the way it shows them.

#include <functional>
#include <string>

#include "foundation/text/ui_text_key.h"

namespace engine {
class GamesService;
}

namespace online::social {

/// The games service, or nothing on a device without one.
engine::GamesService* Games();
/// An interface text in the player's language ("" before the texts have loaded).
std::string Text(int id);
/// The cover that waits with the player while a request is out.
void Loading(bool on);
/// A message popup of two interface texts; `close` runs when the player closes it.
void Message(int title, int text, std::function<void()> close = {}, int depth = 0);

}  // namespace online::social
