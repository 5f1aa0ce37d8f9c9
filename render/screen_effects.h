#pragma once
// The per-frame step of a screen loop's colour effects: the numbered palette effect, the flash burst and
// the transition, each only while its global says it runs. Call it after the frame's drawing, since the
// burst and the transition draw over the picture. A loop that draws between them calls the three parts
// itself (RunScreenEffect, RunFlashBurst, RunTransition) in this order.
void RunScreenEffects();
