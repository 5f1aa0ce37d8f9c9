// The fighters' sheets and record files.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assets/cell_roles.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"
#include "tools/assets/own_pictures.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"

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

// What a fighter's objects show of her main sheet where no figure is meant: a burst in her own colours.
void DrawOwnBurst(TCanvas& c, double cx, double cy) {
    c.Star(cx, cy, 5.0, 15.0, 7, 0.2, fc::kOutline);
    c.Star(cx, cy, 4.0, 13.0, 7, 0.2, fc::kPrimary + 2);
    c.Star(cx, cy, 3.0, 9.0, 5, 0.7, fc::kAccent);
    c.Disc(cx, cy, 3.0, fc::kTrim);
}

// Room under the floor of a picture drawn first apart: deeper than anything a figure lets hang below it.
constexpr int32_t kUnderFloor = 32;

// Draws one picture into its place `r` of the sheet, the anchor `anchorX` columns in and kFloorGap rows up
// from the bottom: `draw(canvas, x, y)` draws it with its anchor at (x, y). Whatever would hang below the
// floor (the hair or hat of a figure lying or tumbling low, a foot sweeping the floor) lifts the whole
// picture until it rests on the floor, so nothing is cut there.
template <typename Draw>
void DrawOnFloor(TCanvas& sheet, const TCellRect& r, int32_t anchorX, Draw draw) {
    const int32_t floorRow = r.Height - kFloorGap;
    TCanvas apart(r.Width, r.Height + kUnderFloor);
    draw(apart, anchorX, floorRow);
    int32_t lowest = 0;
    for (int32_t y = 0; y < apart.Height(); ++y) {
        for (int32_t x = 0; x < apart.Width(); ++x) {
            if (apart.At(x, y) != 0) lowest = y;
        }
    }
    const int32_t lift = std::max(0, lowest - floorRow);
    for (int32_t y = 0; y < r.Height; ++y) {
        for (int32_t x = 0; x < r.Width; ++x) {
            const uint8_t v = apart.At(x, y + lift);
            if (v != 0) sheet.Put(r.Left + x, r.Top + y, v);
        }
    }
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

TCanvas PaintFighterMainSheet(const TFighterArt& art, int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    const TOwnPictureSheet& own = OwnPictureSheet(art);
    for (size_t k = 0; k < own.Pictures.size(); ++k) {
        const TOwnPicture& p = own.Pictures[k];
        const TCellRect r = OwnPictureRect(static_cast<int32_t>(k));
        if (r.Top + r.Height > rows) break;
        DrawOnFloor(c, r, kOwnPictureAnchorX, [&](TCanvas& picture, int32_t x, int32_t y) {
            if (p.Pose.Pose == TPose::Effect) {
                DrawOwnBurst(picture, x + (p.Strike.X1 + p.Strike.X2) / 2.0,
                             y + (p.Strike.Y1 + p.Strike.Y2) / 2.0);
            } else {
                DrawFigure(picture, art.Build, art.Accent, p.Pose, x, y, p.Pose.Step, &p.Strike);
            }
        });
    }
    for (int32_t cell = kCommonCellBase; cell < kSpriteCells; ++cell) {
        const TCellRect r = MainCellRect(cell);
        if (r.Top + r.Height > rows) break;
        DrawOnFloor(c, r, r.Width / 2, [&](TCanvas& picture, int32_t x, int32_t y) {
            DrawFigure(picture, art.Build, art.Accent, MainCellPicture(art, cell), x, y, cell % 4);
        });
    }
    return c;
}

TCanvas PaintFighterEffectSheet(const TFighterArt& art, int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    // Each row of ten cells is one kind of object, its cells the steps of one animation; which kind a row
    // holds turns with the fighter, so two fighters' rows differ. Cell 0 stays empty: hidden fighters and
    // some objects show it.
    const int32_t turn = art.Title[0] + art.Title[1];
    for (int32_t cell = 1; cell < kSpriteCells; ++cell) {
        const TCellRect r = EffectCellRect(cell);
        if (r.Top + r.Height > rows) break;
        c.SetClip(r.Left, r.Top, r.Width, r.Height);
        const TEffectKind kind = static_cast<TEffectKind>((cell / 10 + turn) % kEffectKindCount);
        DrawEffectShape(c, kind, cell % 10, r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
        c.ClearClip();
    }
    return c;
}

TFighterData BuildFighterData(const TFighterArt& art) {
    TFighterData d = BuildFighterBoxes(art);
    for (int32_t cell = 0; cell < kFigureCells; ++cell) {
        d.MainRects[static_cast<size_t>(cell)] = MainPictureSpt(MainSheetRect(art, cell), kOwnPictureAnchorX);
    }
    return d;
}

TFighterData BuildFighterBoxes(const TFighterArt& art) {
    TFighterData d;
    const TBox reach = ReachBox(art.Build);
    const TCellAnchor anchor = ReachAnchor(art.Build);
    for (int32_t cell = 0; cell < kSpriteCells; ++cell) {
        // Own cells stand on the first picture until their own are placed.
        d.MainRects[static_cast<size_t>(cell)] = cell < kFigureCells
                                                     ? MainPictureSpt(OwnPictureRect(0), kOwnPictureAnchorX)
                                                     : MainPictureSpt(MainCellRect(cell), kPoseSize / 2);
        const TBodyBoxes body = BodyBoxes(art.Build, MainCellPose(art, cell));
        TCellBoxes boxes{reach, reach, body.Hurt, body.Hurt, body.Push, cell};
        TCellAnchor a = anchor;
        if (const TCellOverride* o = FindOverride(art, 0, cell, ofAttack))
            boxes.AttackBox1 = boxes.AttackBox2 = o->Attack;
        if (const TCellOverride* o = FindOverride(art, 0, cell, ofHurt))
            boxes.HurtBox1 = boxes.HurtBox2 = o->Hurt;
        if (const TCellOverride* o = FindOverride(art, 0, cell, ofPush)) boxes.PushBox = o->Push;
        if (const TCellOverride* o = FindOverride(art, 0, cell, ofAnchor)) a = o->Anchor;
        d.MainBoxes[static_cast<size_t>(cell)] = boxes;
        d.Anchors[static_cast<size_t>(cell)] = a;

        const TCellRect e = EffectCellRect(cell);
        const TCellOverride* feet = FindOverride(art, 1, cell, ofFoot);
        d.EffectRects[static_cast<size_t>(cell)] = asset::TSptRecord{e.Left,
                                                                     e.Top,
                                                                     e.Width,
                                                                     e.Height,
                                                                     -e.Width / 2,
                                                                     -e.Height / 2,
                                                                     feet ? feet->FootHeight : e.Height / 2};
        // The picture is the box; the empty cell 0 keeps a small box round its centre.
        const int32_t half = cell == 0 ? 4 : e.Width / 2;
        const TBox picture{-half, -half, half, half};
        TCellBoxes effect{picture, picture, picture, picture, picture, cell};
        if (const TCellOverride* o = FindOverride(art, 1, cell, ofAttack))
            effect.AttackBox1 = effect.AttackBox2 = o->Attack;
        if (const TCellOverride* o = FindOverride(art, 1, cell, ofHurt))
            effect.HurtBox1 = effect.HurtBox2 = o->Hurt;
        if (const TCellOverride* o = FindOverride(art, 1, cell, ofPush)) effect.PushBox = o->Push;
        d.EffectBoxes[static_cast<size_t>(cell)] = effect;
    }
    for (int32_t n = 0; n < kCommonCellCount; ++n) d.CommonCells.Entries[n] = kCommonCellBase + n;
    return d;
}

}  // namespace assetkit
