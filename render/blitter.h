#pragma once
// The software sprite blitters: every picture of the game is composed by copying rectangles of 8-bit
// sheets onto the back buffer, index 0 transparent, optionally mirrored, flipped, translucent or as a
// one-colour silhouette, clipped to the 320 x 240 picture (also in 640 x 480 mode).
#include <cstdint>

#include "platform/types.h"
#include "render/rect.h"

// Blit modes.
inline constexpr uint8_t bmSprite = 0;
inline constexpr uint8_t bmSilhouette = 1;

// The one entry point: draws SrcRect of Src with its top-left corner at (X, Y) of Dest. MirrorX 1 mirrors
// left-right, FlipY 1 flips top-bottom; BlendFlags (bf*) make a sprite translucent and a silhouette
// blended when translucency is on and the blend tables are built; a silhouette fills the sprite's shape
// with ShapeColor, taking every RowStep-th source row.
void BlitSprite(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                uint8_t MirrorX, uint8_t FlipY, uint8_t Mode, uint8_t BlendFlags, uint8_t ShapeColor,
                uint8_t RowStep);

// Trims SrcRect to what lands inside the picture (cut columns come off the source's left end, or its
// right end when mirrored; rows likewise when flipped) and hands it to the matching keyed copy.
void BlitClipped(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                 uint8_t MirrorX, uint8_t FlipY);

// Opaque copies that skip source index 0.
void BlitKeyed(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect);
void BlitKeyedMirrorX(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect);
void BlitKeyedMirrorY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect);
void BlitKeyedMirrorXY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect);

// Translucent copies: every pixel becomes BlendTables[t][d][s] (source 0 leaves d, as every table maps
// [d][0] to d), t chosen by BlendTableForFlags.
void BlitBlended(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                 uint8_t MirrorX, uint8_t FlipY, uint8_t BlendFlags);
void BlitBlendedMirrorX(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                        uint8_t BlendFlags);
void BlitBlendedMirrorY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                        uint8_t BlendFlags);
void BlitBlendedMirrorXY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                         uint8_t BlendFlags);

// Silhouettes: BlendFlags 0 writes ShapeColor under every source pixel that is not 0; otherwise every
// pixel becomes BlendTables[t][d][c], c = ShapeColor under the shape and 0 elsewhere. Drawn row j takes
// source row Top + j * RowStep (Bottom - 1 - j * RowStep when flipped); RowStep 0 counts as 1.
void BlitSilhouette(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                    uint8_t MirrorX, uint8_t FlipY, uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep);
void BlitSilhouetteMirrorX(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                           uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep);
void BlitSilhouetteMirrorY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                           uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep);
void BlitSilhouetteMirrorXY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                            uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep);

// Single-pixel writers of the line and circle routines: they write through the surface locked into
// LockDesc (the Surface argument is not used), inside the picture only.
void PlotPixel(plat::Surface Surface, int32_t X, int32_t Y, uint8_t Colour);
// Replaces the locked pixel d by BlendTables[Table][d][Colour].
void PlotPixelBlended(plat::Surface Surface, int32_t X, int32_t Y, uint8_t Colour, uint8_t Table);
