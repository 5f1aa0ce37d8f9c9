#pragma once
// The placeholder fighter: a figure of capsules posed by role, in the fighter's colours and build, with
// the boxes that go with each pose. Figures face right, as sheets store them.
#include <cstdint>

#include "framework/data_records.h"
#include "tools/assets/canvas.h"

namespace assetkit {

// Proportions in pixels; Height is the standing figure from the soles to the top of the head.
struct TBuild {
    double Height;
    double ShoulderHalf;
    double Limb;  // radius of arms and legs
    double Head;  // radius of the head
};

enum class TPose : uint8_t {
    Stand,
    HitHigh,  // head snapped back
    HitMid,   // doubled over
    HitLow,   // legs buckled
    CrouchHit,
    Crouch,
    Flight,  // thrown back through the air
    Launch,  // turned by Turn degrees, arms flung up
    Bounce,  // flat, a little off the floor
    Lying,
    Spin,  // tucked, turned by Turn degrees
    Slam,  // head first into the floor
    Wall,  // spread against a wall behind
    GuardStand,
    GuardCrouch,
    GuardAir,
    Jump,
    Fall,
    Land,
    // What a fighter does in its own cells. A move's cells run WindUp, Strike, Recovery; Amount sets light
    // (short, close) to heavy (reaching, the body turned into it).
    Walk,          // legs stepping; Step 0..3 is the stride's place
    StandPunch,    // fist out at chest height
    StandKick,     // front leg out
    CrouchPunch,   // low fist from a crouch
    CrouchKick,    // low kick or sweep along the floor
    AirPunch,      // fist out, legs tucked
    AirKick,       // leg out in the air
    DiveKick,      // leg driven down and forward from the air
    DivePunch,     // fist driven down and forward from the air
    RisingStrike,  // a fist driving upward off the floor
    RisingKick,    // a foot driving upward off the floor
    Lunge,         // leaning in on the front foot: dash, rush, charge forward
    BackStep,      // leaning away, weight on the back foot
    Grab,          // both arms out to take hold
    Throw,         // both arms swinging the held opponent over
    Cast,          // palm (light) or both palms (heavy) pushed forward, a shot leaving them
    Charge,        // fists down, body tensed, gathering power
    Taunt,         // a beckoning hand
    Intro,         // the round-start pose
    Win,           // the winning pose: a fist raised
    SuperFlash,    // arms thrown wide, the body opened up
    Effect,        // no figure: a burst in the fighter's colours, for cells only her objects show
};

// Where a cell sits in its move.
enum class TPhase : uint8_t {
    Hold,      // not part of a strike (stances, guard, walking, hit reactions)
    WindUp,    // the limb drawn back before the attack is on
    Strike,    // the attack is on: the limb out, reaching the cell's attack box
    Recovery,  // the limb coming back after the attack
};

// What sets one fighter's outline apart from the others', drawn on every cell.
enum class TAccent : uint8_t {
    None,
    Ponytail,      // hair tied back, swinging behind the head
    Headband,      // a band across the brow with two tails
    ShoulderPads,  // broad plates over both shoulders
    Hood,          // a pointed hood over the head
    Mohawk,        // a tall crest of hair
    Scarf,         // a long scarf streaming back from the neck
    Spikes,        // spiky hair
    Horns,         // two horns curling forward
    WideHat,       // a wide-brimmed hat
    TwinBuns,      // hair in two buns
    LongHair,      // hair down to the waist
};

enum class TBodyClass : uint8_t { Standing, Crouching, Airborne, Lying };

struct TPoseSpec {
    TPose Pose = TPose::Stand;
    int16_t Turn = 0;   // degrees, counter-clockwise on screen (a right-facing figure leans back)
    int8_t Amount = 1;  // 1 light .. 3 heavy
    TPhase Phase = TPhase::Hold;
    int8_t Step = 0;    // variant within a run of cells of one pose (stride, breath)
    int16_t Trail = 0;  // a strike that has just lunged this many pixels in one frame: its streak behind it
};

// The pose that common-action cell entry n (0..85) shows.
TPoseSpec CommonCellPose(int32_t entry);
TBodyClass BodyClassOf(TPose pose);

// A strike box that holds every point: the striking limb goes where the move takes it by itself.
inline constexpr TBox kFreeStrike{-4096, -4096, 4096, 4096};

// Draws the figure with its anchor (the point between the feet on the floor) at (x, y) of the canvas.
// `breath` (0..3) varies the idle pose a little so neighbouring cells differ. On a strike the striking
// limb reaches `strikeBox` (a fighter's own attack box, anchor-relative; kFreeStrike when null). The accent
// never changes the boxes: those follow the body alone. An Effect cell draws no figure.
void DrawFigure(TCanvas& canvas, const TBuild& build, TAccent accent, const TPoseSpec& pose, int32_t x,
                int32_t y, int32_t breath, const TBox* strikeBox = nullptr);

// The boxes a fighter's moves are played with before her pictures are known (tools/assets/cell_census.h),
// relative to the anchor, y down: the body a pose covers without its arms, and a narrower push box. The
// data files take theirs from the pictures (tools/assets/pose_boxes.h).
struct TBodyBoxes {
    TBox Hurt;
    TBox Push;
};
TBodyBoxes BodyBoxes(const TBuild& build, const TPoseSpec& pose);

// The reach every attack has in those plays: about 48 pixels in front at chest height. Every cell's anchor
// sits at its centre, and so does the burst of a cell only objects show.
TBox ReachBox(const TBuild& build);
TCellAnchor ReachAnchor(const TBuild& build);

}  // namespace assetkit
