#pragma once
// Registers the shop's row, banner and popup templates.

void RegisterShopTemplates();
