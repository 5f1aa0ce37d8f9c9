#include "engine/frame_drawing.h"

// Placeholder body until the frame painting is built.
void DrawBattleFrame() {}
