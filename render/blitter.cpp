#include "render/blitter.h"

#include <algorithm>

#include "framework/shared_state.h"
#include "platform/display.h"
#include "render/blend_tables.h"
#include "render/blit_rows.h"
#include "render/lock_desc.h"

namespace {

// Everything is drawn into the 320 x 240 picture at the top left of the destination.
constexpr int64_t kPictureWidth = 320;
constexpr int64_t kPictureHeight = 240;
// Sheets are 320 pixels wide; no request may read past that column.
constexpr int64_t kSheetColumns = 320;

enum class TWrite : uint8_t { Keyed, Blended, SolidShape, BlendedShape };

struct TBlit {
    plat::Surface Dest;
    int64_t X;
    int64_t Y;
    plat::Surface Src;
    TRect Rect;
    bool Mirror;
    bool Flip;
    TWrite Write;
    uint8_t Table;   // blended writes
    uint8_t Colour;  // shapes
    int64_t RowStep;
    int64_t Height;  // rows drawn: the rectangle's, or a silhouette's div RowStep
};

int64_t RectHeight(const TRect& r) { return static_cast<int64_t>(r.Bottom) - r.Top; }

// Pixel (X + i, Y + j) takes source column Left + i (Right - 1 - i mirrored) and source row
// Top + j * RowStep (Bottom - 1 - j * RowStep flipped).
struct TSpan {
    int64_t First;  // first visible i (or j)
    int64_t End;    // one past the last
};

int64_t SourceColumn(const TBlit& b, int64_t i) {
    return b.Mirror ? int64_t{b.Rect.Right} - 1 - i : int64_t{b.Rect.Left} + i;
}
int64_t SourceRow(const TBlit& b, int64_t j) {
    return b.Flip ? int64_t{b.Rect.Bottom} - 1 - j * b.RowStep : int64_t{b.Rect.Top} + j * b.RowStep;
}

TSpan Visible(int64_t at, int64_t length, int64_t limit) {
    return {std::max<int64_t>(0, -at), std::min<int64_t>(length, limit - at)};
}

// Skip: the table keeps [d][0] = d, so the blended rows may pass over transparent source groups. Width:
// the visible width when the caller knows it (0: read it from cols), so the row loops lose their width
// tests. Always inlined, so that a caller built for wider vectors gets its rows built so too.
template <bool Mirror, TWrite Write, bool Skip = false, int64_t Width = 0>
[[gnu::always_inline]] inline void DrawRows(const TBlit& b, const plat::LockedSurface& dst,
                                            const plat::LockedSurface& src, TSpan cols, TSpan rows) {
    const int64_t n = Width != 0 ? Width : cols.End - cols.First;
    const uint8_t(*table)[256] = BlendTables[b.Table];
    uint8_t* d = dst.pixels + (b.Y + rows.First) * dst.pitch + (b.X + cols.First);
    // Offsets rather than pointers: a flipped walk ends just above row 0.
    int64_t from = SourceRow(b, rows.First) * src.pitch + SourceColumn(b, cols.First);
    const int64_t sourceStep = (b.Flip ? -b.RowStep : b.RowStep) * src.pitch;
    for (int64_t j = rows.First; j < rows.End; ++j, d += dst.pitch, from += sourceStep) {
        const uint8_t* s = src.pixels + from;
        if constexpr (Write == TWrite::Keyed) blit_rows::KeyedRow<Mirror>(d, s, n);
        if constexpr (Write == TWrite::Blended && Skip) blit_rows::BlendedRowSkipping<Mirror>(d, s, n, table);
        if constexpr (Write == TWrite::Blended && !Skip) blit_rows::BlendedRow<Mirror>(d, s, n, table);
        if constexpr (Write == TWrite::SolidShape) blit_rows::SolidShapeRow<Mirror>(d, s, n, b.Colour);
        if constexpr (Write == TWrite::BlendedShape && Skip)
            blit_rows::BlendedShapeRowSkipping<Mirror>(d, s, n, table, b.Colour);
        if constexpr (Write == TWrite::BlendedShape && !Skip)
            blit_rows::BlendedShapeRow<Mirror>(d, s, n, table, b.Colour);
    }
}

// Keyed copies are most of a frame's drawing (the stage layers): built for 32-byte vectors as well.
TORVE_WIDE_VECTOR_CLONES void DrawKeyedRows(const TBlit& b, const plat::LockedSurface& dst,
                                            const plat::LockedSurface& src, TSpan cols, TSpan rows) {
    if (b.Mirror) {
        DrawRows<true, TWrite::Keyed>(b, dst, src, cols, rows);
    } else {
        DrawRows<false, TWrite::Keyed>(b, dst, src, cols, rows);
    }
}

// Text is many small keyed copies of one width: their rows are drawn in place, since a call through the
// wide-vector choice above costs about as much as the eight rows themselves.
constexpr int64_t kGlyphWidth = 8;
bool IsGlyph(const TBlit& b, TSpan cols) {
    return b.Write == TWrite::Keyed && !b.Mirror && !b.Flip && cols.End - cols.First == kGlyphWidth;
}
void DrawGlyph(const TBlit& b, const plat::LockedSurface& dst, const plat::LockedSurface& src, TSpan cols,
               TSpan rows) {
    uint8_t* d = dst.pixels + (b.Y + rows.First) * dst.pitch + (b.X + cols.First);
    const uint8_t* s = src.pixels + (b.Rect.Top + rows.First) * src.pitch + (b.Rect.Left + cols.First);
    blit_rows::KeyedRows8(d, dst.pitch, s, src.pitch, rows.End - rows.First);
}

template <bool Mirror>
void DrawRowsAs(const TBlit& b, const plat::LockedSurface& dst, const plat::LockedSurface& src, TSpan cols,
                TSpan rows) {
    const bool skip = BlendKeepsUnderZero != 0;
    switch (b.Write) {
        case TWrite::Keyed: DrawKeyedRows(b, dst, src, cols, rows); break;
        case TWrite::Blended:
            if (skip) {
                DrawRows<Mirror, TWrite::Blended, true>(b, dst, src, cols, rows);
            } else {
                DrawRows<Mirror, TWrite::Blended>(b, dst, src, cols, rows);
            }
            break;
        case TWrite::SolidShape: DrawRows<Mirror, TWrite::SolidShape>(b, dst, src, cols, rows); break;
        case TWrite::BlendedShape:
            if (skip) {
                DrawRows<Mirror, TWrite::BlendedShape, true>(b, dst, src, cols, rows);
            } else {
                DrawRows<Mirror, TWrite::BlendedShape>(b, dst, src, cols, rows);
            }
            break;
    }
}

// Placement, guards, locks and the copy, shared by all twelve members: the one place a request is
// clipped and its two surfaces locked.
void RunBlit(const TBlit& b) {
    const int64_t width = static_cast<int64_t>(b.Rect.Right) - b.Rect.Left;
    const int64_t height = b.Height;
    if (width <= 0 || height <= 0) return;
    TSpan cols = Visible(b.X, width, kPictureWidth);
    TSpan lines = Visible(b.Y, height, kPictureHeight);
    if (cols.First >= cols.End || lines.First >= lines.End) return;

    const int64_t colA = SourceColumn(b, cols.First);
    const int64_t colB = SourceColumn(b, cols.End - 1);
    const int64_t rowA = SourceRow(b, lines.First);
    const int64_t rowB = SourceRow(b, lines.End - 1);
    const int64_t colMax = std::max(colA, colB);
    const int64_t rowMax = std::max(rowA, rowB);
    if (std::min(colA, colB) < 0 || colMax >= kSheetColumns || std::min(rowA, rowB) < 0) return;

    plat::LockedSurface dst;
    plat::LockedSurface src;
    plat::LockPair(b.Dest, &dst, b.Src, &src);
    if (dst.pixels != nullptr && src.pixels != nullptr && colMax < src.width && rowMax < src.height) {
        // A destination smaller than the picture is clipped to its own size as well.
        cols.End = std::min<int64_t>(cols.End, dst.width - b.X);
        lines.End = std::min<int64_t>(lines.End, dst.height - b.Y);
        if (cols.First < cols.End && lines.First < lines.End) {
            if (IsGlyph(b, cols)) {
                DrawGlyph(b, dst, src, cols, lines);
            } else if (b.Mirror) {
                DrawRowsAs<true>(b, dst, src, cols, lines);
            } else {
                DrawRowsAs<false>(b, dst, src, cols, lines);
            }
        }
    }
    plat::Unlock(b.Dest);
    plat::Unlock(b.Src);
}

void Keyed(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect, bool mirror,
           bool flip) {
    RunBlit({Dest, X, Y, Src, SrcRect, mirror, flip, TWrite::Keyed, 0, 0, 1, RectHeight(SrcRect)});
}

void Blended(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect, bool mirror,
             bool flip, uint8_t BlendFlags) {
    RunBlit({Dest, X, Y, Src, SrcRect, mirror, flip, TWrite::Blended, BlendTableForFlags(BlendFlags), 0, 1,
             RectHeight(SrcRect)});
}

void Silhouette(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                bool mirror, bool flip, uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep) {
    const TWrite write = BlendFlags == 0 ? TWrite::SolidShape : TWrite::BlendedShape;
    // A step of 0 would divide by zero; it means every row.
    const int64_t step = RowStep == 0 ? 1 : RowStep;
    RunBlit({Dest, X, Y, Src, SrcRect, mirror, flip, write, BlendTableForFlags(BlendFlags), ShapeColor, step,
             RectHeight(SrcRect) / step});
}

}  // namespace

