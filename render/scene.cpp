#include "render/scene.h"

#include <algorithm>

#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/tunnel_table.h"
#include "framework/wrap_math.h"
#include "platform/display.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/line_styles.h"

namespace {

// ---- Stage layers ----

constexpr int32_t kLayerBaseY = 120;
constexpr int32_t kStillLayerShift = -160;  // parallax 0: always at X + 160

// Blend flags of BlendModes 0..4; other modes keep the flags of the layer drawn before.
constexpr uint8_t kLayerBlendFlags[] = {0, bfAverage, bfAdd, bfBurn, bfLight};

// Horizontal shift of a layer: the camera's offset from 320 scaled by the parallax, but never beyond the
// shift the layer has with the camera at 0. 32-bit arithmetic as stored, divisions toward zero.
int32_t LayerShiftX(int32_t cameraX, int32_t parallax) {
    if (parallax == 0) return kStillLayerShift;
    const int32_t follow = WrapMul32(WrapSub32(cameraX, 320), parallax) / 1000;
    const int32_t limit = WrapSub32(WrapMul32(parallax, 320) / 1000, 320);
    return std::min(follow, limit);
}

// ---- Fighter cells ----

plat::Surface FighterSheetSurface(int32_t slot, int32_t sheet) {
    if (sheet == 0 && slot == 0) return FighterSheetP1;
    if (sheet == 0 && slot == 1) return FighterSheetP2;
    if (sheet == 1 && slot == 0) return FighterEffSheetP1;
    if (sheet == 1 && slot == 1) return FighterEffSheetP2;
    return FighterSheetP1;  // slots 2 and 3 have no sheets of their own
}

// ---- Object lines ----

constexpr int32_t kVisualCapacity = kObjectLinePoints;

using TPlainStyle = void (*)(plat::Surface, int32_t, int32_t, int32_t, int32_t, uint8_t, uint8_t, uint8_t);
using TPhasedStyle = void (*)(plat::Surface, int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t, uint8_t,
                              uint8_t);
// Phase of segment i of object index with the object's frame counter.
using TPhaseRule = int32_t (*)(int32_t i, int32_t frame, int32_t index);

int32_t Sum3(int32_t a, int32_t b, int32_t c) { return WrapAdd32(WrapAdd32(a, b), c); }

// A dotted phase counts positions per dot; a negative remainder (a negative frame) would make the dot
// spacing zero or negative, so it draws as phase 0.
int32_t DottedPhase(int32_t i, int32_t frame, int32_t index, int32_t period) {
    const int32_t m = Sum3(i, frame, index) % period;
    return m < 0 ? 0 : m;
}

struct TLineStyleEntry {
    uint8_t Style;
    TPlainStyle Plain;    // styles without a phase
    TPhasedStyle Phased;  // styles with one
    TPhaseRule Phase;
};

const TLineStyleEntry kLineStyles[] = {
    {lsLine, DrawThinLine, nullptr, nullptr},
    {lsLine2, DrawPlusLine, nullptr, nullptr},
    {lsLine3, DrawDiamondLine, nullptr, nullptr},
    {lsLightning, nullptr, DrawLightning,
     [](int32_t i, int32_t frame, int32_t index) {
         return Sum3(WrapMul32(i, 12), WrapMul32(frame, 6), WrapMul32(index, 24));
     }},
    {lsLightning2, nullptr, DrawLightning2,
     [](int32_t i, int32_t frame, int32_t index) {
         return Sum3(WrapMul32(i, 12), WrapMul32(frame, 3), WrapMul32(index, 24));
     }},
    {lsLightning3, nullptr, DrawLightning3,
     [](int32_t i, int32_t frame, int32_t index) {
         return Sum3(WrapMul32(frame, 8), WrapMul32(i, 12), WrapMul32(index, 24));
     }},
    {lsDotted, nullptr, DrawDottedLine,
     [](int32_t i, int32_t frame, int32_t index) { return DottedPhase(i, frame, index, 7); }},
    {lsDotted2, nullptr, DrawDottedLine2,
     [](int32_t i, int32_t frame, int32_t index) { return DottedPhase(i, frame, index, 12); }},
};

const TLineStyleEntry* FindLineStyle(uint8_t style) {
    for (const TLineStyleEntry& e : kLineStyles) {
        if (e.Style == style) return &e;
    }
    return nullptr;
}

int32_t ScreenX(int32_t worldX) { return WrapSub32(worldX / 100, CameraPixelX); }
int32_t ScreenY(int32_t worldY) { return WrapSub32(worldY / 100, CameraPixelY); }

// ---- Tunnel mapping ----

using TTunnelRows = const TTunnelPoint (*)[kTunnelWidth];

TTunnelRows TunnelTableFor(int32_t tableNo) {
    if (tableNo == 0) return TunnelTable0;
    if (tableNo == 1) return TunnelTable1;
    if (tableNo >= 2 && tableNo <= 500) return TunnelTable2;
    return nullptr;
}

constexpr int32_t kTextureSide = 256;

// The shared walk of both tunnel forms: one lock pair, one table read and one texel read per pixel, and
// write(d, texel) decides what lands.
template <typename Write>
void MapTunnel(plat::Surface dest, plat::Surface texture, const TRect& clip, int32_t scroll, int32_t tableNo,
               int32_t inset, Write write) {
    const TTunnelRows table = TunnelTableFor(tableNo);
    if (table == nullptr) return;
    // Right and bottom are inclusive here.
    const int64_t left = std::clamp<int64_t>(clip.Left, 0, kTunnelWidth - 1);
    const int64_t right = std::clamp<int64_t>(clip.Right, 0, kTunnelWidth - 1);
    const int64_t top = std::clamp<int64_t>(clip.Top, 0, kTunnelHeight - 1);
    const int64_t bottom = std::clamp<int64_t>(clip.Bottom, 0, kTunnelHeight - 1);
    const int64_t firstRow = std::max(top, top + inset);
    const int64_t lastRow = std::min(bottom, bottom - inset);
    if (left > right || firstRow > lastRow) return;

    plat::LockedSurface dst, tex;
    const bool locked = plat::Lock(dest, &dst) && plat::Lock(texture, &tex) && dst.pixels && tex.pixels;
    // The square must lie inside the texture: the rows Scroll .. Scroll + 255 and the first 256 columns.
    const bool fits = locked && right < dst.width && lastRow < dst.height && tex.width >= kTextureSide &&
                      scroll >= 0 && int64_t{scroll} + kTextureSide <= tex.height;
    if (fits) {
        const uint8_t* square = tex.pixels + int64_t{scroll} * tex.pitch;
        for (int64_t y = firstRow; y <= lastRow; ++y) {
            const TTunnelPoint* points = table[y];
            uint8_t* out = dst.pixels + y * dst.pitch;
            for (int64_t x = left; x <= right; ++x) {
                const TTunnelPoint p = points[x];
                write(out[x], square[(p.Y & 0xFF) * tex.pitch + (p.X & 0xFF)]);
            }
        }
    }
    plat::Unlock(dest);
    plat::Unlock(texture);
}

}  // namespace

