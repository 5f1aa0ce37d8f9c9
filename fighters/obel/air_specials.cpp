// Obel's air specials: the spins (a start that hangs, then a dive striking as it falls), the gauge spin
// swinging round its starting point, the dive kicks with the gauge dive's held-button follow-ups and its
// rebound, and the air shots. Each is a table of frame bands; hooks do the arithmetic a constant cannot
// (the falling speeds, the swing, the heavier fall, the follow-up rule, the rebound's picture).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/obel/attacks.h"
#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace obel_attacks;

namespace {

// The none row open from group 5 on. It is used on the wind-up frames before anything strikes:
// each dive's f0, the dive wind-ups that ask for it, and the air shots' first ten or eleven
// frames.
constexpr Cancels kEarly = N(Groups(5, 7));

// The spin's eight cells, one every `LoopFrames`.
constexpr int32_t kSpinCells[] = {185, 186, 187, 188, 189, 190, 191, 192};
// Builds the row for frame f that cycles the eight spin cells, holding each for `every` frames. At
// every = 3 a full turn takes 24 frames; at 2 it takes 16.
constexpr ActionRow SpinFrame(int32_t f, int32_t every) {
    return ActionRow{.At = Frame(f), .CellLoop = kSpinCells, .LoopFrames = every};
}

// ---- 1348 -> 1328: the spin and its dive -----------------------------------------------------------------

constexpr auto kSpinStartRows = PerFrame<4>([](int32_t f) {
    // Four frames at three per cell show the first two cells. The swing sound plays twice, on f0
    // and f3.
    ActionRow r = SpinFrame(f, 3);
    if (f == 0 || f == 3) r.Sound = fsSwing3;
    return r;
});

// The dive speeds up its fall less each frame while stepping further ahead.
void SpinDive(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Both values are rewritten every frame from the action frame alone. On f0 they are 300 and
    // 50; on f41, the table's last frame, they are 95 and 296.
    r.VelocityY = 300 - 5 * r.ActionFrame;
    r.StepX = 50 + 6 * r.ActionFrame;
}

// High class with six reactions: heavy against the first three defenders and knockdown against the
// last three. Damage 2100, strength 30.
constexpr Attack kSpinHit{
    acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 2100, 30};
constexpr int32_t kSpinLastHit = 18;
constexpr auto kSpinRows = PerFrame<42>([](int32_t f) {
    ActionRow r = SpinFrame(f, 3);
    // Strikes on f0, 3, 6, 9, 12, 15 and 18, seven in all. Each one switches the attack on afresh
    // with `On`, so every strike can connect again, and each adds 250 to guarded damage.
    if (f % 3 == 0 && f <= kSpinLastHit) {
        r.On = kSpinHit;
        r.Sound = fsSwing3;
        r.Extras[0] = {F::GuardedDamageBonus, 250};
    }
    return r;
});

// ---- 1349 -> 1329: the heavy spin and its dive ----------------------------------------------------------

constexpr auto kHeavySpinStartRows = PerFrame<12>([](int32_t f) {
    // Cells change every two frames, so twelve frames show six cells, each with its own swing
    // sound.
    ActionRow r = SpinFrame(f, 2);
    if (f % 2 == 0) r.Sound = fsSwing3;
    return r;
});

void HeavySpinDive(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Fall speed starts at 480, reaches 0 on f32 and ends at -285 on f51. The step grows from 250
    // to 658.
    r.VelocityY = 480 - 15 * r.ActionFrame;
    r.StepX = 250 + 8 * r.ActionFrame;
}

// Switched on at f0 only; the later strikes state the same bytes again, so one contact ends it.
constexpr Attack kTrip = Same(acHigh, hrTrip, 12800, 73);
constexpr int32_t kHeavySpinLastStrike = 27;
constexpr auto kHeavySpinRows = PerFrame<52>([](int32_t f) {
    ActionRow r = SpinFrame(f, 3);
    if (f == 0) r.On = kTrip;
    // Strike frames are 0, 3, …, 27, ten in all. Only f0 switches the trip on; f3 to f27 restate
    // its bytes without re-arming it.
    if (f % 3 == 0 && f <= kHeavySpinLastStrike) {
        r.Sound = fsSwing3;
        if (f > 0) r.Call = KIT_HOOK(Restate<kTrip>);
    }
    // The last two frames, 50 and 51, raise push strength to 2 over the def's standing 1.
    if (f >= 50) r.Extras[0] = {F::PushStrength, 2};
    return r;
});

// ---- 1330: the gauge spin ---------------------------------------------------------------------------------

// Its horizontal place is written outright: a swing of period 32 round where it started, growing from
// 2048 to 8192 over the move.
constexpr int32_t kSwingLength = 97;
// The swing's origin is the X that StartSwing stored in WorkVars[1], so that store must happen
// first. The multiplier (f + 32) / 16 runs from 2 on f0 to 8 on f96. The product is taken before
// dividing, so integer truncation happens only once. Direction mirrors the swing to the side he
// faces.
void Swing(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    // 32 * f peaks at 3072 on f96, well inside int16_t.
    const int32_t reach = FixedSin(static_cast<int16_t>(32 * f)) * (f + 32) / 16;
    r.X = r.WorkVars[1] + r.Direction * reach;
    // Only on f96, the last of the 97 frames, does it hand over with no horizontal speed or
    // impulse and a fall acceleration of 24.
    if (f + 1 >= kSwingLength) {
        r.VelocityX = 0;
        r.ImpulseX = 0;
        r.FallAccel = 24.0;
    }
}
// Pays 8000 with the flash, then records the start X before the first Swing call reads it. On f0
// the sine term is zero, so X is written unchanged.
void StartSwing(int32_t slot) {
    PayAndFlash<8000>(slot);
    FighterRecords[slot].WorkVars[1] = FighterRecords[slot].X;
    Swing(slot);
}
void GaugeSpinFall(int32_t slot) {
    // Fall speed 110 on f0 turns negative between f36 (2) and f37 (-1) and reaches -178 on f96.
    FighterRecords[slot].VelocityY = 110 - 3 * FighterRecords[slot].ActionFrame;
}

constexpr Attack kGaugeSpinHit = Same(acHigh, hrBlowAway, 1900, 40);
constexpr auto kGaugeSpinRows = PerFrame<kSwingLength>([](int32_t f) {
    ActionRow r = SpinFrame(f, 2);
    r.Call = KIT_HOOK(Swing);
    // Every even frame, 49 of the 97, switches the blow-away hit on again and adds 220 to guarded
    // damage.
    if (f % 2 == 0) {
        r.On = kGaugeSpinHit;
        r.Sound = fsSwing3;
        r.Extras[0] = {F::GuardedDamageBonus, 220};
    }
    // f0 replaces the Swing call with StartSwing. This is the only frame that stores the origin;
    // every later frame calls Swing directly.
    if (f == 0) {
        r.Extras[1] = {F::SuperFlashLevel, 1};
        r.Motion[0] = {F::VelocityX, 0};
        r.Motion[1] = {F::VelocityY, 400};
        r.Motion[2] = {F::Posture, psAirLocked};
        r.Call = KIT_HOOK(StartSwing);
    }
    return r;
});

// ---- the dive kicks and the gauge dives ------------------------------------------------------------------

// One dive: it rises on f0, winds up, strikes at S (switched on once), asking for one of the trail's eight
// pieces on each of S..S+7, keeps its attack stated while it falls and goes quiet from Quiet.
struct Dive {
    // Up to three field writes on f0. Unused entries stay empty, as in the light dive's single
    // VelocityY. Posture lock is always added after them.
    FieldSet Launch[3] = {};
    // When set, f0 adds the super flash and calls PayAndFlash<8000>. Otherwise the extra is
    // F::None and no hook runs.
    bool Pays = false;
    // Last frame of the cell-263 wind-up. Every dive shown strikes three frames later, so cell 266
    // always covers two frames.
    int32_t WindUpEnd = 0;
    bool WindUpOpen = false;  // the wind-up keeps n{5-7} open
    int32_t Strike = 0;
    Attack AtStrike{};
    Attack Falling{};   // S+1..S+7
    Attack Late{};      // the cell-265 frames
    int32_t Quiet = 0;  // first frame of cell 267
};

template <const Dive& D>
void StateDiveAttack(int32_t slot) {
    // Frames up to S+7 write Falling and later frames write Late. For the light dive (S = 10),
    // f11–17 carry Falling and f18–26 Late. The strike frame itself is not touched here; row 3's
    // `On` sets it.
    WriteAttack(slot, FighterRecords[slot].ActionFrame <= D.Strike + 7 ? D.Falling : D.Late);
}

template <const Dive& D>
constexpr std::array<ActionRow, 13> DiveRows() {
    const int32_t s = D.Strike;
    std::array<ActionRow, 13> rows{};
    rows[0] = ActionRow{.At = Frame(0),
                        .Cell = 263,
                        .Off = true,
                        .Extras = {{D.Pays ? F::SuperFlashLevel : F::None, 1}},
                        .Motion = {D.Launch[0], D.Launch[1], D.Launch[2], {F::Posture, psAirLocked}},
                        .Cancel = kEarly,
                        .Call = D.Pays ? KIT_HOOK(PayAndFlash<8000>) : Hook{}};
    rows[1] = ActionRow{.At = Frames(1, D.WindUpEnd), .Cell = 263, .Off = true};
    if (D.WindUpOpen) rows[1].Cancel = kEarly;
    rows[2] = ActionRow{.At = Frames(D.WindUpEnd + 1, s - 1), .Cell = 266};
    rows[3] = ActionRow{
        .At = Frame(s), .Cell = 264, .On = D.AtStrike, .Spawn = SpawnRequest{24, 0, 0}, .Sound = fsSwing3};
    for (int32_t i = 1; i <= 7; ++i) {
        // Trail pieces 25 to 31 are requested one per frame after the strike's piece 24, each
        // alongside a restatement of the dive's attack.
        rows[static_cast<size_t>(3 + i)] = ActionRow{.At = Frame(s + i),
                                                     .Cell = 264,
                                                     .Spawn = SpawnRequest{24 + i, 0, 0},
                                                     .Call = KIT_HOOK(StateDiveAttack<D>)};
    }
    rows[11] = ActionRow{.At = Frames(s + 8, D.Quiet - 1), .Cell = 265, .Call = KIT_HOOK(StateDiveAttack<D>)};
    rows[12] = ActionRow{.At = FramesFrom(D.Quiet), .Cell = 267, .Off = true};
    return rows;
}

// The dives slam an airborne defender down.
constexpr Attack DiveHit(uint8_t counterCrouch, int32_t damage, int32_t strength) {
    // The third and sixth defenders are always slammed. The fifth takes the caller's code: hrHeavy
    // for the light dive, hrHeavyLong for the heavy ones.
    return Attack{acHigh, {hrHeavy, hrHeavy, hrSlam, hrHeavy, counterCrouch, hrSlam}, damage, strength};
}
constexpr Attack ExDiveHit(int32_t damage, int32_t strength) {
    // Knockdown everywhere except the third and sixth defenders, who are slammed.
    return Attack{
        acHigh, {hrKnockdown, hrKnockdown, hrSlam, hrKnockdown, hrKnockdown, hrSlam}, damage, strength};
}

// Rises at 340 with no horizontal launch and strikes on f10. Damage drops from 9500 to 9000 and
// strength from 70 to 60 to 55. Quiet from f27, inside the def's 41 frames.
constexpr Dive kLightDive{.Launch = {{F::VelocityY, 340}},
                          .WindUpEnd = 7,
                          .WindUpOpen = true,
                          .Strike = 10,
                          .AtStrike = DiveHit(hrHeavy, 9500, 70),
                          .Falling = DiveHit(hrHeavy, 9000, 60),
                          .Late = DiveHit(hrHeavy, 9000, 55),
                          .Quiet = 27};
constexpr Attack HeavyDiveHit(int32_t strength) { return DiveHit(hrHeavyLong, 11000, strength); }
// Rises at 540 with impulse 227, strikes on f15 and is quiet from f32. Strength eases from 75 to
// 70 to 68.
constexpr Dive kHeavyDive{.Launch = {{F::VelocityY, 540}, {F::ImpulseX, 227}},
                          .WindUpEnd = 12,
                          .WindUpOpen = true,
                          .Strike = 15,
                          .AtStrike = HeavyDiveHit(75),
                          .Falling = HeavyDiveHit(70),
                          .Late = HeavyDiveHit(68),
                          .Quiet = 32};
// Matches kHeavyDive field for field except its impulse, 120 instead of 227.
constexpr Dive kTwinDive{.Launch = {{F::VelocityY, 540}, {F::ImpulseX, 120}},
                         .WindUpEnd = 12,
                         .WindUpOpen = true,
                         .Strike = 15,
                         .AtStrike = HeavyDiveHit(75),
                         .Falling = HeavyDiveHit(70),
                         .Late = HeavyDiveHit(68),
                         .Quiet = 32};
constexpr Dive ExDive(int32_t impulse) {
    // The gauge dives pay. They rise at only 240, strike as early as f5, use the same 9000/90
    // attack throughout and go quiet at f22. Only the impulse passed in differs between them: 840
    // and 240.
    return Dive{.Launch = {{F::VelocityY, 240}, {F::ImpulseX, impulse}},
                .Pays = true,
                .WindUpEnd = 2,
                .WindUpOpen = true,
                .Strike = 5,
                .AtStrike = ExDiveHit(9000, 90),
                .Falling = ExDiveHit(9000, 90),
                .Late = ExDiveHit(9000, 90),
                .Quiet = 22};
}
constexpr Dive kExDive = ExDive(840);
constexpr Dive kExDive2 = ExDive(240);
// Zeroes carried horizontal speed before a small impulse of 20. WindUpOpen is left false, so f1–4
// offer no cancel. Damage is 3500, struck on f7.
constexpr Dive kExFollowLK{.Launch = {{F::VelocityY, 320}, {F::VelocityX, 0}, {F::ImpulseX, 20}},
                           .WindUpEnd = 4,
                           .Strike = 7,
                           .AtStrike = ExDiveHit(3500, 70),
                           .Falling = ExDiveHit(3500, 70),
                           .Late = ExDiveHit(3500, 70),
                           .Quiet = 24};
// The longest wind-up, to f21, before a 6000 strike on f24. Quiet from f40 within 54 frames.
constexpr Dive kExFollowHK{.Launch = {{F::VelocityY, 480}, {F::VelocityX, 0}, {F::ImpulseX, 100}},
                           .WindUpEnd = 21,
                           .Strike = 24,
                           .AtStrike = ExDiveHit(6000, 70),
                           .Falling = ExDiveHit(6000, 70),
                           .Late = ExDiveHit(6000, 70),
                           .Quiet = 40};

// One table per Dive, built at compile time. As a namespace-scope variable it has static storage,
// so each def's Rows can refer to it for the whole program.
template <const Dive& D>
constexpr auto kDiveRows = DiveRows<D>();

// The heavy dives fall a little faster each frame.
void HeavierFall(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Adds 0.2 per call, summed in long double and stored back as double. As the heavy dives'
    // per-frame hook, it adds about 9.2 over their 46 frames.
    r.FallAccel = static_cast<double>(static_cast<long double>(r.FallAccel) + 0.2L);
}

// The gauge dive's follow-up, decided anew each frame by the buttons held: a punch gives the rebound on
// contact and a plain landing; else HK gives the heavy follow-up on contact or landing; else LK the light
// one; nothing held, no follow-up.
constexpr int32_t kHeldFollowUp = 1;
// Rerun every frame, so releasing or changing buttons mid-dive changes the outcome. Hit and guard
// targets are cleared first. The checks then run LK, HK, punch, and each later match overwrites
// the earlier, which is what gives the punch priority over HK and HK over LK. A button counts once
// its hold value exceeds 1.
void FollowUpByButtons(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    auto all = [&r](int32_t a) {
        r.LandingAction = a;
        r.ActionOnHit = a;
        r.ActionOnGuard = a;
    };
    r.ActionOnHit = 0;
    r.ActionOnGuard = 0;
    if (r.HoldLK > kHeldFollowUp) all(oblAirKickExLK);
    if (r.HoldHK > kHeldFollowUp) all(oblAirKickExHK);
    if (r.HoldHP > kHeldFollowUp || r.HoldLP > kHeldFollowUp) {
        // Rebound on hit or guard only; landing is set back to a plain landing right after.
        all(oblRebound);
        r.LandingAction = actLand;
    }
}

// Five writes switching on the hit tint with cycle 0 and red 4, green -8, blue 240. All five are
// copied into every dive def's per-frame list.
constexpr FieldSet kTint[] = {{F::HitTintOn, 1},
                              {F::HitTintCycle, 0},
                              {F::HitTintRed, 4},
                              {F::HitTintGreen, -8},
                              {F::HitTintBlue, 240}};

template <const Dive& D>
constexpr ActionDef DiveDef(const char* name, int32_t level, int32_t length, int32_t guardPercent,
                            Hook every = {}) {
    // Every dive keeps its reaction, is tinted, cannot be crouch-guarded and uses its own guard
    // damage percentage. `every` is the optional per-frame hook; the default empty Hook means
    // none. After `length` frames it goes to actAirForward.
    return ActionDef{.Name = name,
                     .AttackLevel = level,
                     .LandingAction = actLand,
                     .Every = {{F::KeepReaction, 1},
                               kTint[0],
                               kTint[1],
                               kTint[2],
                               kTint[3],
                               kTint[4],
                               {F::UnguardableCrouch, 1},
                               {F::GuardDamagePercent, guardPercent}},
                     .Fixed = every,
                     .Base = GH(Groups(5, 7)),
                     .Rows = kDiveRows<D>,
                     .End = GoesTo(length, actAirForward)};
}

// ---- 1339: the rebound
// -------------------------------------------------------------------------------------

// His own airborne picture for the speed he has.
void ReboundCell(int32_t slot) {
    // The rebound's rows set no cell, so this per-frame call alone picks the picture from vertical
    // speed and frame.
    TFighterRecord& r = FighterRecords[slot];
    r.Cell = AirPoseCell(slot, r.VelocityY, r.ActionFrame);
}
void HalveDrift(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }
// Hurt is off on f0 to f3. f0 asks for a turn. f1 locks the posture, rises at 560 and halves
// horizontal speed. After f3 no row writes anything until the move ends at 18.
constexpr ActionRow kReboundRows[] = {
    {.At = Frame(0), .Extras = {{F::HurtOff, 1}, {F::TurnRequest, 2}}},
    {.At = Frame(1),
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 560}},
     .Call = KIT_HOOK(HalveDrift)},
    {.At = Frames(2, 3), .Extras = {{F::HurtOff, 1}}},
};

