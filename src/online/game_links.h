#pragma once
// Where the online services meet the rest of the game: the hooks through which they reach the achievements, the
// shop and the cloud-save preview without those knowing of the services.

namespace online {

/// Joins the hooks (a run of the game).
void JoinGame();
/// Drops them (a fresh run).
void LeaveGame();

}  // namespace online
