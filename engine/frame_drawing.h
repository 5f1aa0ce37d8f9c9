#pragma once
// The painting order of one frame of the fight and the two effect passes woven into it.

// The round loop's frame: both effect passes every frame, all pixels (and the HUD's pixel work) only when
// DrawThisFrame is set.
void DrawBattleFrame();