// ---- 1325-1327: the air shots -----------------------------------------------------------------------------

constexpr int32_t kShotTail[] = {183, 184};
// From `from` to the end, alternates cells 183 and 184, three frames each.
constexpr ActionRow ShotTail(int32_t from) {
    return ActionRow{.At = FramesFrom(from), .CellLoop = kShotTail, .LoopFrames = 3};
}

// Ten wind-up frames that can be cancelled early, then on f10 piece 5 is fired with a lift of 240
// and a backward impulse of -120.
constexpr ActionRow kAirShotRows[] = {
    {.At = Frames(0, 9), .Cell = 181, .Off = true, .Cancel = kEarly},
    {.At = Frame(10),
     .Cell = 182,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 240}, {F::ImpulseX, -120}},
     .Spawn = SpawnRequest{5, 1600, 400},
     .Sound = kVoice},
    ShotTail(11),
};

// The heavy shot keeps firing on the even frames after its first, the four kinds in turn.
constexpr auto kStreamSchedule = [] {
    std::array<ScheduledSpawn, 10> s{};
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t f = 14 + 2 * i;
        s[static_cast<size_t>(i)] = {Frame(f), SpawnRequest{10 + (f / 2) % 4, 3200, 800}};
    }
    return s;
}();
// f11 asks for a turn before the f12 shot. That shot lifts at 320 with no impulse, unlike the
// plain shot.
constexpr ActionRow kAirStreamRows[] = {
    {.At = Frames(0, 10), .Cell = 181, .Off = true, .Cancel = kEarly},
    {.At = Frame(11), .Cell = 181, .Off = true, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frame(12),
     .Cell = 182,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}},
     .Spawn = SpawnRequest{10, 3200, 800},
     .Sound = kVoice},
    ShotTail(13),
};

