#pragma once
// Small helpers the game screens' templates share: interface texts by id, and weak references to the parts that kit
// builders return.

#include <string>

#include "foundation/text/localization_manager.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/widget.h"

namespace screens {

/// The text in the current language; empty before the texts are loaded.
inline std::string UiText(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// The component T on an object (which must carry one).
template <class T>
engine::Ref<T> RefOf(engine::Object* o) {
    return o->GetComponent<T>()->template GetRef<T>();
}

/// The component T on the part at `path` below `root` (which must exist).
template <class T>
engine::Ref<T> PartOf(engine::Object* root, std::string_view path) {
    return RefOf<T>(root->Find(path));
}

/// A grouping object that keeps its children at the depth they would have under `parent` (the kit builders layer
/// a part above the widget of its parent; a bare object would drop them to the bottom of the panel).
inline engine::Object* Group(engine::Object* parent, std::string_view name) {
    engine::Object* o = engine::Object::Create(name, parent);
    auto* w = o->AddComponent<engine::Widget>();
    if (auto* above = parent->GetComponent<engine::Widget>()) w->depth = above->depth;
    return o;
}

}  // namespace screens
