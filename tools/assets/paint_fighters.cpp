// The fighters' sheets and record files.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "tools/assets/cell_roles.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"
#include "tools/assets/own_pictures.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"
#include "tools/assets/pose_boxes.h"

namespace assetkit {
namespace {

enum class TEffectKind : uint8_t { Orb, Shot, Spark, Crescent };
constexpr int32_t kEffectKindCount = 4;

uint8_t Glow(int32_t level) { return static_cast<uint8_t>(fc::kEffect + std::clamp(level, 0, 15)); }

// One step (0..9) of an object's animation, centred on (cx, cy), in the effect colours (dark to white).
void DrawEffectShape(TCanvas& c, TEffectKind kind, int32_t step, double cx, double cy) {
    const double pulse = std::sin(step * std::numbers::pi / 5.0);
    switch (kind) {
        case TEffectKind::Orb: {
            // A glowing ball with a bright core and a highlight; it swells and shrinks.
            const double r = 7.0 + 1.5 * pulse;
            c.Disc(cx, cy, r + 3.0, Glow(4));
            c.Disc(cx, cy, r, Glow(9));
            c.Disc(cx, cy, r * 0.6, Glow(13));
            c.Disc(cx - r / 3.0, cy - r / 3.0, r / 3.0, Glow(15));
            break;
        }
        case TEffectKind::Shot: {
            // A bolt flying right: a bright head and a flickering tail that thins behind it.
            for (int32_t k = 5; k >= 0; --k) {
                const double wiggle = 1.5 * std::sin((step + k) * 1.3);
                const double x = cx + 7.0 - 4.0 * k;
                c.Disc(x, cy + wiggle * (k > 0), 6.5 - k, Glow(5 + 2 * (5 - k) / 2));
            }
            c.Ellipse(cx + 7.0, cy, 6.0, 4.5, Glow(12));
            c.Ellipse(cx + 8.0, cy, 3.0, 2.2, Glow(15));
            break;
        }
        case TEffectKind::Spark: {
            // A burst of spikes that opens and turns.
            const double outer = 8.0 + step % 5 + 2.0 * pulse;
            const int32_t spikes = 4 + step % 3;
            const double turn = 0.35 * step;
            c.Star(cx, cy, outer * 0.4, outer, spikes, turn, Glow(7));
            c.Star(cx, cy, outer * 0.3, outer * 0.7, spikes, turn + 0.6, Glow(12));
            c.Disc(cx, cy, 2.5, Glow(15));
            break;
        }
        case TEffectKind::Crescent: {
            // A cutting wave, hollow behind, its edge facing forward; at its widest a pixel inside the cell.
            const double r = 9.0 + 1.5 * (step % 4);
            c.Disc(cx + 1.0, cy, r, Glow(6));
            c.Disc(cx + 1.0, cy, r - 2.5, Glow(11));
            c.Disc(cx + 1.0, cy, r - 5.0, Glow(15));
            c.Disc(cx - 5.0 - 0.3 * r, cy, r, 0);
            break;
        }
    }
}

// A blast standing on the floor round its anchor (at `ax`, `ay` of `r`), filling its room: a dome of
// glow from the floor up, spikes thrown out round it, bright at its foot; `step` turns the spikes.
void DrawBlast(TCanvas& c, const TCellRect& r, int32_t ax, int32_t ay, int32_t step) {
    c.SetClip(r.Left + 1, r.Top + 1, r.Width - 2, r.Height - 2);
    const double cx = r.Left + ax;
    const double floor = r.Top + ay;
    const double half = r.Width / 2.0 - 2.0;
    const double high = std::min(half, floor - r.Top - 2.0);
    c.Ellipse(cx, floor, half, high, Glow(4));
    c.Star(cx, floor - high * 0.45, high * 0.35, std::min(half, high * 0.95), 9, 0.3 * step, Glow(8));
    c.Ellipse(cx, floor, half * 0.7, high * 0.7, Glow(10));
    c.Ellipse(cx, floor, half * 0.4, high * 0.45, Glow(13));
    c.Ellipse(cx, floor, half * 0.18, high * 0.22, Glow(15));
    c.ClearClip();
}

// What a fighter's objects show of her main sheet where no figure is meant: a burst in her own colours.
void DrawOwnBurst(TCanvas& c, double cx, double cy) {
    c.Star(cx, cy, 5.0, kOwnBurstRadius, 7, 0.2, fc::kOutline);
    c.Star(cx, cy, 4.0, 13.0, 7, 0.2, fc::kPrimary + 2);
    c.Star(cx, cy, 3.0, 9.0, 5, 0.7, fc::kAccent);
    c.Disc(cx, cy, 3.0, fc::kTrim);
}

// Room under the floor of a picture drawn first apart: deeper than anything a figure lets hang below it.
constexpr int32_t kUnderFloor = 32;

// A cell's picture drawn apart on a canvas of its room with room under the floor, its anchor `d.AnchorX`
// columns in and kFloorGap rows up from the room's bottom.
TCanvas DrawApart(const TFighterArt& art, const TCellDrawing& d, TAccent accent) {
    TCanvas apart(d.Width, d.Height + kUnderFloor);
    const int32_t x = d.AnchorX;
    const int32_t y = d.Height - kFloorGap;
    if (d.Pose.Pose == TPose::Effect) {
        DrawOwnBurst(apart, x + (d.Against.X1 + d.Against.X2) / 2.0, y + (d.Against.Y1 + d.Against.Y2) / 2.0);
    } else {
        DrawFigure(apart, art.Build, accent, d.Pose, x, y, d.Breath, d.Aimed ? &d.Against : nullptr);
    }
    return apart;
}

// Whatever would hang below the floor (the hair or hat of a figure lying or tumbling low, a foot sweeping
// the floor) lifts the whole picture until it rests on the floor, so nothing is cut there.
int32_t LiftOf(const TCanvas& apart, int32_t floorRow) {
    int32_t lowest = 0;
    for (int32_t y = 0; y < apart.Height(); ++y) {
        for (int32_t x = 0; x < apart.Width(); ++x) {
            if (apart.At(x, y) != 0) lowest = y;
        }
    }
    return std::max(0, lowest - floorRow);
}

// Copies a picture drawn apart, lifted, into `r` of `sheet`.
void PutLifted(TCanvas& sheet, const TCellRect& r, const TCanvas& apart, int32_t lift) {
    for (int32_t y = 0; y < r.Height; ++y) {
        for (int32_t x = 0; x < r.Width; ++x) {
            const uint8_t v = apart.At(x, y + lift);
            if (v != 0) sheet.Put(r.Left + x, r.Top + y, v);
        }
    }
}

TCellDrawing OwnPictureDrawing(const TOwnPicture& p) {
    return TCellDrawing{p.Pose,       p.Pose.Step,       p.Strike, p.Pose.Pose != TPose::Effect,
                        p.Rect.Width, kOwnPictureHeight, p.AnchorX};
}

// Room on either side of the anchor for measuring a picture: more than any figure reaches.
constexpr int32_t kMeasureHalf = kSheetWidth / 2;

// One cell of the effect grid, at its place on the sheet. Each row of ten cells is one kind of object, its
// cells the steps of one animation; which kind a row holds turns with the fighter, so two fighters' rows
// differ.
void PaintEffectCell(TCanvas& c, const TFighterArt& art, int32_t cell) {
    const TCellRect r = EffectCellRect(cell);
    const int32_t turn = art.Title[0] + art.Title[1];
    c.SetClip(r.Left, r.Top, r.Width, r.Height);
    const TEffectKind kind = static_cast<TEffectKind>((cell / 10 + turn) % kEffectKindCount);
    DrawEffectShape(c, kind, cell % 10, r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
    c.ClearClip();
}

// What an effect cell's picture covers with the clear pixel every picture keeps round it (so nothing drawn
// is cut at its edge), relative to its anchor at the cell's middle (y down, right and bottom edges
// exclusive). It is painted at its own place on the sheet, so every edge pixel rounds as it does there.
TBox DrawnEffectBox(const TFighterArt& art, int32_t cell) {
    const TCellRect r = EffectCellRect(cell);
    TCanvas c(r.Left + r.Width, r.Top + r.Height);
    PaintEffectCell(c, art, cell);
    TBox box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t y = r.Top; y < r.Top + r.Height; ++y) {
        for (int32_t x = r.Left; x < r.Left + r.Width; ++x) {
            if (c.At(x, y) == 0) continue;
            box = TBox{std::min(box.X1, x - 1), std::min(box.Y1, y - 1), std::max(box.X2, x + 2),
                       std::max(box.Y2, y + 2)};
        }
    }
    if (box.X1 > box.X2) return TBox{};
    const int32_t ax = r.Left + r.Width / 2;
    const int32_t ay = r.Top + r.Height / 2;
    return TBox{std::max(box.X1, r.Left) - ax, std::max(box.Y1, r.Top) - ay,
                std::min(box.X2, r.Left + r.Width) - ax, std::min(box.Y2, r.Top + r.Height) - ay};
}

}  // namespace

TPoseSpec MainCellPose(const TFighterArt& art, int32_t cell) {
    if (const TCellOverride* o = FindOverride(art, 0, cell, ofPose)) return o->Pose;
    if (cell >= kCommonCellBase) return CommonCellPose(cell - kCommonCellBase);
    return TPoseSpec{};
}

TPoseSpec MainCellPicture(const TFighterArt& art, int32_t cell) {
    if (const TCellOverride* o = FindOverride(art, 0, cell, ofPose)) return o->Pose;
    if (cell >= kCommonCellBase) return CommonCellPose(cell - kCommonCellBase);
    if (cell >= 0 && cell < kFigureCells) return OwnCellPictures(art)[static_cast<size_t>(cell)];
    return TPoseSpec{};
}

TCellDrawing MainCellDrawing(const TFighterArt& art, int32_t cell) {
    if (cell >= 0 && cell < kFigureCells) {
        const TOwnPictureSheet& own = OwnPictureSheet(art);
        return OwnPictureDrawing(own.Pictures[static_cast<size_t>(own.PictureOf[static_cast<size_t>(cell)])]);
    }
    const TCellRect r = MainCellRect(cell);
    return TCellDrawing{MainCellPicture(art, cell), cell % 4, {}, false, r.Width, r.Height, r.Width / 2};
}

TCanvas PaintMainCell(const TFighterArt& art, int32_t cell, TAccent accent) {
    const TCellDrawing d = MainCellDrawing(art, cell);
    TCanvas picture(d.Width, d.Height);
    const int32_t lift = MainCellLift(art, cell);
    PutLifted(picture, TCellRect{0, 0, d.Width, d.Height}, DrawApart(art, d, accent), lift);
    return picture;
}

TColumns OwnPictureColumns(const TFighterArt& art, const TPoseSpec& pose, const TBox& strike) {
    const TOwnPicture p{pose, strike, TCellRect{0, 0, 2 * kMeasureHalf, kOwnPictureHeight}, kMeasureHalf};
    const TCellDrawing d = OwnPictureDrawing(p);
    const TCanvas apart = DrawApart(art, d, art.Accent);
    TColumns c{INT32_MAX, INT32_MIN};
    for (int32_t y = 0; y < apart.Height(); ++y) {
        for (int32_t x = 0; x < apart.Width(); ++x) {
            if (apart.At(x, y) == 0) continue;
            c.Left = std::min(c.Left, x - kMeasureHalf);
            c.Right = std::max(c.Right, x - kMeasureHalf);
        }
    }
    if (c.Left > c.Right) return TColumns{};
    return c;
}

int32_t MainCellLift(const TFighterArt& art, int32_t cell) {
    const TCellDrawing d = MainCellDrawing(art, cell);
    return LiftOf(DrawApart(art, d, art.Accent), d.Height - kFloorGap);
}

TCanvas PaintFighterMainSheet(const TFighterArt& art, int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    const TOwnPictureSheet& own = OwnPictureSheet(art);
    auto place = [&](const TCellRect& r, const TCellDrawing& d) {
        const TCanvas apart = DrawApart(art, d, art.Accent);
        PutLifted(c, r, apart, LiftOf(apart, d.Height - kFloorGap));
    };
    for (const TOwnPicture& p : own.Pictures) {
        if (p.Rect.Top + p.Rect.Height > rows) break;
        place(p.Rect, OwnPictureDrawing(p));
    }
    for (int32_t cell = kCommonCellBase; cell < kSpriteCells; ++cell) {
        const TCellRect r = MainCellRect(cell);
        if (r.Top + r.Height > rows) break;
        place(r, MainCellDrawing(art, cell));
    }
    return c;
}

TCanvas PaintFighterEffectSheet(const TFighterArt& art, int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    // Cell 0 stays empty: hidden fighters and some objects show it.
    for (int32_t cell = 1; cell < kSpriteCells; ++cell) {
        const TCellRect r = EffectCellRect(cell);
        if (r.Top + r.Height > rows) break;
        PaintEffectCell(c, art, cell);
    }
    for (const TEffectRoom& room : EffectRooms(art)) {
        const TBox& b = room.Span;
        if (room.Top + (b.Y2 - b.Y1) > rows) continue;
        DrawBlast(c, TCellRect{room.Left, room.Top, b.X2 - b.X1, b.Y2 - b.Y1}, -b.X1, -b.Y1, room.Cell);
    }
    return c;
}

TFighterData BuildFighterData(const TFighterArt& art) {
    TFighterData d = BuildFighterBoxes(art);
    const TOwnPictureSheet& own = OwnPictureSheet(art);
    for (int32_t cell = 0; cell < kFigureCells; ++cell) {
        const TOwnPicture& p = own.Pictures[static_cast<size_t>(own.PictureOf[static_cast<size_t>(cell)])];
        d.MainRects[static_cast<size_t>(cell)] = MainPictureSpt(p.Rect, p.AnchorX);
    }
    const std::array<TCellBoxes, kSpriteCells> boxes = DrawnMainBoxes(art);
    std::copy(boxes.begin(), boxes.end(), d.MainBoxes.begin());
    return d;
}

TFighterData BuildFighterBoxes(const TFighterArt& art) {
    TFighterData d;
    const TBox reach = ReachBox(art.Build);
    const TCellAnchor anchor = ReachAnchor(art.Build);
    for (int32_t cell = 0; cell < kSpriteCells; ++cell) {
        // Own cells stand on the first picture until their own are placed.
        d.MainRects[static_cast<size_t>(cell)] = cell < kFigureCells
                                                     ? MainPictureSpt(kProvisionalRect, kProvisionalAnchorX)
                                                     : MainPictureSpt(MainCellRect(cell), kPoseSize / 2);
        const TBodyBoxes body = BodyBoxes(art.Build, MainCellPose(art, cell));
        TCellBoxes boxes{reach, reach, body.Hurt, body.Hurt, body.Push, cell};
        ApplyBoxOverrides(art, 0, cell, boxes);
        TCellAnchor a = anchor;
        if (const TCellOverride* o = FindOverride(art, 0, cell, ofAnchor)) a = o->Anchor;
        d.MainBoxes[static_cast<size_t>(cell)] = boxes;
        d.Anchors[static_cast<size_t>(cell)] = a;

        // The picture is the cell's square, or only what it draws where a fighter asks for that; its feet at
        // the picture's bottom, and its boxes the picture (the empty cell 0 keeps a small box round its
        // centre).
        const TCellRect e = EffectCellRect(cell);
        const TBox square{-e.Width / 2, -e.Height / 2, e.Width / 2, e.Height / 2};
        const TBox shown =
            FindOverride(art, 1, cell, ofDrawn) != nullptr ? DrawnEffectBox(art, cell) : square;
        const TCellOverride* feet = FindOverride(art, 1, cell, ofFoot);
        d.EffectRects[static_cast<size_t>(cell)] = asset::TSptRecord{e.Left - square.X1 + shown.X1,
                                                                     e.Top - square.Y1 + shown.Y1,
                                                                     shown.X2 - shown.X1,
                                                                     shown.Y2 - shown.Y1,
                                                                     shown.X1,
                                                                     shown.Y1,
                                                                     feet ? feet->FootHeight : shown.Y2};
        const TBox picture = cell == 0 ? TBox{-4, -4, 4, 4} : shown;
        TCellBoxes effect{picture, picture, picture, picture, picture, cell};
        ApplyBoxOverrides(art, 1, cell, effect);
        d.EffectBoxes[static_cast<size_t>(cell)] = effect;
    }
    // A blast drawn large: its picture spans its box, its feet at the box's bottom.
    for (const TEffectRoom& room : EffectRooms(art)) {
        const TBox& b = room.Span;
        d.EffectRects[static_cast<size_t>(room.Cell)] =
            asset::TSptRecord{room.Left, room.Top, b.X2 - b.X1, b.Y2 - b.Y1, b.X1, b.Y1, b.Y2};
        d.EffectBoxes[static_cast<size_t>(room.Cell)] = TCellBoxes{b, b, b, b, b, room.Cell};
    }
    for (int32_t n = 0; n < kCommonCellCount; ++n) d.CommonCells.Entries[n] = kCommonCellBase + n;
    return d;
}

}  // namespace assetkit