// Pays on f11, then fires two pieces on consecutive frames: 14 on f12, and 22 with the smaller
// spawn numbers on f13. Lift is 480 and the backward impulse only -30.
constexpr ActionRow kAirShotExRows[] = {
    {.At = Frames(0, 10), .Cell = 181, .Off = true, .Cancel = kEarly},
    {.At = Frame(11),
     .Cell = 181,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayAndFlash<8000>)},
    {.At = Frame(12),
     .Cell = 182,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 480}, {F::ImpulseX, -30}},
     .Spawn = SpawnRequest{14, 3200, 800},
     .Sound = kVoice},
    {.At = Frame(13), .Cell = 182, .Spawn = SpawnRequest{22, 1600, 400}},
    ShotTail(14),
};

// Every air shot is level 1, lands with actLand and ends in actAirBack. The schedule defaults to
// empty, so only the stream adds timed spawns.
constexpr ActionDef AirShotDef(const char* name, std::span<const ActionRow> rows, int32_t length,
                               std::span<const ScheduledSpawn> schedule = {}) {
    return ActionDef{.Name = name,
                     .AttackLevel = 1,
                     .LandingAction = actLand,
                     .Base = GH(Groups(5, 7)),
                     .Schedule = schedule,
                     .Rows = rows,
                     .End = GoesTo(length, actAirBack)};
}

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

