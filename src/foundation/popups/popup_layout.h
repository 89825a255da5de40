#pragma once
// Shared pieces of the popup templates.

namespace engine {
class Object;
}

/// Lets a kit popup frame come in: the dim fades in and the frame grows from a little under its size.
void AddOpeningAnimation(engine::Object* popupRoot);
/// Binds the frame's close button to the popup's Close.
void BindCloseButton(engine::Object* popupRoot);