void BlitSprite(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                uint8_t MirrorX, uint8_t FlipY, uint8_t Mode, uint8_t BlendFlags, uint8_t ShapeColor,
                uint8_t RowStep) {
    const int64_t left = SrcRect.Left;
    const int64_t top = SrcRect.Top;
    const int64_t right = SrcRect.Right;
    const int64_t bottom = SrcRect.Bottom;
    if (right - left + X < 0 || bottom - top + Y < 0 || top > bottom || left > right) return;

    const bool translucent = Settings.Translucency == 1 && BlendTablesReady == 1;
    if (Mode == bmSprite) {
        if (translucent && BlendFlags != 0) {
            BlitBlended(Dest, X, Y, Src, SrcRect, MirrorX, FlipY, BlendFlags);
        } else {
            Keyed(Dest, X, Y, Src, SrcRect, MirrorX != 0, FlipY != 0);
        }
    } else if (Mode == bmSilhouette) {
        BlitSilhouette(Dest, X, Y, Src, SrcRect, MirrorX, FlipY, translucent ? BlendFlags : 0, ShapeColor,
                       RowStep);
    }
}

void BlitClipped(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                 uint8_t MirrorX, uint8_t FlipY) {
    // The keyed copy clips to the picture itself, taking cut columns off the source's far end when
    // mirrored and cut rows likewise when flipped; trimming the rectangle first would clip twice.
    Keyed(Dest, X, Y, Src, SrcRect, MirrorX != 0, FlipY != 0);
}