const ActionDef kObelSpinStart{.Name = "spin start, armoured",
                               .AttackLevel = 1,
                               .LandingAction = actLand,
                               .AttackOffEveryFrame = true,
                               .Every = {{F::PushOff, 1},
                                         {F::ClashFirst, 1},
                                         {F::ClashStopsAttacks, 1},
                                         {F::NoPushback, 1},
                                         {F::NoGravity, 1},
                                         {F::HitArmor, 1},
                                         {F::VelocityY, 200},
                                         {F::VelocityX, 0}},
                               .Base = GH(Groups(5, 7)),
                               .Rows = kSpinStartRows,
                               .End = NextAt(4, oblAirSpin)};
// Picks up after the start's four armoured frames. Start zeroes horizontal speed. With gravity
// off, SpinDive's per-frame speeds are the whole fall. HitArmor 0 drops the start's armour for the
// dive.
const ActionDef kObelSpin{.Name = "spinning dive",
                          .AttackLevel = 1,
                          .LandingAction = actLand,
                          .Every = {{F::PushOff, 1},
                                    {F::ClashFirst, 1},
                                    {F::ClashStopsAttacks, 1},
                                    {F::GuardDamagePercent, 30},
                                    {F::NoPushback, 1},
                                    HitStop(4),
                                    {F::HitArmor, 0},
                                    {F::NoGravity, 1},
                                    {F::PushStrength, 0}},
                          .Start = {{F::VelocityX, 0}, {F::Posture, psAirLocked}},
                          .Fixed = KIT_HOOK(SpinDive),
                          .Base = GH(Groups(5, 7)),
                          .Rows = kSpinRows,
                          .End = GoesTo(42, actAirBack)};
