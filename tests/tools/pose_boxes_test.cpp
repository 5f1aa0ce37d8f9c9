// Every cell's boxes measured on its picture: a normal's attack box ends where the drawn fist or foot
// ends and overlaps it, a crouch's hurt boxes reach no higher than the crouched head, a sweep's box
// reaches the floor, the hurt boxes hold the drawn body (own and common cells), the push box stays within
// it; the fighters' own numbered boxes and anchors stay as they are.
#include "tools/assets/pose_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "framework/constants.h"
#include "tools/assets/canvas.h"
#include "tools/assets/cell_census.h"
#include "tools/assets/cell_roles.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/figure_joints.h"
#include "tools/assets/layout.h"
#include "tools/assets/palettes.h"

namespace pose_boxes_test {
namespace {

using assetkit::TFighterArt;
using assetkit::TPose;

// How far an attack box may end past the drawn end of its limb, and how far a hurt box's top may lie
// from the drawn head.
constexpr int32_t kFewPixels = 3;

const kit::FighterDef& DefOf(const TFighterArt& art) { return *FindFighterDef(art.Title); }

// A cell's picture as the sheet holds it, on a canvas of its own, with the anchor where its sprite
// rectangle puts it.
struct TCellPicture {
    assetkit::TCanvas Canvas{1, 1};
    int32_t AnchorX = 0;
    int32_t AnchorY = 0;
    bool Figure = false;  // a burst draws none

