// Obel's shot moves: the ground shot, the charged shot with its five releases by how long it was held,
// the gauge shot, and the two air supers that hang while their speeds die away. None attacks itself: the
// objects they ask for do. The charge's release test and the air supers' speed decay are hooks; the rest
// is tables.
#include <array>
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/obel/attacks.h"
#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace obel_attacks;

namespace {

// kEarly opens groups 5 to 7 on the first four frames of every ground shot and of the charge.
// kLate opens groups 4 to 7 on the plain shot's last cells, from f29 to f36.
constexpr Cancels kEarly = N(Groups(5, 7));
constexpr Cancels kLate = N(Groups(4, 7));

// ---- 1320, 1322: the ground shots ------------------------------------------------------------------------

constexpr ActionRow kShotRows[] = {
    {.At = Frames(0, 3), .Cell = 16, .Off = true, .Cancel = kEarly},
    {.At = Frames(4, 7), .Cell = 137},
    {.At = Frames(8, 11), .Cell = 138},
    {.At = Frame(12), .Cell = 139, .Spawn = SpawnRequest{obkShot, 1200, -400}, .Sound = fsSwing3},
    {.At = Frames(13, 15), .Cell = 139},
    {.At = Frames(16, 24), .Cell = 140},
    {.At = Frames(25, 28), .Cell = 141},
    {.At = Frames(29, 32), .Cell = 142, .Cancel = kLate},
    {.At = Frames(33, 36), .Cell = 143, .Cancel = kLate},
};

// Compared with the plain shot, this row set pays 8000 and flashes at f7. At f12 it asks for kind
// 7 at 4000 ahead instead of obkShot at 1200, and its recovery is shorter, ending at f31 with no
// late window.
constexpr ActionRow kShotExRows[] = {
    {.At = Frames(0, 3), .Cell = 16, .Off = true, .Cancel = kEarly},
    {.At = Frames(4, 6), .Cell = 137},
    {.At = Frame(7), .Cell = 137, .Extras = {{F::SuperFlashLevel, 1}}, .Call = KIT_HOOK(PayAndFlash<8000>)},
    {.At = Frames(8, 11), .Cell = 138},
    {.At = Frame(12), .Cell = 139, .Spawn = SpawnRequest{7, 4000, -400}, .Sound = fsSwing3},
    {.At = Frames(13, 15), .Cell = 139},
    {.At = Frames(16, 19), .Cell = 140},
    {.At = Frames(20, 23), .Cell = 141},
    {.At = Frames(24, 27), .Cell = 142},
    {.At = Frames(28, 31), .Cell = 143},
};

// ---- 1321 and its releases 1342-1346 ----------------------------------------------------------------------

// Let go (neither punch held), the charge hands over by how long it ran: nothing before f18, then one shot
// more every six frames.
constexpr int32_t kFirstRelease = 18;
constexpr int32_t kReleaseStep = 6;
// This is both the charge's length and the frame NextAt uses, so a charge never let go hands over
// to the five-shot release when it runs out.
constexpr int32_t kChargeLength = 46;
// Runs as the charge's Fixed hook. With either punch held it waits. Let go at f18 to f23, step is
// 0, giving oblRelease1; at f24 it is 1; from f42 on (42-18=24, 24/6=4) it stays at 4.
void ReleaseWhenLetGo(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    if (r.HoldLP > 0 || r.HoldHP > 0 || r.ActionFrame < kFirstRelease) return;
    const int32_t step = (r.ActionFrame - kFirstRelease) / kReleaseStep;
    // Capping at 4 keeps the result in oblRelease1 to oblRelease1+4, which holds only while the
    // five release numbers run consecutively.
    r.NextAction = oblRelease1 + (step < 4 ? step : 4);
}
// The second band is open-ended, so cell 137 holds from f4 until the hook or the end rule hands
// over.
constexpr ActionRow kChargeRows[] = {
    {.At = Frames(0, 3), .Cell = 16, .Off = true, .Cancel = kEarly},
    {.At = FramesFrom(4), .Cell = 137},
};

// Up to five ground-level shots, one every four frames from f4, each at its own distance.
constexpr ScheduledSpawn kReleaseShots[] = {
    {Frame(4), {4, 4800, 0}},  {Frame(8), {4, 6400, 0}},  {Frame(12), {4, 9600, 0}},
    {Frame(16), {4, 8000, 0}}, {Frame(20), {4, 5600, 0}},
};
// On the one-shot rows it opens only the recovery from f18. On the longer releases, ReleaseRows
// applies it from openFrom.
constexpr Cancels kReleaseOpen = NGH(Groups(5, 7));
// This release uses its own timing, with cell 140 held six frames, so the row set is 26 frames
// long rather than the 24 that ReleaseRows gives.
constexpr ActionRow kOneShotRows[] = {
    {.At = Frames(0, 3), .Cell = 138},
    {.At = Frames(4, 7), .Cell = 139, .Sound = fsSwing3},
    {.At = Frames(8, 13), .Cell = 140},
    {.At = Frames(14, 17), .Cell = 141},
    {.At = Frames(18, 21), .Cell = 142, .Cancel = kReleaseOpen},
    {.At = Frames(22, 25), .Cell = 143, .Cancel = kReleaseOpen},
};
// The longer releases: the same cells four frames each, the window from `openFrom` to the end.
constexpr std::array<ActionRow, 6> ReleaseRows(int32_t openFrom) {
    // The rows start value-initialised, so Cancel and Sound stay empty unless set below.
    std::array<ActionRow, 6> rows{};
    for (int32_t i = 0; i < 6; ++i) {
        // i runs 0 to 5, giving bands 0-3, 4-7 and so on up to 20-23, and cells 138 to 143.
        const int32_t first = 4 * i;
        rows[static_cast<size_t>(i)] = ActionRow{.At = Frames(first, first + 3), .Cell = 138 + i};
        // With openFrom 16 the last two bands (16-23) are cancellable, with 20 only the last, and
        // with 24 none, since no band starts that late.
        if (first >= openFrom) rows[static_cast<size_t>(i)].Cancel = kReleaseOpen;
    }
    // The swing plays on the 4-7 band, the same band as in kOneShotRows.
    rows[1].Sound = fsSwing3;
    return rows;
}
constexpr int32_t kNeverOpen = 24;
constexpr auto kTwoShotRows = ReleaseRows(16);
constexpr auto kFourShotRows = ReleaseRows(20);
constexpr auto kFiveShotRows = ReleaseRows(kNeverOpen);

// Schedule keeps the first `shots` entries of kReleaseShots. With 2 shots, for example, the shots
// come at f4 (4800) and f8 (6400). A count above 5 would exceed the five entries.
constexpr ActionDef ReleaseDef(const char* name, int32_t shots, std::span<const ActionRow> rows,
                               int32_t length) {
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 1,
                     .LandingAction = 0,
                     .Base = GH(Groups(5, 7)),
                     .Schedule = std::span(kReleaseShots).first(static_cast<size_t>(shots)),
                     .Rows = rows,
                     .End = GoesTo(length, actStand)};
}