void BlitKeyed(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect) {
    Keyed(Dest, X, Y, Src, SrcRect, false, false);
}
void BlitKeyedMirrorX(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect) {
    Keyed(Dest, X, Y, Src, SrcRect, true, false);
}
void BlitKeyedMirrorY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect) {
    Keyed(Dest, X, Y, Src, SrcRect, false, true);
}
void BlitKeyedMirrorXY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect) {
    Keyed(Dest, X, Y, Src, SrcRect, true, true);
}

void BlitBlended(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                 uint8_t MirrorX, uint8_t FlipY, uint8_t BlendFlags) {
    if (MirrorX && FlipY) {
        BlitBlendedMirrorXY(Dest, X, Y, Src, SrcRect, BlendFlags);
    } else if (MirrorX) {
        BlitBlendedMirrorX(Dest, X, Y, Src, SrcRect, BlendFlags);
    } else if (FlipY) {
        BlitBlendedMirrorY(Dest, X, Y, Src, SrcRect, BlendFlags);
    } else {
        Blended(Dest, X, Y, Src, SrcRect, false, false, BlendFlags);
    }
}
void BlitBlendedMirrorX(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                        uint8_t BlendFlags) {
    Blended(Dest, X, Y, Src, SrcRect, true, false, BlendFlags);
}
void BlitBlendedMirrorY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                        uint8_t BlendFlags) {
    Blended(Dest, X, Y, Src, SrcRect, false, true, BlendFlags);
}
void BlitBlendedMirrorXY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                         uint8_t BlendFlags) {
    Blended(Dest, X, Y, Src, SrcRect, true, true, BlendFlags);
}

void BlitSilhouette(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                    uint8_t MirrorX, uint8_t FlipY, uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep) {
    if (MirrorX && FlipY) {
        BlitSilhouetteMirrorXY(Dest, X, Y, Src, SrcRect, BlendFlags, ShapeColor, RowStep);
    } else if (MirrorX) {
        BlitSilhouetteMirrorX(Dest, X, Y, Src, SrcRect, BlendFlags, ShapeColor, RowStep);
    } else if (FlipY) {
        BlitSilhouetteMirrorY(Dest, X, Y, Src, SrcRect, BlendFlags, ShapeColor, RowStep);
    } else {
        Silhouette(Dest, X, Y, Src, SrcRect, false, false, BlendFlags, ShapeColor, RowStep);
    }
}
void BlitSilhouetteMirrorX(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                           uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep) {
    Silhouette(Dest, X, Y, Src, SrcRect, true, false, BlendFlags, ShapeColor, RowStep);
}
void BlitSilhouetteMirrorY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                           uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep) {
    Silhouette(Dest, X, Y, Src, SrcRect, false, true, BlendFlags, ShapeColor, RowStep);
}
void BlitSilhouetteMirrorXY(plat::Surface Dest, int32_t X, int32_t Y, plat::Surface Src, const TRect& SrcRect,
                            uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep) {
    Silhouette(Dest, X, Y, Src, SrcRect, true, true, BlendFlags, ShapeColor, RowStep);
}

namespace {

uint8_t* LockedPixel(int32_t X, int32_t Y) {
    if (LockDesc.LockBits == nullptr) return nullptr;
    if (X < 0 || Y < 0 || X >= kPictureWidth || Y >= kPictureHeight) return nullptr;
    if (X >= LockDesc.Width || Y >= LockDesc.Height) return nullptr;
    return LockDesc.LockBits + static_cast<int64_t>(Y) * LockDesc.LockPitch + X;
}

}  // namespace

void PlotPixel(plat::Surface, int32_t X, int32_t Y, uint8_t Colour) {
    if (uint8_t* p = LockedPixel(X, Y)) *p = Colour;
}

void PlotPixelBlended(plat::Surface, int32_t X, int32_t Y, uint8_t Colour, uint8_t Table) {
    if (Table >= kBlendTableCount) return;
    if (uint8_t* p = LockedPixel(X, Y)) *p = BlendTables[Table][*p][Colour];
}
