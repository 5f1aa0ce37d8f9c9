// Hits land where the pictures touch: every fighter's standing and crouching normals played against
// thessa through the engine's own round loop and hit resolution, from the build's data, facing both ways,
// at every distance from touching to out of reach, thessa standing or holding down. On the frame a hit
// lands, the attacker's picture and the picture thessa showed are drawn as the game draws them and the
// gap between them measured: no hit lands while they are apart by more than a few pixels. A sweep lands
// at the feet; a heavy punch made to meet a jump passes over her crouched head, any other lands on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/battle_globals.h"
#include "fighters/dorvan/dorvan.h"
#include "fighters/qor/qor.h"
#include "fighters/thessa/thessa.h"
#include "framework/fighter_placement.h"
#include "render/devices.h"
#include "tests/e2e/round_scenario.h"
#include "tools/reach/picture_masks.h"

namespace contact_fights_test {
namespace {

using namespace round_scenario;

// The most two pictures may stand apart, in pixels, on the frame a hit lands between them.
// Boxes are square where the pictures are round: a fist meeting a head corner to corner stops short of
// it by the two rounded corners and the fist's reach.
constexpr double kFewPixels = 6.0;
// How high above the floor a sweep may meet the body.
constexpr int32_t kFeetHeight = 12;
// How far a blow passing over a head may graze its top.
constexpr int32_t kGraze = 2;
// Distances between the two anchors, pixels: from bodies pressed together to beyond every normal.
constexpr int32_t kNearest = 14;
constexpr int32_t kFarthest = 95;
constexpr int32_t kDistanceStep = 3;
constexpr int32_t kPressAt = 12;
constexpr int32_t kRunFrames = 64;
constexpr int32_t kFloorRow = 200;

struct TNormal {
    const char* Name;
    uint16_t Bits;
    bool Crouching;
};
constexpr TNormal kNormals[] = {
    {"light punch", kLP, false},          {"heavy punch", kHP, false},
    {"light kick", kLK, false},           {"heavy kick", kHK, false},
    {"crouching light punch", kLP, true}, {"crouching heavy punch", kHP, true},
    {"crouching light kick", kLK, true},  {"crouching heavy kick", kHK, true},
};

// What a fighter shows: both its layers, at a pixel position.
struct TShown {
    int32_t Cell = 0, Sheet = 0, BackCell = 0, BackSheet = 0;
    bool FacingRight = true;
    int32_t X = 0, Y = 0;
};
TShown Shown(const TFighterRecord& f) {
    return TShown{f.Cell, f.CellSheet, f.BackCell, f.BackCellSheet, f.FacingRight != 0, f.X / 100, f.Y / 100};
}

// The pixels a fighter's picture covers on an empty screen, drawn by the game's own sprite drawing, with
// the floor at kFloorRow and the pair centred.
reach::TPictureMask Mask(int32_t slot, const TShown& s, int32_t centreX) {
    const int32_t x = s.X - centreX + kPictureWidth / 2;
    const int32_t y = s.Y - kFloorY / 100 + kFloorRow;
    const reach::TMaskLayer layers[] = {{slot, s.BackSheet, s.BackCell, s.FacingRight, x, y},
                                        {slot, s.Sheet, s.Cell, s.FacingRight, x, y}};
    reach::TPictureMask mask;
    switch (reach::DrawMask(layers, mask)) {
        case reach::EMaskDrawing::Drawn: break;
        case reach::EMaskDrawing::NoSurface: ADD_FAILURE() << "no scratch surface to draw on"; break;
        case reach::EMaskDrawing::NotLocked: ADD_FAILURE() << "the scratch surface cannot be locked"; break;
    }
    return mask;
}

struct TGap {
    double Pixels = 1e9;  // 0 where the pictures overlap or touch
    int32_t Height = 0;   // the lowest place, above the floor, where they come that near
};

// The nearest two pixels of the two pictures, and how low they meet.
TGap GapBetween(const reach::TPictureMask& a, const reach::TPictureMask& b) {
    constexpr int32_t kLook = 12;
    TGap g;
    g.Pixels = reach::MeetMasks(a, b, kLook).Gap;
    g.Height = kFloorRow - 1 - reach::LowestMeetingRow(a, b, kLook, g.Pixels);
    return g;
}

// The push box of a shown picture on the stage (pixels), mirrored as the fight mirrors it.
TBox WorldPush(int32_t slot, const TShown& s) {
    const TBox b = FighterRecords[slot].CellBoxes[s.Sheet][s.Cell].PushBox;
    return s.FacingRight ? TBox{s.X + b.X1, s.Y + b.Y1, s.X + b.X2, s.Y + b.Y2}
                         : TBox{s.X - b.X2, s.Y + b.Y1, s.X - b.X1, s.Y + b.Y2};
}

// Push boxes side by side with nothing between: the push kept the bodies touching on this frame, and the
// places the hit was found at may have been a little closer.
bool Pressed(const TShown& a, const TShown& b) {
    const TBox p = WorldPush(0, a);
    const TBox q = WorldPush(1, b);
    return p.Y1 < q.Y2 && q.Y1 < p.Y2 && p.X1 <= q.X2 + 1 && q.X1 <= p.X2 + 1;
}

struct TContact {
    bool Hit = false;
    TGap Gap;
    bool Pressed = false;
    // While the attack was on and the pictures shared columns: whether the attacker's picture there always
    // lay wholly above the defender's.
    bool SharedColumns = false;
    bool AlwaysAbove = true;
};

// Whether every pixel of the attacker's picture `a` inside its attack box `box` (screen pixels) lies above
// the defender's picture `b` in its column, or grazes no more than her hair's edge (her mark is drawn but
// never struck); `shared` is set when any such column holds the defender.
bool Above(const reach::TPictureMask& a, const reach::TPictureMask& b, const TBox& box, bool& shared) {
    bool above = true;
    for (int32_t col = std::max(0, box.X1); col < std::min(kPictureWidth, box.X2); ++col) {
        int32_t topB = kPictureHeight;
        for (int32_t row = 0; row < kPictureHeight; ++row) {
            if (b.Covered(col, row)) topB = std::min(topB, row);
        }
        for (int32_t row = std::max(0, box.Y1); row < std::min(kPictureHeight, box.Y2); ++row) {
            if (!a.Covered(col, row) || topB == kPictureHeight) continue;
            shared = true;
            above = above && row < topB + kGraze;
        }
    }
    return above;
}

class ContactFightBase : public RoundScenarioOf<kThessaId, kThessaId> {
protected:
    // One normal at one distance, player 1 on the left or the right, thessa standing or holding down: the
    // first hit and how far apart the pictures were when it landed; how the pictures stood while the
    // attack was on.
    static TContact PlayNormal(const TNormal& n, int32_t distance, bool fromLeft, bool opponentDown) {
        const int32_t near = 30000;
        const int32_t far = near + distance * 100;
        Start(fromLeft ? near : far, fromLeft ? far : near, 0);
        // Facing each other from the first frame, whichever side player 1 starts on.
        P1().FacingRight = fromLeft ? 1 : 0;
        P2().FacingRight = fromLeft ? 0 : 1;
        P1().Direction = fromLeft ? 1 : -1;
        P2().Direction = fromLeft ? -1 : 1;
        SetPad(1, opponentDown ? padDown : 0);
        const uint16_t hold = n.Crouching ? padDown : 0;
        TContact contact;
        TShown before = Shown(P2());
        Play(kRunFrames, {{0, hold}, {kPressAt, static_cast<uint16_t>(hold | n.Bits)}, {kPressAt + 2, hold}},
             [&](TFrameTag tag, int32_t) {
                 if (!contact.Hit && FighterHitPair[0] > 0) {
                     contact.Hit = true;
                     const TShown attacker = Shown(P1());
                     TShown defender = before;
                     defender.X = P2().X / 100;
                     defender.Y = P2().Y / 100;
                     const int32_t centre = (attacker.X + defender.X) / 2;
                     contact.Gap = GapBetween(Mask(0, attacker, centre), Mask(1, defender, centre));
                     contact.Pressed = Pressed(attacker, defender);
                 } else if (!contact.Hit && tag == TFrameTag::Round && P1().AttackOff == 0) {
                     const TShown attacker = Shown(P1());
                     const TShown defender = Shown(P2());
                     const int32_t centre = (attacker.X + defender.X) / 2;
                     // The attack box where the mask puts the attacker.
                     const TBox& own = P1().CurrentBoxes.AttackBox1;
                     const int32_t x = attacker.X - centre + kPictureWidth / 2;
                     const int32_t y = attacker.Y - kFloorY / 100 + kFloorRow;
                     const TBox box{x + own.X1, y + own.Y1, x + own.X2, y + own.Y2};
                     bool shared = false;
                     const bool above =
                         Above(Mask(0, attacker, centre), Mask(1, defender, centre), box, shared);
                     contact.SharedColumns = contact.SharedColumns || shared;
                     contact.AlwaysAbove = contact.AlwaysAbove && (above || !shared);
                 }
                 before = Shown(P2());
             });
        return contact;
    }
};

std::string Case(const TNormal& n, int32_t distance, bool fromLeft, bool down) {
    return std::string(n.Name) + " from " + std::to_string(distance) + " px, " +
           (fromLeft ? "facing right" : "facing left") + ", thessa " + (down ? "crouching" : "standing");
}

class ContactFights : public ContactFightBase, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override {
        ContactFightBase::SetUp();
        ASSERT_TRUE(LoadFighter(0, GetParam()));
    }
};

// Every standing and crouching normal, both facings, every distance, thessa standing and crouching: on
// the frame a hit lands the pictures touch, or all but; a sweep meets a standing thessa at her feet.
TEST_P(ContactFights, HitsLandOnlyWherePicturesTouch) {
    int32_t hits = 0;
    for (const TNormal& n : kNormals) {
        for (const bool fromLeft : {true, false}) {
            const bool sweep = n.Crouching && n.Bits == kHK;
            bool sweepHit = false;
            for (int32_t d = kNearest; d <= kFarthest; d += kDistanceStep) {
                for (const bool down : {false, true}) {
                    const TContact c = PlayNormal(n, d, fromLeft, down);
                    if (!c.Hit) continue;
                    ++hits;
                    EXPECT_LE(c.Gap.Pixels, kFewPixels)
                        << Case(n, d, fromLeft, down) << (c.Pressed ? ", pressed together" : "");
                    if (sweep && !down) {
                        sweepHit = true;
                        EXPECT_LE(c.Gap.Height, kFeetHeight) << Case(n, d, fromLeft, down);
                    }
                }
            }
            if (sweep) {
                EXPECT_TRUE(sweepHit) << n.Name << (fromLeft ? " facing right" : " facing left");
            }
        }
    }
    EXPECT_GT(hits, 100);
}

INSTANTIATE_TEST_SUITE_P(Roster, ContactFights, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "fighter" + std::to_string(info.param);
                         });

