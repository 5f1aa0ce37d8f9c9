#pragma once
// Jump-ins: each air button pressed on the way down of a forward jump at an idle standing opponent, for
// each jump a player makes (the hop and the held jump, reach_fight.h). The jump is first played far from
// her with the button pressed at each moment of the fall, her attack boxes noted frame by frame; the
// distances at which those boxes would meet the opponent's hurt boxes are then played for real, and the
// pictures at each contact measured: one should meet her head or body with the limb touching, and none
// should land with the limb off her drawn body. From each distance a player jumps in from, every moment of
// the fall that could meet her is played until one does; the jump's arc (reach_jumparc.h) says why none
// does from the others, and where it carries her over the head from all of them, up to the farthest,
// where she meets farther out is looked for too.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_jumparc.h"
#include "tools/reach/reach_pictures.h"

namespace reach {

// A blow meets the body when it meets her this high up her drawn height or higher: above the hips.
inline constexpr double kBodyShare = 0.45;
// The most a blow's picture may stand off the other's drawn body when it lands, whole pixels.
inline constexpr int32_t kTouching = 3;
// Whether the pictures came within kTouching of each other.
bool Touching(const TPictureMeasure& m);

// One jump-in played for real that connected before she landed.
struct TJumpTry {
    int32_t Distance = 0;    // where she jumped from, pixels
    int32_t PressAfter = 0;  // frames after leaving the floor
    TPictureMeasure Pictures;
};

struct TJumpIn {
    const char* Name = "";  // "j+HK"
    uint16_t Button = 0;
    int32_t Action = 0;    // the air action the button started (0: none)
    int32_t Contacts = 0;  // tries that connected before she landed
    bool Good = false;     // one of them with the limb touching her head or body
    TJumpTry Best;         // the good one (or the one meeting her highest)
    TJumpTry Farthest;     // the one whose limb stood farthest off her drawn body
    uint64_t BandMet = 0;  // bit i: meets her head or body from BandDistance(i)
    // Past the band, where that is looked at (TJumpReach::FartherTried): the runs of distances it meets her
    // head or body from.
    std::vector<TRange> Farther;
    // The nearest distance at which her blow, as played far from her, comes onto a standing opponent's
    // body at some moment of the fall (-1: at none).
    int32_t NearestReach = -1;
};

// Whether a landed blow touched her head or body.
bool TouchesBody(const TPictureMeasure& m);

// How near her boxes in a trace must come to the opponent's for a press to be played from a distance: the
// push between the bodies and the opponent's turn move them a few pixels off what the trace has.
inline constexpr int32_t kSlack = 8;
// Whether a press moment, as its trace far from her has it (her boxes from where she started), can meet
// the opponent standing `distance` px ahead, whose boxes at rest are `opponent`'s: while she is in the air
// her attack boxes come within kSlack of the opponent's hurt boxes, facing either way (she turns as she is
// passed over), or at any time her push box within kSlack of the opponent's (the push moves both off the
// trace). A trace cut short by a contact is always played. Any other press misses her from there.
bool CanMeet(const TOutcome& trace, const TShown& opponent, int32_t distance);

// One jump a player makes, its arc and its four air buttons.
struct TJumpReach {
    TJump Kind = TJump::Hop;
    TJumpArc Arc;
    std::vector<TJumpIn> JumpIns;
    int32_t Apart = 0;          // the farthest apart the two can stand, pixels (FarthestApart)
    bool FartherTried = false;  // carried over the head from the whole band: tried up to Apart too
    bool AsHop = false;         // a held jump that goes as her hop does: the hop's plays stand for it
};

// "hop", "held jump"; a row's name, "j+HK hop" or "j+HK held", and the band's, "hop@100-150".
const char* JumpName(TJump kind);
std::string RowName(TJump kind, const TJumpIn& j);
std::string BandName(TJump kind);

// Her hop and her held jump on the loaded pair, the opponent standing: each jump's arc and four air
// buttons. A held jump whose every press moment goes as the hop's does (up held changes nothing of her
// course) is not played again: the hop's plays stand for it.
std::vector<TJumpReach> FindJumpIns();

// The band's distances some air button meets her from: bit i for BandDistance(i); and the runs of
// distances past the band some air button meets her from.
uint64_t BandMet(const std::vector<TJumpIn>& jumpIns);
std::vector<TRange> FartherMet(const TJumpReach& jump);

}  // namespace reach
