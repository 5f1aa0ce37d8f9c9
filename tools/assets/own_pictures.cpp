#include "tools/assets/own_pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "tools/assets/fighter_data.h"
#include "tools/assets/figure_joints.h"
#include "tools/assets/move_reach.h"
#include "tools/assets/paint.h"

namespace assetkit {
namespace {

bool SamePose(const TPoseSpec& a, const TPoseSpec& b) {
    return a.Pose == b.Pose && a.Turn == b.Turn && a.Amount == b.Amount && a.Phase == b.Phase &&
           a.Step == b.Step && a.Trail == b.Trail;
}

bool SameBox(const TBox& a, const TBox& b) {
    return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2;
}

// The box a picture is drawn against: a burst sits on the cell's own attack box, else at the arm's reach;
// a strike reaches the cell's own attack box, or as far and as low as the game uses it; other pictures
// share whatever their boxes.
TBox DrawnAgainst(const TFighterArt& art, int32_t cell, const TPoseSpec& p) {
    const TCellOverride* own = FindOverride(art, 0, cell, ofAttack);
    if (p.Pose == TPose::Effect) return own != nullptr ? own->Attack : ReachBox(art.Build);
    if (p.Phase != TPhase::Strike) return kFreeStrike;
    const TStrikeAim& aim = OwnStrikeAims(art)[static_cast<size_t>(cell)];
    if (own != nullptr) {
        // Within its own box, a low goes in at the feet.
        TBox box = own->Attack;
        if (aim.Aimed && aim.Height > 0) box.Y1 = std::max(box.Y1, std::min(box.Y2 - 1, -aim.Height - 1));
        return box;
    }
    return aim.Aimed ? AimBox(art.Build, aim) : kFreeStrike;
}

// One picture's room: as wide as its figure with a clear column on either side, and over the cells' anchor
// (the point a clean hit is told by), which lies ahead of a standing figure.
void Size(const TFighterArt& art, TOwnPicture& p) {
    TColumns c = OwnPictureColumns(art, p.Pose, p.Strike);
    const int32_t anchor = ReachAnchor(art.Build).X;
    c.Left = std::min(c.Left, anchor);
    c.Right = std::max(c.Right, anchor);
    p.AnchorX = 1 - c.Left;
    p.Rect.Width = c.Right - c.Left + 3;
    p.Rect.Height = kOwnPictureHeight;
}

TOwnPictureSheet Pack(const TFighterArt& art) {
    TOwnPictureSheet sheet;
    for (int32_t cell = 0; cell < kFigureCells; ++cell) {
        TPoseSpec pose = MainCellPicture(art, cell);
        const TBox box = DrawnAgainst(art, cell, pose);
        // A strike that has just lunged further than a step in one frame streaks from where it was.
        if (pose.Phase == TPhase::Strike && IsStrikePose(pose.Pose))
            pose.Trail = static_cast<int16_t>(OwnStrikeAims(art)[static_cast<size_t>(cell)].Trail);
        size_t k = 0;
        while (k < sheet.Pictures.size() &&
               !(SamePose(sheet.Pictures[k].Pose, pose) && SameBox(sheet.Pictures[k].Strike, box))) {
            ++k;
        }
        if (k == sheet.Pictures.size()) sheet.Pictures.push_back(TOwnPicture{pose, box});
        sheet.PictureOf[static_cast<size_t>(cell)] = static_cast<int16_t>(k);
    }
    // Left to right in rows of one picture's height.
    int32_t x = 0;
    int32_t row = 0;
    for (TOwnPicture& p : sheet.Pictures) {
        Size(art, p);
        if (x + p.Rect.Width > kSheetWidth) {
            x = 0;
            ++row;
        }
        p.Rect.Left = x;
        p.Rect.Top = row * kOwnPictureHeight;
        x += p.Rect.Width;
    }
    if (row >= kOwnPictureRows) {
        std::fprintf(stderr, "assetgen: %s needs %d rows of pictures of her own, the sheet holds %d\n",
                     art.Title, row + 1, kOwnPictureRows);
        std::exit(1);
    }
    return sheet;
}

}  // namespace

const TOwnPictureSheet& OwnPictureSheet(const TFighterArt& art) {
    static std::array<std::optional<TOwnPictureSheet>, kFighterCount> known;
    const auto arts = FighterArts();
    size_t index = 0;
    while (index < arts.size() && &arts[index] != &art) ++index;
    if (index >= known.size()) {
        // An art outside the roster's table (a test's own): packed each time.
        static TOwnPictureSheet loose;
        loose = Pack(art);
        return loose;
    }
    if (!known[index]) known[index] = Pack(art);
    return *known[index];
}

TBox MainCellAttackBox(const TFighterArt& art, int32_t cell) {
    if (const TCellOverride* o = FindOverride(art, 0, cell, ofAttack)) return o->Attack;
    return kFreeStrike;
}

TCellRect MainSheetRect(const TFighterArt& art, int32_t cell) {
    if (cell >= 0 && cell < kFigureCells) {
        const TOwnPictureSheet& own = OwnPictureSheet(art);
        return own.Pictures[static_cast<size_t>(own.PictureOf[static_cast<size_t>(cell)])].Rect;
    }
    return MainCellRect(cell);
}

}  // namespace assetkit
