#pragma once
// The stage picker's template, "Prefabs/Popups/Panel_MoveStage".

void RegisterMoveStageTemplate();
