#pragma once
// The chance forge's templates: the popup and its confirmation and result panel.

void RegisterReinforcePopupTemplates();