void DrawBackgroundLayers(int32_t CameraX, int32_t CameraY, int32_t Layer) {
    // Entries 0 .. count + 1: two more than the count says, as stages were always drawn.
    const int64_t entries = std::min<int64_t>(int64_t{StageLayerCount} + 2, kStageLayerCapacity);
    uint8_t flags = 0;
    for (int64_t i = 0; i < entries; ++i) {
        const TStageLayer& layer = StageLayers[i];
        if (layer.Layer != Layer) continue;
        if (layer.BlendMode >= 0 && layer.BlendMode <= 4) flags = kLayerBlendFlags[layer.BlendMode];
        const int32_t shiftX = LayerShiftX(CameraX, layer.Parallax);
        const int32_t shiftY = WrapMul32(CameraY, layer.Parallax) / 1000;
        const TRect source{layer.SrcX, layer.SrcY, WrapAdd32(layer.SrcX, layer.Width),
                           WrapAdd32(layer.SrcY, layer.Height)};
        BlitSprite(BackBuffer, WrapSub32(layer.X, shiftX), WrapAdd32(WrapSub32(layer.Y, shiftY), kLayerBaseY),
                   BackgroundSheet, source, 0, 0, bmSprite, flags, 0, 1);
    }
}

void DrawFighterFrame(int32_t X, int32_t Y, int32_t Slot, int32_t Sheet, int32_t Cell, uint8_t MirrorX,
                      uint8_t FlipY, uint8_t Mode, uint8_t BlendFlags, uint8_t ShapeColor, uint8_t RowStep) {
    if (!IsFighterSlot(Slot) || Sheet < 0 || Sheet >= kSheetCount || Cell < 0 || Cell >= kSpriteRectCells)
        return;
    const TSpriteRect& r = FighterRecords[Slot].SpriteRects[Sheet][Cell];
    // The offsets are 16-bit: only the fields' low 16 bits count, and so do the sums.
    const int16_t offsetX = MirrorX ? WrapSub16(0, WrapAdd32(WrapSub32(r.Right, r.Left), r.OffsetX))
                                    : static_cast<int16_t>(r.OffsetX);
    const auto offsetY = static_cast<int16_t>(r.OffsetY);
    BlitSprite(BackBuffer, WrapAdd32(X, offsetX), WrapAdd32(Y, offsetY), FighterSheetSurface(Slot, Sheet),
               TRect{r.Left, r.Top, r.Right, r.Bottom}, MirrorX, FlipY, Mode, BlendFlags, ShapeColor,
               RowStep);
}

