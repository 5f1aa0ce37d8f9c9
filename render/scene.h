#pragma once
// Scene items drawn into BackBuffer one call at a time: the stage's layers with their parallax, a
// fighter's sprite cell placed by its anchor offsets, an object's lines and afterimages, and a whole-
// screen texture mapped through a tunnel table. The loops decide what is drawn in which order.
#include <cstdint>

#include "platform/types.h"
#include "render/rect.h"

// Every stage layer of pass Layer, shifted by the camera (pixels) scaled by its parallax (per mille).
// Walks entries 0 .. StageLayerCount + 1 of the layout (at most the 64 there are).
void DrawBackgroundLayers(int32_t CameraX, int32_t CameraY, int32_t Layer);

// Sprite cell Cell of sheet Sheet (0 main, 1 effects) of the fighter in Slot with its anchor at (X, Y),
// through BlitSprite. Mirrored cells are reflected about the anchor. A slot outside 0..3, a sheet
// outside 0..1 or a cell outside 0..511 draws nothing.
void DrawFighterFrame(int32_t X, int32_t Y, int32_t Slot, int32_t Sheet, int32_t Cell, uint8_t MirrorX,
                      uint8_t FlipY, uint8_t Mode, uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep);

// Object Index of the fighter in Slot as its line segments in its line style, in the fighter's own
// colour block, then its afterimages. At most 16 of each.
void DrawObjectVisual(int32_t Slot, int32_t Index);

// Maps a 256 x 256 square of Texture (from row Scroll on) onto ClipRect of Dest (right and bottom
// inclusive, clamped to the picture) through tunnel table TableNo (0, 1, or 2..500 for the third), rows
// within Inset of the area's top and bottom edge left alone. With Blend and translucency on the texels
// are blended instead. A square that does not fit the texture draws nothing.
void TunnelBlit(plat::Surface Dest, plat::Surface Texture, const TRect& ClipRect, int32_t Scroll,
                int32_t TableNo, int32_t Inset, uint8_t Blend);
// The translucent form: each pixel d becomes BlendTables[TableNo][d][texel] (tables 0..4; larger table
// numbers copy the texel).
void TunnelBlitBlended(plat::Surface Dest, plat::Surface Texture, const TRect& ClipRect, int32_t Scroll,
                       int32_t TableNo, int32_t Inset, uint8_t Blend);