// Held in place by zeroing both speeds every frame, armoured, and with its attack forced off.
// After twelve frames it moves on to the heavy spin. A landing here takes actLandLong.
const ActionDef kObelHeavySpinStart{.Name = "heavy spin start, armoured",
                                    .AttackLevel = 1,
                                    .LandingAction = actLandLong,
                                    .AttackOffEveryFrame = true,
                                    .Every = {{F::PushOff, 1},
                                              {F::ClashFirst, 1},
                                              {F::NoPushback, 1},
                                              {F::HitArmor, 1},
                                              {F::VelocityY, 0},
                                              {F::VelocityX, 0}},
                                    .Base = GH(Groups(5, 7)),
                                    .Rows = kHeavySpinStartRows,
                                    .End = NextAt(12, oblAirHeavySpin)};
// Standing values are 20 frames of hit stop, no clash, push strength 1 (raised to 2 on the last
// two rows) and a guarded damage bonus of 3700. Start also clears impulse.
const ActionDef kObelHeavySpin{.Name = "heavy spinning dive",
                               .AttackLevel = 1,
                               .LandingAction = actLand,
                               .Every = {{F::PushOff, 1},
                                         {F::GuardDamagePercent, 30},
                                         {F::NoClash, 1},
                                         {F::NoGravity, 1},
                                         HitStop(20),
                                         {F::HitArmor, 0},
                                         {F::PushStrength, 1},
                                         {F::GuardedDamageBonus, 3700}},
                               .Start = {{F::ImpulseX, 0}, {F::VelocityX, 0}, {F::Posture, psAirLocked}},
                               .Fixed = KIT_HOOK(HeavySpinDive),
                               .Base = GH(Groups(5, 7)),
                               .Rows = kHeavySpinRows,
                               .End = GoesTo(52, actAirBack)};
