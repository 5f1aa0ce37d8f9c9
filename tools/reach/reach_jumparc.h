#pragma once
// Her forward jump (a hop or a held jump, reach_fight.h) as the round loop plays it, floor to floor,
// beside a standing opponent: where her feet are on each airborne frame. Her pictures stand on her feet
// (nothing of hers is drawn below them), so the arc alone rules out some distances a player jumps in from:
// she passes over the opponent with her feet above the head and is past her by the time they come down to
// its top, her feet come down onto the opponent's body just past her anchor and the push between the
// bodies carries her over to the far side, or she lands short of her body.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_search.h"

namespace reach {

// The distances a player jumps in from (pixels between the anchors as she presses up and forward), and
// the step they are played at.
inline constexpr int32_t kBandNearest = 100;
inline constexpr int32_t kBandFarthest = 150;
inline constexpr int32_t kBandStep = 1;
inline constexpr int32_t kBandDistances = (kBandFarthest - kBandNearest) / kBandStep + 1;
static_assert(kBandDistances <= 64, "a distance of the band is a bit of a 64-bit mask");
inline constexpr int32_t BandDistance(int32_t i) { return kBandNearest + i * kBandStep; }
// A fall this many times as long as the rise is a slowed one (a glide while up is held).
inline constexpr int32_t kSlowedFall = 2;
// Airborne frames without moving on before she lands that show her held at the side of the screen.
inline constexpr int32_t kHeldAtTheSide = 8;

// One airborne frame: pixels on from where she left the floor (and the same in hundredths), her feet above
// the floor, and her push box (pixels from her anchor, x forward, y down).
struct TArcPoint {
    int32_t On = 0;
    int32_t Hundredths = 0;
    int32_t Up = 0;
    TBox Push{};
};

struct TJumpArc {
    std::array<TArcPoint, kTraceFrames> Points{};
    int32_t Count = 0;    // airborne frames
    int32_t HeadTop = 0;  // the standing opponent's top, pixels above the floor
    int32_t Half = 0;     // how far the opponent's body reaches either side of its anchor, pixels
    TBox OpponentPush{};  // the standing opponent's push box, pixels from her anchor (x as the jump goes)
};

// The arc of a trace of her forward jump, beside an opponent whose body is `opponent`'s hurt boxes.
TJumpArc ArcOf(const TOutcome& trace, const TCellBoxes& opponent);

// The highest frame, and the first frame from it on whose feet are down at the head's top or lower.
int32_t TopFrame(const TJumpArc& arc);
int32_t DownToHeadFrame(const TJumpArc& arc);
// Whether her fall lasts kSlowedFall times her rise or longer.
bool SlowedFall(const TJumpArc& arc);
// The frame from which she moves on no more until she lands, held at the side of the screen (-1: none).
int32_t HeldAtTheSideFrame(const TJumpArc& arc);

// The first frame on which her push box meets that of the opponent standing `distance` px ahead (-1:
// none): the push between the bodies shoves each away from the other, her back while her anchor is not
// past the opponent's, else on over to the far side.
int32_t BodiesMeetFrame(const TJumpArc& arc, int32_t distance);

// Whether the arc rules out a jump-in from `distance`, and why.
enum class TArcWhy : uint8_t { Allows, PassesOver, PushedOver, LandsShort };
struct TArcReason {
    TArcWhy Why = TArcWhy::Allows;
    int32_t Pixels = 0;  // PassesOver: her feet above the head's top as she passes over the opponent's
                         // anchor; PushedOver: how far past that anchor she is as the bodies meet, in
                         // hundredths; LandsShort: how far short of her body she lands
};
TArcReason ReasonAt(const TJumpArc& arc, int32_t distance);

// Whether she passes over the head even from the band's farthest distance: then where she meets is looked
// for farther out.
bool PassesOverTheBand(const TJumpArc& arc);

// The table's line on the arc, named `jump` ("hop" gives "hop arc: ..."): how long and high, a slowed
// fall, where her feet come down to the head's top, and where the side of the screen holds her.
std::string ArcLine(const TJumpArc& arc, const char* jump = "jump");

// The band's distances in `met` (bit i for BandDistance(i)) as runs: "100-117,120-150", "-".
std::vector<TRange> BandRuns(uint64_t met);
std::string BandText(uint64_t met);
// Whether the arc rules out each of the band's distances not in `met`, and the words on them all: "met
// from 120-150; from 100-115 px she passes over the head 40-38 px above it, her feet coming down to its
// top past her".
bool ArcRulesOutTheRest(const TJumpArc& arc, uint64_t met);
std::string BandWords(const TJumpArc& arc, uint64_t met);

}  // namespace reach
