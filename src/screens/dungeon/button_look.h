#pragma once
// How the dungeon screens show that a button's action cannot be taken now: a price button greys and reddens its
// price, any other button greys. The button stays pressable, so the game can say why nothing happens.

namespace engine {
class Button;
}

void ShowAble(engine::Button* button, bool able);
