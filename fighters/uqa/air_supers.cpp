// uqa's two air supers as frame-band tables: she hangs in the air and calls down the markers' strike
// (the marker super), or summons the five objects that carry the top super. Hooks brake her, pay and
// skip the marker super's four unused frames.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;

namespace {

constexpr int32_t kMarkerSuperCost = 20000;
constexpr int32_t kTopSuperCost = 32000;
constexpr FieldSet kFreezeRuns = {F::RunDuringFreeze, 1};
constexpr FieldSet kFreezeStops = {F::RunDuringFreeze, 0};

// ---- 1296: the marker super -------------------------------------------------------------------------

// She keeps four tenths of her sideways speed and stops rising or falling.
void Brake(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = Scaled(r.VelocityX, 0.4L);
    r.VelocityY = 0;
}
void PayMarkerSuper(int32_t slot) { PayGauge(slot, kMarkerSuperCost); }
// Frames 9-12 never run: the counter is set so that this call's advance gives 13.
void SkipToFrame13(int32_t slot) { FighterRecords[slot].ActionFrame = 12; }

// Her hurt boxes are on for the first six frames only.
constexpr FieldSet kHurtOn = {F::HurtOff, 0};
constexpr ActionRow kMarkerSuperRows[] = {
    {.At = Frame(0), .Cell = 174, .Off = true, .Extras = {kHurtOn}, .Call = KIT_HOOK(Brake)},
    {.At = Frames(1, 2), .Cell = 174, .Extras = {kHurtOn}},
    {.At = Frames(3, 5), .Cell = 175, .Extras = {kHurtOn}},
    {.At = Frame(6),
     .Cell = 176,
     .Extras = {{F::SuperFlashLevel, 3}, kFreezeRuns},
     .Call = KIT_HOOK(PayMarkerSuper)},
    {.At = Frame(7), .Cell = 176, .Extras = {kFreezeRuns}},
    {.At = Frame(8), .Cell = 176, .Extras = {kFreezeRuns}, .Call = KIT_HOOK(SkipToFrame13)},
    {.At = Frames(13, 16), .Cell = 185, .Extras = {kFreezeRuns}},
    {.At = Frames(17, 20), .Cell = 186, .Extras = {kFreezeRuns}},
    {.At = Frames(21, 24), .Cell = 187, .Extras = {kFreezeRuns}},
    {.At = Frames(25, 28), .Cell = 188, .Extras = {kFreezeRuns}},
    {.At = Frames(29, 32), .Cell = 189, .Extras = {kFreezeStops}},
    {.At = Frames(33, 36), .Cell = 190, .Extras = {kFreezeStops}},
    {.At = Frame(37), .Cell = 191, .Extras = {kFreezeStops}, .Spawn = SpawnRequest{39, 0, 0}},
    {.At = Frames(38, 40), .Cell = 191},
    {.At = Frames(41, 44), .Cell = 192},
    {.At = Frames(45, 48), .Cell = 193},
    {.At = Frames(49, 52), .Cell = 192},
    {.At = Frames(53, 56), .Cell = 193},
    {.At = Frames(57, 60), .Cell = 192},
    {.At = Frames(61, 64), .Cell = 193},
    {.At = Frames(65, 68), .Cell = 192},
    {.At = Frames(69, 72), .Cell = 193},
    {.At = Frames(73, 76), .Cell = 194},
    {.At = Frames(77, 80), .Cell = 195},
    {.At = Frames(81, 84), .Cell = 196},
    {.At = Frames(85, 88), .Cell = 197},
    {.At = Frames(89, 92), .Cell = 198},
};

// ---- 1375: the top super ----------------------------------------------------------------------------

// The whole gauge goes, and its capacity with it until contacts raise it again.
void PayTopSuper(int32_t slot) {
    PayGauge(slot, kTopSuperCost);
    FighterRecords[slot].PowerGaugeMax = 0;
}

constexpr int32_t kTopSuperFlicker[] = {192, 193};
constexpr ActionRow kTopSuperRows[] = {
    {.At = Frame(0),
     .Cell = 174,
     .Off = true,
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}},
     .Spawn = SpawnRequest{84, 0, 0}},
    {.At = Frame(1), .Cell = 174, .Spawn = SpawnRequest{85, 0, 0}},
    {.At = Frame(2), .Cell = 175, .Spawn = SpawnRequest{86, 0, 0}},
    {.At = Frame(3), .Cell = 176, .Extras = {kFreezeRuns}, .Spawn = SpawnRequest{87, 0, 0}},
    {.At = Frame(4), .Cell = 176, .Extras = {kFreezeRuns}, .Spawn = SpawnRequest{88, 0, 0}},
    {.At = Frame(5), .Cell = 176, .Extras = {kFreezeRuns}},
    {.At = Frame(6), .Cell = 185, .Extras = {kFreezeRuns}},
    {.At = Frame(7), .Cell = 186, .Extras = {kFreezeRuns}},
    {.At = Frame(8), .Cell = 187, .Extras = {kFreezeRuns}},
    {.At = Frame(9), .Cell = 188, .Extras = {kFreezeRuns}},
    {.At = Frame(10), .Cell = 189, .Extras = {kFreezeStops}},
    {.At = Frame(11), .Cell = 190, .Extras = {kFreezeStops}},
    {.At = Frames(12, 13), .Cell = 191},
    {.At = Frame(14), .Cell = 192, .Extras = {{F::SuperFlashLevel, 3}}, .Call = KIT_HOOK(PayTopSuper)},
    {.At = Frames(15, 17), .Cell = 193},
    {.At = Frames(18, 23), .CellLoop = kTopSuperFlicker},
    {.At = Frame(24), .Cell = 194},
    {.At = Frame(25), .Cell = 195},
    {.At = Frame(26), .Cell = 196},
    {.At = Frame(27), .Cell = 197},
    {.At = Frame(28), .Cell = 198},
};

}  // namespace

const ActionDef kUqaMarkerSuper{.Name = "marker super",
                                .Posture = psAir,
                                .AttackLevel = 4,
                                .Every = {{F::NoGravity, 1}, {F::PushOff, 1}, {F::HurtOff, 1}},
                                .Rows = kMarkerSuperRows,
                                .End = NextAt(93, actAirNeutral)};
const ActionDef kUqaTopSuper{.Name = "top super, air",
                             .Posture = psAir,
                             .AttackLevel = 4,
                             .Every = {{F::NoGravity, 1}, {F::PushOff, 1}, {F::HurtOff, 1}},
                             .Rows = kTopSuperRows,
                             .End = NextAt(29, actAirNeutral)};
