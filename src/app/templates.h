#pragma once
// The table of templates: every resource path the game instantiates, mapped to the function that builds it.

namespace app {

void RegisterTemplates();

}  // namespace app