// Each ground normal against thessa standing and holding down, from every distance at which it strikes her
// standing, facing either way: a blow made to meet a jump (unguardable in the air: dorvan's heavy punch)
// passes over her crouched head, drawn above it; every other (all of qor's) strikes her crouch there too,
// on her drawn head or back, not in an empty corner of her boxes.
struct TCrouchCase {
    int32_t Fighter;
    const char* Name;
    const char* AntiAir;  // the normal made to meet a jump (nullptr: none)
};
constexpr TCrouchCase kCrouchCases[] = {{kQorId, "qor", nullptr}, {kDorvanId, "dorvan", "heavy punch"}};

class GroundNormalsAgainstACrouch : public ContactFightBase,
                                    public ::testing::WithParamInterface<TCrouchCase> {
protected:
    void SetUp() override {
        ContactFightBase::SetUp();
        ASSERT_TRUE(LoadFighter(0, GetParam().Fighter));
    }
};

// How far a blow that lands on a crouch may stand off her drawn body.
constexpr double kOnTheBody = 3.0;

TEST_P(GroundNormalsAgainstACrouch, PassOverOnlyWhenMadeToMeetAJump) {
    for (const TNormal& normal : kNormals) {
        const bool passesOver =
            GetParam().AntiAir != nullptr && std::string(GetParam().AntiAir) == normal.Name;
        int32_t tried = 0;
        for (const bool fromLeft : {true, false}) {
            for (int32_t d = kNearest; d <= kFarthest; d += kDistanceStep) {
                if (!PlayNormal(normal, d, fromLeft, false).Hit) continue;
                const TContact c = PlayNormal(normal, d, fromLeft, true);
                ++tried;
                if (passesOver) {
                    EXPECT_FALSE(c.Hit) << Case(normal, d, fromLeft, true);
                    EXPECT_TRUE(c.SharedColumns && c.AlwaysAbove)
                        << Case(normal, d, fromLeft, true)
                        << (c.SharedColumns ? ", drawn into her head" : ", short of her");
                    continue;
                }
                EXPECT_TRUE(c.Hit) << Case(normal, d, fromLeft, true);
                EXPECT_LE(c.Gap.Pixels, kOnTheBody) << Case(normal, d, fromLeft, true);
            }
        }
        EXPECT_GE(tried, 4) << normal.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fighters, GroundNormalsAgainstACrouch, ::testing::ValuesIn(kCrouchCases),
                         [](const ::testing::TestParamInfo<TCrouchCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace contact_fights_test