// Level 2 with afterimages. It ends at kSwingLength, the same frame on which Swing hands over with
// no horizontal motion.
const ActionDef kObelGaugeSpin{.Name = "gauge spin",
                               .AttackLevel = 2,
                               .LandingAction = actLand,
                               .Every = {{F::PushOff, 1},
                                         {F::GuardDamagePercent, 60},
                                         {F::GuardedDamageBonus, 50},
                                         {F::ClashFirst, 1},
                                         {F::ClashStopsAttacks, 1},
                                         {F::Afterimages, 1},
                                         {F::PushStrength, 0},
                                         HitStop(8),
                                         {F::NoPushback, 1},
                                         {F::NoGravity, 1}},
                               .Fixed = KIT_HOOK(GaugeSpinFall),
                               .Base = GH(Groups(5, 7)),
                               .Rows = kGaugeSpinRows,
                               .End = GoesTo(kSwingLength, actAirBack)};

// Levels, lengths and guard percentages differ per dive; all take their rows from kDiveRows of the
// named Dive.
const ActionDef kObelAirDiveLK = DiveDef<kLightDive>("dive kick, light", 1, 41, 120);
// Heavy dives add HeavierFall as their per-frame hook.
const ActionDef kObelAirDiveHK = DiveDef<kHeavyDive>("dive kick, heavy", 1, 46, 220, KIT_HOOK(HeavierFall));
const ActionDef kObelAirDiveTwin =
    DiveDef<kTwinDive>("dive kick, heavy twin, never entered", 1, 46, 220, KIT_HOOK(HeavierFall));