// ---- 1323, 1316: the air supers ---------------------------------------------------------------------------

// Hanging in the air, the speeds shrink by the factor each frame, toward zero.
void Decay(int32_t slot, long double factor) {
    // The cast truncates toward zero, so speeds reach exactly 0. For example, -480 becomes -240 at
    // 0.5; 1 becomes 0.5, which truncates to 0; -1 becomes -0.6, which truncates to 0.
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityY = static_cast<int32_t>(static_cast<long double>(r.VelocityY) * factor);
    r.VelocityX = static_cast<int32_t>(static_cast<long double>(r.VelocityX) * factor);
}
void DecayHalf(int32_t slot) { Decay(slot, 0.5L); }
void DecaySixTenths(int32_t slot) { Decay(slot, 0.6L); }

constexpr int32_t kBlastTail[] = {183, 184};
// For w = 7 the trace runs: the wind-up with the decay hook and no gravity on f0-7, payment and
// flash on f8, the lock and upward speed with the main spawn on f9, kind 22 on f10, then cells 183
// and 184 alternating every three frames from f11.
constexpr std::array<ActionRow, 5> AirSuperRows(int32_t windUpEnd, int32_t mainKind, Hook decay) {
    const int32_t w = windUpEnd;
    return {
        ActionRow{.At = Frames(0, w),
                  .Cell = 181,
                  .Off = true,
                  .Extras = {{F::NoGravity, 1}},
                  .Cancel = N(Group(cgMaxSuper)),
                  .Call = decay},
        ActionRow{.At = Frame(w + 1),
                  .Cell = 181,
                  .Off = true,
                  .Extras = {{F::SuperFlashLevel, 2}},
                  .Call = KIT_HOOK(PayAndFlash<10000>)},
        ActionRow{.At = Frame(w + 2),
                  .Cell = 182,
                  .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 480}, {F::ImpulseX, -30}},
                  .Spawn = SpawnRequest{mainKind, 3200, 800},
                  .Sound = kVoice},
        ActionRow{.At = Frame(w + 3), .Cell = 182, .Spawn = SpawnRequest{22, 1600, 400}},
        ActionRow{.At = FramesFrom(w + 4), .CellLoop = kBlastTail, .LoopFrames = 3},
    };
}
// The light super winds up 8 frames at half speed per frame and asks for kind 17.
constexpr auto kAirSuperLPRows = AirSuperRows(7, 17, KIT_HOOK(DecayHalf));
constexpr auto kAirSuperHPRows = AirSuperRows(17, 20, KIT_HOOK(DecaySixTenths));

