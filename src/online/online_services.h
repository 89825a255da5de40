#pragma once
// Joins the online services to a run of the game: the network poller, the settings, and fresh clients.

#include "online/online_settings.h"

namespace engine {
class World;
}

namespace online {

/// Forgets every client, flag and transfer of an earlier run.
void ResetOnline();
/// Gives the run its settings and polls the network once a frame in the world.
void StartOnline(engine::World& world, OnlineSettings settings);

}  // namespace online