const ActionDef kObelAirDiveEx2 = DiveDef<kExDive2>("gauge dive, never entered", 2, 36, 350);
// The only dive whose hit, guard and landing targets are chosen each frame by FollowUpByButtons.
// Its punch path leads to the rebound.
const ActionDef kObelAirKickEx = DiveDef<kExDive>("gauge dive", 2, 36, 350, KIT_HOOK(FollowUpByButtons));
const ActionDef kObelAirKickExLK = DiveDef<kExFollowLK>("gauge dive, light follow-up", 2, 38, 260);
const ActionDef kObelAirKickExHK = DiveDef<kExFollowHK>("gauge dive, heavy follow-up", 2, 54, 250);
// The level and posture stay as they were, the posture until f1.
const ActionDef kObelRebound{.Name = "rebound",
                             .LandingAction = actLand,
                             .AttackOffEveryFrame = true,
                             .Every = {{F::PushOff, 1}},
                             .Fixed = KIT_HOOK(ReboundCell),
                             .Base = kClosed,
                             .Rows = kReboundRows,
                             .End = GoesToFrame0(18, actAirBack)};

// All three shots share AirShotDef and differ only in rows, length and the stream's schedule.
const ActionDef kObelAirShot = AirShotDef("air shot", kAirShotRows, 40);
const ActionDef kObelAirStream = AirShotDef("air shot stream", kAirStreamRows, 40, kStreamSchedule);
const ActionDef kObelAirShotEx = AirShotDef("gauge air shot", kAirShotExRows, 42);
