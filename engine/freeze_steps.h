#pragma once
// Steps the freeze loops share: objects that keep running while the fight stands still, settling the
// fighters' boxes and feet, the display palette, and the end of every freeze frame.
#include <cstdint>

#include "engine/frame_observer.h"
#include "platform/types.h"

// ResetObjectTrail for every object slot of both sides whose Frame is 0.
void ResetFreshObjectTrails();
// UpdateHitBoxes for both fighters, then SnapToGround for each grounded one (Posture below 2).
void SettleFighters();
// FighterPixelPos := (X div 100, Y div 100) for both fighters.
void TakeFighterPixelPositions();
// The kind handlers of the live objects marked RunsInFreeze (side 0 then 1, index order), then their
// children: each such parent asking for a child gets one in the first free slot, which does not run.
void RunFreezeObjects();
// The command reader of the slot by its Posture: 0 ground, 1 crouch, 2 or 3 air, other postures none.
void RunCommandReader(int32_t Slot);
// The action handler of the slot's Action (not for the held action, nor outside the table).
void RunActionHandler(int32_t Slot);
// Re-attaches the display palette to the primary surface.
void ReattachDisplayPalette();
// Display entries 64..191 from MasterPalette, and the palette re-attached.
void ShowStageColours();
// Entries 64..191 of Palette := the 128 colours of Block.
void CopyStageColours(plat::PaletteEntry* Palette, const plat::PaletteEntry* Block);
// Entries 64..191 of the master, reference and working palettes := the stage's colours, and shown.
void RestoreStageColours();
// The tail of every freeze frame: pacing, the frame counted, FrameCounter + 1 (to 0 after 64000), the
// window messages and the observer. True when an exit was requested: the freeze ends after this frame.
bool EndFreezeFrame(TFrameTag Tag);
