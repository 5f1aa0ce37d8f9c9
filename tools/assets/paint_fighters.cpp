// The fighters' sheets and record files.
#include <string>

#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"
#include "tools/assets/paint.h"
#include "tools/assets/palettes.h"

namespace assetkit {
namespace {

const TCellOverride* FindOverride(const TFighterArt& art, int32_t sheet, int32_t cell, uint8_t field) {
    for (const TCellOverride& o : art.Overrides) {
        if (o.Sheet == sheet && o.Cell == cell && (o.Fields & field)) return &o;
    }
    return nullptr;
}

}  // namespace

TPoseSpec MainCellPose(const TFighterArt& art, int32_t cell) {
    if (const TCellOverride* o = FindOverride(art, 0, cell, ofPose)) return o->Pose;
    if (cell >= kCommonCellBase) return CommonCellPose(cell - kCommonCellBase);
    return TPoseSpec{};
}

TCanvas PaintFighterMainSheet(const TFighterArt& art, int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    for (int32_t cell = 0; cell < kSpriteCells; ++cell) {
        const TCellRect r = MainCellRect(cell);
        if (r.Top + r.Height > rows) break;
        c.SetClip(r.Left, r.Top, r.Width, r.Height);
        DrawFigure(c, art.Build, MainCellPose(art, cell), r.Left + r.Width / 2, r.Top + r.Height, cell % 4);
        c.SmallText(r.Left + 1, r.Top + 1, std::to_string(cell), fc::kLabel);
        c.ClearClip();
    }
    return c;
}

TCanvas PaintFighterEffectSheet(const TFighterArt& art, int32_t rows) {
    TCanvas c(kSheetWidth, rows);
    // Cell 0 stays empty: hidden fighters and some objects show it.
    for (int32_t cell = 1; cell < kSpriteCells; ++cell) {
        const TCellRect r = EffectCellRect(cell);
        if (r.Top + r.Height > rows) break;
        c.SetClip(r.Left, r.Top, r.Width, r.Height);
        const double cx = r.Left + r.Width / 2.0;
        const double cy = r.Top + r.Height / 2.0;
        const double outer = 8.0 + (cell % 8);
        const int32_t spikes = 4 + (cell + art.Title[0]) % 5;  // each fighter its own shapes
        const double turn = 0.37 * cell;
        c.Star(cx, cy, outer * 0.45, outer, spikes, turn, fc::kEffect + 6);
        c.Star(cx, cy, outer * 0.3, outer * 0.7, spikes, turn + 0.5, fc::kEffect + 11);
        c.Disc(cx, cy, 4.5, fc::kEffect + 15);
        const std::string number = std::to_string(cell);
        c.SmallText(static_cast<int32_t>(cx) - TCanvas::SmallTextWidth(number) / 2,
                    static_cast<int32_t>(cy) - 2, number, fc::kEffect);
        c.ClearClip();
    }
    return c;
}

TFighterData BuildFighterData(const TFighterArt& art) {
    TFighterData d;
    const TBox reach = ReachBox(art.Build);
    const TCellAnchor anchor = ReachAnchor(art.Build);
    for (int32_t cell = 0; cell < kSpriteCells; ++cell) {
        const TCellRect r = MainCellRect(cell);
        d.MainRects[static_cast<size_t>(cell)] =
            asset::TSptRecord{r.Left, r.Top, r.Width, r.Height, -r.Width / 2, -r.Height, 0};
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
        d.EffectRects[static_cast<size_t>(cell)] =
            asset::TSptRecord{e.Left, e.Top, e.Width, e.Height, -e.Width / 2, -e.Height / 2, e.Height / 2};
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
