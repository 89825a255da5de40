#pragma once
// The look of the delivery tab: its two page buttons, each page's hint and list, and the three row templates.

namespace engine {
class Object;
}

/// Builds the tab under the town's tab area, switched off.
engine::Object* BuildTabDelivery(engine::Object* area);
