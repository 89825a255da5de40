#pragma once
// The forge's templates: the automation popup, the anti-macro question, the thrown-out object and the strokes'
// pooled effects.

void RegisterForgeTemplates();
