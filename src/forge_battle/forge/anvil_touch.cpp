/*
 * Passes a press on to the forge tab, only while that tab exists and is open.
 */
#include "forge_battle/forge/anvil_touch.h"

#include "forge_battle/forge/tab_reinforce.h"

void AnvilTouch::OnPointerDown(glm::vec2 world) {
    if (auto* tab = forge.TryGet(); tab && tab->Opened()) tab->OnTouchAnvil({world, 0});
}