// No Posture is set, so it starts from whatever the fighter has. It turns at the start, lands into
// actLand, and at the length goes to actAirBack.
constexpr ActionDef AirSuperDef(const char* name, std::span<const ActionRow> rows, int32_t length) {
    return ActionDef{.Name = name,
                     .AttackLevel = 3,
                     .LandingAction = actLand,
                     .Start = {{F::TurnRequest, 1}},
                     .Base = GH(Groups(5, 7)),
                     .Rows = rows,
                     .End = GoesTo(length, actAirBack)};
}

// An EndRule left default has Kind None, which selects the plain GoesTo(length, actStand). Only
// the charge passes its own rule.
constexpr ActionDef GroundShotDef(const char* name, std::span<const ActionRow> rows, int32_t length,
                                  Hook fixed = {}, EndRule end = {}) {
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 1,
                     .LandingAction = 0,
                     .Fixed = fixed,
                     .Base = GH(Groups(5, 7)),
                     .Rows = rows,
                     .End = end.Kind == EndKind::None ? GoesTo(length, actStand) : end};
}

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

const ActionDef kObelShot = GroundShotDef("ground shot", kShotRows, 37);
const ActionDef kObelShotEx = GroundShotDef("gauge shot", kShotExRows, 32);
// The hook can hand over to a shorter release on any frame. If it never does, the NextAt rule
// sends the charge to the five-shot release at f46.
const ActionDef kObelCharge = GroundShotDef("charged shot", kChargeRows, kChargeLength,
                                            KIT_HOOK(ReleaseWhenLetGo), NextAt(kChargeLength, oblRelease5));
// The length of 26 matches kOneShotRows, whose last band ends at f25. The longer releases use 24,
// the six four-frame bands from ReleaseRows.
const ActionDef kObelRelease1 = ReleaseDef("charged shot, one", 1, kOneShotRows, 26);
const ActionDef kObelRelease2 = ReleaseDef("charged shot, two", 2, kTwoShotRows, 24);
const ActionDef kObelRelease3 = ReleaseDef("charged shot, three", 3, kTwoShotRows, 24);
const ActionDef kObelRelease4 = ReleaseDef("charged shot, four", 4, kFourShotRows, 24);
const ActionDef kObelRelease5 = ReleaseDef("charged shot, five", 5, kFiveShotRows, 24);
const ActionDef kObelAirSuperLP = AirSuperDef("air super, light", kAirSuperLPRows, 39);
const ActionDef kObelAirSuperHP = AirSuperDef("air super, heavy", kAirSuperHPRows, 49);