    // Anchor-relative coordinates of picture pixel (x, y).
    int32_t X(int32_t x) const { return x - AnchorX; }
    int32_t Y(int32_t y) const { return y - AnchorY; }
};

TCellPicture Draw(const TFighterArt& art, const assetkit::TFighterData& data, int32_t cell,
                  assetkit::TAccent accent) {
    const asset::TSptRecord& r = data.MainRects[static_cast<size_t>(cell)];
    return TCellPicture{assetkit::PaintMainCell(art, cell, accent), -r.OffsetX, -r.OffsetY,
                        assetkit::MainCellDrawing(art, cell).Pose.Pose != TPose::Effect};
}

bool Inside(const TBox& b, int32_t x, int32_t y) { return x >= b.X1 && x < b.X2 && y >= b.Y1 && y < b.Y2; }

std::string BoxText(const TBox& b) {
    return std::to_string(b.X1) + "," + std::to_string(b.Y1) + " to " + std::to_string(b.X2) + "," +
           std::to_string(b.Y2);
}

// The cell a move shows on the first frame its attack is on, as played (-1 when it never strikes).
int32_t FirstActiveCell(const assetkit::TCensus& census, int32_t action) {
    int32_t frame = INT32_MAX;
    int32_t cell = -1;
    for (const assetkit::TCensusCall& c : census.Calls) {
        if (c.Action != action || c.FromDefinition || !c.AttackOn || c.Sheet != 0) continue;
        if (c.Cell < 0 || c.Cell >= assetkit::kFigureCells || c.Frame >= frame) continue;
        frame = c.Frame;
        cell = c.Cell;
    }
    return cell;
}

struct TFighterCase {
    const TFighterArt* Art;
    assetkit::TCensus Census;
    assetkit::TFighterData Data;
};

const std::vector<TFighterCase>& Roster() {
    static const std::vector<TFighterCase> roster = [] {
        std::vector<TFighterCase> r;
        for (const TFighterArt& art : assetkit::FighterArts()) {
            r.push_back({&art, assetkit::TakeCensus(DefOf(art), art), assetkit::BuildFighterData(art)});
        }
        return r;
    }();
    return roster;
}

constexpr const char* kButtons[] = {"light punch", "heavy punch", "light kick", "heavy kick"};

struct TStart {
    assetkit::TCensusStart Start;
    const char* Name;
};
constexpr TStart kGroundStarts[] = {{assetkit::csStandNear, "standing near"},
                                    {assetkit::csStandFar, "standing"},
                                    {assetkit::csCrouch, "crouching"}};

// On the first active frame of every standing and crouching normal, all four buttons: the attack box
// ends at the drawn limb's far end, or at most a few pixels past it, and overlaps the limb.
TEST(PoseBoxes, ANormalsAttackBoxEndsWhereTheDrawnLimbEnds) {
    int32_t checked = 0;
    for (const TFighterCase& f : Roster()) {
        for (const TStart& s : kGroundStarts) {
            for (int32_t b = 0; b < assetkit::kCensusButtons; ++b) {
                const int32_t action = f.Census.Buttons[s.Start][static_cast<size_t>(b)];
                const int32_t cell = FirstActiveCell(f.Census, action);
                // A crouching button may start a stance (lintra's heavy punch).
                if (cell < 0 && s.Start == assetkit::csCrouch) continue;
                SCOPED_TRACE(std::string(f.Art->Title) + " " + s.Name + " " + kButtons[b] + ", action " +
                             std::to_string(action) + ", cell " + std::to_string(cell));
                ASSERT_GE(cell, 0);
                const TBox& box = f.Data.MainBoxes[static_cast<size_t>(cell)].AttackBox1;
                const TCellPicture p = Draw(*f.Art, f.Data, cell, f.Art->Accent);
                const bool kick = b >= 2;
                int32_t end = INT32_MIN;
                int32_t limbEnd = INT32_MIN;
                int32_t limbInBox = 0;
                for (int32_t y = 0; y < p.Canvas.Height(); ++y) {
                    for (int32_t x = 0; x < p.Canvas.Width(); ++x) {
                        const uint8_t v = p.Canvas.At(x, y);
                        if (v == 0) continue;
                        end = std::max(end, p.X(x));
                        // The near forearm and fist; the near leg and the boots (the far one stays behind).
                        const bool limb =
                            kick ? v == assetkit::fc::kSecondary + 1 || v == assetkit::fc::kSecondary
                                 : v == assetkit::fc::kSkin + 2;
                        if (!limb) continue;
                        limbEnd = std::max(limbEnd, p.X(x));
                        limbInBox += Inside(box, p.X(x), p.Y(y));
                    }
                }
                // The limb leads: nothing is drawn further forward than its outline.
                EXPECT_LE(end - limbEnd, 2) << "the picture reaches " << end << ", the limb " << limbEnd;
                EXPECT_GE(box.X2 - 1, end) << BoxText(box) << " falls short of " << end;
                EXPECT_LE(box.X2 - 1 - end, kFewPixels) << BoxText(box) << " runs past " << end;
                EXPECT_GE(limbInBox, 4) << BoxText(box) << " misses the limb";
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 11 * 10);
}

// Holding down, and on the first active frame of the crouching normals that stay down: the hurt boxes' top
// is the crouched head's top (drawn without the fighter's mark, which the boxes never follow), well below
// the standing head.
TEST(PoseBoxes, ACrouchsHurtBoxesReachTheCrouchedHeadOnly) {
    for (const TFighterCase& f : Roster()) {
        SCOPED_TRACE(f.Art->Title);
        std::set<int32_t> cells;
        for (const assetkit::TCensusCall& c : f.Census.Calls) {
            if (c.Action == actCrouch && !c.FromDefinition && c.Sheet == 0) cells.insert(c.Cell);
        }
        for (int32_t b = 0; b < assetkit::kCensusButtons; ++b) {
            const int32_t cell =
                FirstActiveCell(f.Census, f.Census.Buttons[assetkit::csCrouch][static_cast<size_t>(b)]);
            if (cell < 0) continue;
            // A crouching button's move may rise (qor's rising punch): its boxes stand with it.
            const TPose pose = assetkit::MainCellDrawing(*f.Art, cell).Pose.Pose;
            if (pose == TPose::CrouchPunch || pose == TPose::CrouchKick) cells.insert(cell);
        }
        ASSERT_FALSE(cells.empty());
        for (const int32_t cell : cells) {
            const TCellPicture p = Draw(*f.Art, f.Data, cell, assetkit::TAccent::None);
            int32_t top = INT32_MAX;
            for (int32_t y = 0; y < p.Canvas.Height() && top == INT32_MAX; ++y) {
                for (int32_t x = 0; x < p.Canvas.Width(); ++x) {
                    if (p.Canvas.At(x, y) != 0) top = p.Y(y);
                }
            }
            const TCellBoxes& boxes = f.Data.MainBoxes[static_cast<size_t>(cell)];
            const int32_t hurtTop = std::min(boxes.HurtBox1.Y1, boxes.HurtBox2.Y1);
            EXPECT_LE(std::abs(hurtTop - top), kFewPixels - 1)
                << "cell " << cell << ": the head's top at " << top << ", the hurt boxes' at " << hurtTop;
            EXPECT_GE(hurtTop, -f.Art->Build.Height * 4 / 5) << "cell " << cell;
        }
    }
}

// A crouching heavy kick sweeps along the floor: on its first active frame its box reaches the floor.
TEST(PoseBoxes, ACrouchingHeavyKicksBoxReachesTheFloor) {
    for (const TFighterCase& f : Roster()) {
        const int32_t cell = FirstActiveCell(f.Census, f.Census.Buttons[assetkit::csCrouch][3]);
        ASSERT_GE(cell, 0) << f.Art->Title;
        const TBox& box = f.Data.MainBoxes[static_cast<size_t>(cell)].AttackBox1;
        EXPECT_GE(box.Y2, -1) << f.Art->Title << " cell " << cell << ": " << BoxText(box);
    }
}

// Every figure the main sheet draws, own and common cells: the torso, the face and the legs (the kicking
// leg aside) lie in the hurt boxes, whose top and sides are the body's own; the push box lies within
// the body's width.
TEST(PoseBoxes, HurtBoxesHoldTheDrawnBody) {
    for (const TFighterCase& f : Roster()) {
        for (int32_t cell = 0; cell < assetkit::kSpriteCells; ++cell) {
            const TCellPicture p = Draw(*f.Art, f.Data, cell, assetkit::TAccent::None);
            if (!p.Figure) continue;
            const TCellBoxes& boxes = f.Data.MainBoxes[static_cast<size_t>(cell)];
            const assetkit::TPoseSpec pose = assetkit::MainCellDrawing(*f.Art, cell).Pose;
            const bool kick = assetkit::IsKickPose(pose.Pose);
            int32_t outside = 0;
            int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX;
            for (int32_t y = 0; y < p.Canvas.Height(); ++y) {
                for (int32_t x = 0; x < p.Canvas.Width(); ++x) {
                    const uint8_t v = p.Canvas.At(x, y);
                    // The torso, the face and its hair, the legs and boots.
                    const bool body =
                        v == assetkit::fc::kPrimary + 1 || v == assetkit::fc::kSkin + 1 ||
                        v == assetkit::fc::kHair + 1 ||
                        (!kick && (v == assetkit::fc::kSecondary || v == assetkit::fc::kSecondary + 1));
                    if (!body) continue;
                    outside +=
                        !Inside(boxes.HurtBox1, p.X(x), p.Y(y)) && !Inside(boxes.HurtBox2, p.X(x), p.Y(y));
                    left = std::min(left, p.X(x));
                    right = std::max(right, p.X(x));
                    top = std::min(top, p.Y(y));
                }
            }
            const std::string where = std::string(f.Art->Title) + " cell " + std::to_string(cell) + " " +
                                      assetkit::PoseName(pose.Pose) + ": hurt " + BoxText(boxes.HurtBox1) +
                                      " and " + BoxText(boxes.HurtBox2);
            EXPECT_EQ(outside, 0) << where;
            // The outline lies one pixel outside the coloured body.
            const int32_t hurtLeft = std::min(boxes.HurtBox1.X1, boxes.HurtBox2.X1);
            const int32_t hurtRight = std::max(boxes.HurtBox1.X2, boxes.HurtBox2.X2) - 1;
            const int32_t hurtTop = std::min(boxes.HurtBox1.Y1, boxes.HurtBox2.Y1);
            // A kicking leg's thigh is in the boxes, its colour not told from the shin's.
            if (!kick) {
                EXPECT_LE(left - hurtLeft, kFewPixels) << where;
                EXPECT_LE(hurtRight - right, kFewPixels) << where;
            }
            // The top is the body's, unless a raised arm is drawn over the head there.
            int32_t drawnTop = INT32_MAX;
            for (int32_t y = 0; y < p.Canvas.Height(); ++y) {
                for (int32_t x = 0; x < p.Canvas.Width(); ++x) {
                    if (p.X(x) >= hurtLeft && p.X(x) <= hurtRight && p.Canvas.At(x, y) != 0)
                        drawnTop = std::min(drawnTop, p.Y(y));
                }
            }
            EXPECT_TRUE(top - hurtTop <= kFewPixels || drawnTop - hurtTop <= kFewPixels)
                << where << ": the body's top at " << top << ", the picture's at " << drawnTop;
            EXPECT_GE(boxes.PushBox.X1, hurtLeft) << where << ", push " << BoxText(boxes.PushBox);
            EXPECT_LE(boxes.PushBox.X2 - 1, hurtRight) << where << ", push " << BoxText(boxes.PushBox);
            EXPECT_LT(boxes.PushBox.X1, boxes.PushBox.X2) << where;
        }
    }
}

// A blow out of the air comes down and in over a head's rounded top as often as square on: on every air
// punch and kick's striking picture (a blow swung with both fists too), each attack box's lower front
// corner lies on the drawn fist, foot or limb or right beside it, so that where that corner meets a
// head's corner the pictures touch.
TEST(PoseBoxes, AnAirBlowsLowerFrontCornerLiesOnItsPicture) {
    int32_t corners = 0;
    for (const TFighterCase& f : Roster()) {
        for (int32_t cell = 0; cell < assetkit::kFigureCells; ++cell) {
            const assetkit::TPoseSpec pose = assetkit::MainCellDrawing(*f.Art, cell).Pose;
            const bool air = pose.Pose == TPose::AirPunch || pose.Pose == TPose::AirKick;
            if (!air || pose.Phase != assetkit::TPhase::Strike ||
                assetkit::FindOverride(*f.Art, 0, cell, assetkit::ofAttack) != nullptr)
                continue;
            const TCellPicture p = Draw(*f.Art, f.Data, cell, assetkit::TAccent::None);
            // The empty pixels between a box's corner pixel and the nearest drawn one.
            auto gap = [&](int32_t cx, int32_t cy) {
                double nearest = 1e9;
                for (int32_t y = 0; y < p.Canvas.Height(); ++y) {
                    for (int32_t x = 0; x < p.Canvas.Width(); ++x) {
                        if (p.Canvas.At(x, y) == 0) continue;
                        nearest = std::min(nearest, std::hypot(p.X(x) - cx, p.Y(y) - cy));
                    }
                }
                return std::max(0.0, nearest - 1.0);
            };
            const TCellBoxes& boxes = f.Data.MainBoxes[static_cast<size_t>(cell)];
            for (const TBox& b : {boxes.AttackBox1, boxes.AttackBox2}) {
                const std::string where = std::string(f.Art->Title) + " cell " + std::to_string(cell) + " " +
                                          assetkit::PoseName(pose.Pose) + " turned " +
                                          std::to_string(pose.Turn) + ": attack " + BoxText(b);
                EXPECT_LE(gap(b.X2 - 1, b.Y2 - 1), 1.0) << where;
                ++corners;
            }
        }
    }
    EXPECT_GE(corners, 11 * 4 * 2);
}

// The boxes a fighter's moves give as numbers keep them, with their anchors; every other cell keeps the
// anchor it had; the effect sheet keeps its boxes.
TEST(PoseBoxes, NumberedBoxesAnchorsAndEffectBoxesStay) {
    int32_t numbered = 0;
    for (const TFighterCase& f : Roster()) {
        const assetkit::TFighterData census = assetkit::BuildFighterBoxes(*f.Art);
        for (int32_t cell = 0; cell < assetkit::kSpriteCells; ++cell) {
            SCOPED_TRACE(std::string(f.Art->Title) + " cell " + std::to_string(cell));
            const auto i = static_cast<size_t>(cell);
            const assetkit::TCellOverride* own = assetkit::FindOverride(*f.Art, 0, cell, assetkit::ofAnchor);
            const TCellAnchor anchor = own != nullptr ? own->Anchor : assetkit::ReachAnchor(f.Art->Build);
            EXPECT_EQ(f.Data.Anchors[i].X, anchor.X);
            EXPECT_EQ(f.Data.Anchors[i].Y, anchor.Y);
            EXPECT_EQ(f.Data.MainBoxes[i].LandingCell, cell);
            if (const assetkit::TCellOverride* o =
                    assetkit::FindOverride(*f.Art, 0, cell, assetkit::ofAttack)) {
                EXPECT_EQ(BoxText(f.Data.MainBoxes[i].AttackBox1), BoxText(o->Attack));
                EXPECT_EQ(BoxText(f.Data.MainBoxes[i].AttackBox2), BoxText(o->Attack));
                ++numbered;
            }
            const TCellBoxes& a = f.Data.EffectBoxes[i];
            const TCellBoxes& b = census.EffectBoxes[i];
            for (auto box : {&TCellBoxes::AttackBox1, &TCellBoxes::AttackBox2, &TCellBoxes::HurtBox1,
                             &TCellBoxes::HurtBox2, &TCellBoxes::PushBox}) {
                EXPECT_EQ(BoxText(a.*box), pose_boxes_test::BoxText(b.*box));
            }
        }
    }
    EXPECT_GT(numbered, 80);
}

}  // namespace
}  // namespace pose_boxes_test