void DrawObjectVisual(int32_t Slot, int32_t Index) {
    if (!IsFighterSlot(Slot) || !IsObjectIndex(Index)) return;
    const TFighterObject& o = FighterRecords[Slot].Objects[Index];
    // Each fighter's line colours come from its own palette block.
    const auto block = static_cast<uint8_t>(32 * Slot);

    const TLineStyleEntry* style = FindLineStyle(o.LineStyle);
    const int32_t lines = std::clamp(o.LineCount, 0, kVisualCapacity);
    for (int32_t i = 0; style != nullptr && i < lines; ++i) {
        const int32_t x1 = ScreenX(o.LineFrom[i].X);
        const int32_t y1 = ScreenY(o.LineFrom[i].Y);
        const int32_t x2 = ScreenX(o.LineTo[i].X);
        const int32_t y2 = ScreenY(o.LineTo[i].Y);
        const auto a = static_cast<uint8_t>(o.LineColorA[i] + block);
        const auto b = static_cast<uint8_t>(o.LineColorB[i] + block);
        if (style->Plain != nullptr) {
            style->Plain(BackBuffer, x1, y1, x2, y2, a, b, o.BlendFlags);
        } else {
            style->Phased(BackBuffer, x1, y1, x2, y2, style->Phase(i, o.Frame, Index), a, b, o.BlendFlags);
        }
    }

    if (!o.DrawAfterimages) return;
    const int32_t copies = std::clamp(o.AfterimageCount, 0, kVisualCapacity);
    for (int32_t k = 0; k < copies; ++k) {
        DrawFighterFrame(ScreenX(o.Afterimages[k].X), ScreenY(o.Afterimages[k].Y), Slot, o.Sheet, o.Cell,
                         static_cast<uint8_t>(o.Facing ^ 1), 0, bmSprite, o.BlendFlags, 0, 1);
    }
}

void TunnelBlit(plat::Surface Dest, plat::Surface Texture, const TRect& ClipRect, int32_t Scroll,
                int32_t TableNo, int32_t Inset, uint8_t Blend) {
    if (Blend != 0 && Settings.Translucency == 1) {
        TunnelBlitBlended(Dest, Texture, ClipRect, Scroll, TableNo, Inset, Blend);
        return;
    }
    MapTunnel(Dest, Texture, ClipRect, Scroll, TableNo, Inset, [](uint8_t& d, uint8_t texel) { d = texel; });
}

void TunnelBlitBlended(plat::Surface Dest, plat::Surface Texture, const TRect& ClipRect, int32_t Scroll,
                       int32_t TableNo, int32_t Inset, uint8_t) {
    if (TableNo >= 0 && TableNo < kBlendTableCount) {
        const uint8_t(*mix)[256] = BlendTables[TableNo];
        MapTunnel(Dest, Texture, ClipRect, Scroll, TableNo, Inset,
                  [mix](uint8_t& d, uint8_t texel) { d = mix[d][texel]; });
    } else {
        // Only five tables exist; other table numbers map the texture unblended.
        MapTunnel(Dest, Texture, ClipRect, Scroll, TableNo, Inset,
                  [](uint8_t& d, uint8_t texel) { d = texel; });
    }
}
