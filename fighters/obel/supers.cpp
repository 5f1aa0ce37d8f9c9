// Obel's supers and max-gauge moves: the down-down strike with its gauge version, the nine-hit rushes that
// throw a blast with each hit from the second, the max move that rises into a steerable flight, and the top
// super that keeps acting through its own freeze. Tables of frame bands (or of single frames, where every
// frame differs); hooks steer the flight and state the top super's attack.
#include <algorithm>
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

// HurtOff set to 1. Each row that lists it, and each rush frame AddExtra gives it, is a frame
// where he is invulnerable. It is shared by the strikes, the rushes, the max move and the top
// super.
constexpr FieldSet kHurtOff{F::HurtOff, 1};
// UnguardableAir set to 1. The strikes put it on the hit frame and a few after it (light f14–17,
// heavy f18–21, gauge f5–10), and the rushes on f15–17.
constexpr FieldSet kUnguardableAir{F::UnguardableAir, 1};

// ---- 1287, 1288, 1289: the down-down strike and its gauge version ---------------------------------------

constexpr Attack kStrikeLP{acHigh, {hrHeavy, hrHeavy, hrKnockdown, 60, hrKnockdown, 60}, 7000, 90};
// The light rows cover 36 frames (f0–35), which matches GoesTo(36). He is invulnerable through the
// wind-up f0–13 and the blow is armed at f14 on cell 34. The only cancel listed in the rows, into
// groups 5–7, is on f0–3.
constexpr ActionRow kStrikeLPRows[] = {
    {.At = Frames(0, 3), .Cell = 31, .Off = true, .Extras = {kHurtOff}, .Cancel = N(Groups(5, 7))},
    {.At = Frames(4, 6), .Cell = 32, .Extras = {kHurtOff}},
    {.At = Frames(7, 13), .Cell = 33, .Extras = {kHurtOff}},
    {.At = Frame(14), .Cell = 34, .On = kStrikeLP, .Extras = {kUnguardableAir}, .Sound = fsSwing3},
    {.At = Frames(15, 17), .Cell = 34, .Extras = {kUnguardableAir}},
    {.At = Frames(18, 21), .Cell = 35},
    {.At = Frames(22, 25), .Cell = 36},
    {.At = Frames(26, 29), .Cell = 37},
    {.At = Frames(30, 33), .Cell = 38, .Off = true},
    {.At = Frames(34, 35), .Cell = 39},
};

// The heavy strike's six reaction values differ from the light's: knockdown in all of the first
// three, 60 in the last three. It does 8000 damage against 7000, and the last value, 90, is the
// same.
constexpr Attack kStrikeHP{acHigh, {hrKnockdown, hrKnockdown, hrKnockdown, 60, 60, 60}, 8000, 90};
// The heavy rows run 46 frames (f0–45), ten more than the light. An ImpulseX of 240 at f4 and a
// StepX of 800 on the hit frame f18 carry him forward. The hit frame also adds ThrowProtection 2
// and NoClash, and invulnerability lasts from f0 through f21, past the hit.
constexpr ActionRow kStrikeHPRows[] = {
    {.At = Frames(0, 3), .Cell = 31, .Off = true, .Extras = {kHurtOff}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(4), .Cell = 32, .Extras = {kHurtOff}, .Motion = {{F::ImpulseX, 240}}},
    {.At = Frames(5, 7), .Cell = 32, .Extras = {kHurtOff}},
    {.At = Frames(8, 17), .Cell = 33, .Extras = {kHurtOff}},
    {.At = Frame(18),
     .Cell = 34,
     .On = kStrikeHP,
     .Extras = {kHurtOff, {F::ThrowProtection, 2}, kUnguardableAir, {F::NoClash, 1}},
     .Motion = {{F::StepX, 800}},
     .Sound = fsSwing3},
    {.At = Frames(19, 21), .Cell = 34, .Extras = {kHurtOff, kUnguardableAir}},
    {.At = Frames(22, 25), .Cell = 35},
    {.At = Frames(26, 29), .Cell = 36},
    {.At = Frames(30, 33), .Cell = 37},
    {.At = Frames(34, 37), .Cell = 38, .Off = true},
    {.At = Frames(38, 41), .Cell = 39},
    {.At = Frames(42, 45), .Cell = 40},
};

// The gauge version's blow does 9500 damage, the most of the three strikes.
constexpr Attack kStrikeEx = Same(acHigh, 60, 9500, 90);
// These are the base cancels of the gauge def, and the after-contact choice below ORs them into
// both of its cases, so its cancels are never narrower than these.
constexpr Cancels kStrikeExBase = G(Groups(5, 7)) | H(Group(3) | Groups(5, 7));
// Once the strike has connected, jumps and dashes open too.
constexpr CancelChoice kStrikeExAfter = Contact(kStrikeExBase, N(Group(3) | Groups(5, 7)) | kStrikeExBase);
// The gauge rows run 26 frames, matching GoesTo(26). PayAndFlash<8000> runs with a level-1 flash
// at f2, before the blow at f5, which carries a 30-frame hit-stop. Invulnerability runs f0–10, and
// the after-contact cancel is offered only on f11–13.
constexpr ActionRow kStrikeExRows[] = {
    {.At = Frame(0), .Cell = 31, .Off = true, .Extras = {kHurtOff}, .Cancel = N(Groups(5, 7))},
    {.At = Frame(1), .Cell = 32, .Extras = {kHurtOff}},
    {.At = Frame(2),
     .Cell = 33,
     .Extras = {kHurtOff, {F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayAndFlash<8000>)},
    {.At = Frames(3, 4), .Cell = 33, .Extras = {kHurtOff}},
    {.At = Frame(5),
     .Cell = 34,
     .On = kStrikeEx,
     .Extras = {kHurtOff, HitStop(30), kUnguardableAir},
     .Sound = fsSwing3},
    {.At = Frames(6, 7), .Cell = 34, .Extras = {kHurtOff, kUnguardableAir}},
    {.At = Frames(8, 10), .Cell = 35, .Extras = {kHurtOff, kUnguardableAir}},
    {.At = Frames(11, 13), .Cell = 36, .Cancel = kStrikeExAfter},
    {.At = Frames(14, 16), .Cell = 37},
    {.At = Frames(17, 19), .Cell = 38, .Off = true},
    {.At = Frames(20, 22), .Cell = 39},
    {.At = Frames(23, 25), .Cell = 40},
};

// ---- 1296, 1291: the nine-hit rushes ----------------------------------------------------------------------

struct RushHit {
    // The damage of this hit's attack, passed to Same after the reaction value 60.
    int32_t Damage = 0;
    // The last argument to Same for this hit: the first hit has 100, and the later ones range from
    // 33 to 60.
    int32_t Strength = 0;
    int32_t BlastX = 0;  // kind 1 at (BlastX, 0) from the second hit on
};
// There are nine hits, at f15, 18, …, 39; the last is kRushFirstHit + 3 × 8 = 39.
constexpr int32_t kRushHits = 9;
constexpr int32_t kRushFirstHit = 15;
// Hit cells and HitStop(2) cover f15–43, four frames past the last hit at f39. On f40–43 the last
// hit's cell 136 stays, and every frame after f43 is Off.
constexpr int32_t kRushLastLive = 43;
// The cell for each hit index; hits 5–8 replay cells 133–136 of hits 1–4.
constexpr int32_t kRushCells[kRushHits] = {132, 133, 134, 135, 136, 133, 134, 135, 136};

// Per-variant data only; RushRows lays out the frames that both rushes share.
struct Rush {
    RushHit Hits[kRushHits];
    int32_t UntouchableTo;  // the wind-up's last invulnerable frame
    // The first frame showing cell 39 (LP 89, HP 85). Frames from f44 until then show cell 38.
    int32_t Cell39From;
    // The first frame showing cell 40 (LP 97, HP 92), which lasts to the end of the rows.
    int32_t Cell40From;
};
// The light rush is invulnerable through f23, so its hit frames f15, 18 and 21 are covered; it has
// 105 frames in all.
constexpr Rush kRushLP{{{5600, 100, 0},
                        {3000, 33, 0},
                        {3000, 33, 2000},
                        {3000, 40, -800},
                        {3000, 40, 1600},
                        {4000, 40, -2400},
                        {5000, 50, 3200},
                        {5000, 60, 2400},
                        {5000, 60, 1000}},
                       23,
                       89,
                       97};
// For the heavy rush the wind-up cover ends at f20, which leaves f21–24 hittable before the
// per-hit pattern starts at f25. Its first hit does 2200 against the light's 5600, and it has 100
// frames in all.
constexpr Rush kRushHP{{{2200, 100, 0},
                        {4600, 33, 3200},
                        {3000, 33, 2400},
                        {3000, 40, -800},
                        {3000, 40, 4800},
                        {3000, 40, -2400},
                        {4000, 40, -4000},
                        {5000, 50, 800},
                        {5000, 50, -1000}},
                       20,
                       85,
                       92};

// Every frame of a rush: the wind-up, the flash at f8, a hit every third frame from f15 (re-armed each
// time with its own damage) under a 2-frame hit-stop, invulnerable in the wind-up and in the two frames
// after each later hit, then the recovery cells.
template <size_t Length>
constexpr std::array<ActionRow, Length> RushRows(const Rush& rush) {
    // PerFrame builds one row per frame for Length frames, so each row's values come from f alone
    // and are worked out at compile time for the constexpr tables.
    return PerFrame<Length>([&rush](int32_t f) {
        ActionRow r{.At = Frame(f)};
        const int32_t sinceFirst = f - kRushFirstHit;
        const bool live = f >= kRushFirstHit && f <= kRushLastLive;
        // This is the hit index on live frames. For f = 28, sinceFirst is 13, which gives hit 4.
        // The min clamps f42–43 (27/3 = 9, 28/3 = 9) to hit 8.
        const int32_t hit = live ? std::min(sinceFirst / 3, kRushHits - 1) : 0;
        // A hit fires only when sinceFirst is a multiple of 3 below 27. So f42, whose sinceFirst
        // is 27, keeps the last hit's cell but arms no new attack.
        const bool hitFrame = live && sinceFirst % 3 == 0 && sinceFirst / 3 < kRushHits;
        // The cell chain: 31 for f0–3, 32 for f4–7, 33 for f8–14, the per-hit cell while live,
        // then 38, 39 and 40 by the variant's thresholds.
        if (f < 4)
            r.Cell = 31;
        else if (f < 8)
            r.Cell = 32;
        else if (f < kRushFirstHit)
            r.Cell = 33;
        else if (live)
            r.Cell = kRushCells[hit];
        else if (f < rush.Cell39From)
            r.Cell = 38;
        else if (f < rush.Cell40From)
            r.Cell = 39;
        else
            r.Cell = 40;
        // Only the first four frames offer a cancel, into the max-super group, and these frames
        // are Off too.
        if (f < 4) {
            r.Off = true;
            r.Cancel = N(Group(cgMaxSuper));
        }
        // After f43 every frame through the end is Off.
        if (f > kRushLastLive) r.Off = true;
        // Past f24 the hit frames themselves stay open; the tail after the last hit is covered.
        const int32_t lastHit = kRushFirstHit + 3 * (kRushHits - 1);
        // A light-rush trace: f25 and f26 are covered and hit f27 is open; f28 and f29 are
        // covered, and so on. F39, the last hit, is open because f < 39 and f > 39 both fail, and
        // f40–43 are covered.
        const bool covered = f > 24 && ((f < lastHit && !hitFrame) || (f > lastHit && f <= kRushLastLive));
        // Covered only starts at f25, so the variant's UntouchableTo alone decides f0–24.
        if (f <= rush.UntouchableTo || covered) AddExtra(r, kHurtOff);
        // F8 gets the level-2 flash and the PayAndFlash<10000> call.
        if (f == 8) {
            AddExtra(r, {F::SuperFlashLevel, 2});
            r.Call = KIT_HOOK(PayAndFlash<10000>);
        }
        // HitStop(2) applies on every live frame, hit or not.
        if (live) AddExtra(r, HitStop(2));
        // He is unguardable in the air on the first hit and the two frames after it only.
        if (f >= kRushFirstHit && f <= kRushFirstHit + 2) AddExtra(r, kUnguardableAir);
        if (hitFrame) {
            const RushHit& h = rush.Hits[hit];
            // The attack goes on only on hit frames; the rows between them set no On.
            r.On = Same(acHigh, 60, h.Damage, h.Strength);
            AddExtra(r, {F::PushStrength, -2});
            // Hits 1–8 spawn a blast. For example, the light rush's third hit (index 2) spawns
            // kind 1 at x 2000.
            if (hit > 0) r.Spawn = SpawnRequest{1, h.BlastX, 0};
            // Only the first two hits have a sound: the swing on the first, the voice on the
            // second.
            if (hit == 0) r.Sound = fsSwing3;
            if (hit == 1) r.Sound = kVoice;
        }
        return r;
    });
}
// 105 rows, f0–104. With Cell39From 89 and Cell40From 97, the tail shows cell 38 for f44–88, 39
// for f89–96 and 40 for f97–104.
constexpr auto kRushLPRows = RushRows<105>(kRushLP);
// 100 rows: cell 38 for f44–84, 39 for f85–91 and 40 for f92–99.
constexpr auto kRushHPRows = RushRows<100>(kRushHP);

// The end is taken from rows.size(), so each rush goes to actStand at 105 or 100 frames, one past
// its last row. Only the name, the rows and the guard percent vary.
constexpr ActionDef RushDef(const char* name, std::span<const ActionRow> rows, int32_t guardPercent) {
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 3,
                     .LandingAction = 0,
                     .Every = {{F::GuardDamagePercent, guardPercent}},
                     .Base = GH(Group(cgMaxSuper)),
                     .Rows = rows,
                     .End = GoesTo(static_cast<int32_t>(rows.size()), actStand)};
}

// ---- 1331 -> 1332: the max move and its steerable flight ------------------------------------------------

constexpr ActionRow kMaxRows[] = {
    {.At = Frames(0, 3), .Cell = 16, .Off = true},
    {.At = Frames(4, 7), .Cell = 137},
    {.At = Frames(8, 11), .Cell = 138},
    {.At = Frames(12, 15), .Cell = 139},
    {.At = Frames(16, 22), .Cell = 140},
    {.At = Frames(23, 26), .Cell = 141},
    {.At = Frame(27),
     .Cell = 142,
     .Extras = {{F::SuperFlashLevel, 3}, kHurtOff},
     .Call = KIT_HOOK(Pay<20000>)},
    {.At = Frame(28), .Cell = 142, .Spawn = SpawnRequest{23, 0, 0}},
    {.At = Frames(29, 35), .Cell = 142},
    {.At = Frames(36, 38), .Cell = 143, .Extras = {kHurtOff}},
};

// The flight: up and down held move the climb 6 a frame each way, forward and back push while the speed
// along his facing stays within 640 (back last, so it wins), and a steady drift of 2 upward. Its first and
// last frames set him off rising slowly.
constexpr int32_t kFlightLength = 120;
// This is the limit on speed along his facing. Forward pushes only while that speed is below 640,
// and back only while it is above −640.
constexpr int32_t kFlightSpeedCap = 640;
// The ImpulseX that Steer writes, +38 or −38, on a frame where forward or back is held and the cap
// allows it.
constexpr int32_t kFlightPush = 38;
// Sets posture psAirLocked and VelocityY 60, whatever VelocityY was before.
void SetOff(TFighterRecord& r) {
    r.Posture = psAirLocked;
    r.VelocityY = 60;
}
// Runs on every flight frame. It sets the cells from the frame number, adjusts VelocityY from Up,
// Down and the drift, pushes within the cap, then applies SetOff on the first and last frames.
void Steer(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    // The cell cycles through 203–210, each held two frames: f = 5 gives 203 + 2 = 205. BackCell
    // runs through 59–66 in step.
    r.Cell = 203 + (f / 2) % 8;
    r.BackCell = 59 + (f / 2) % 8;
    // The product of VelocityX and Direction, taken before this frame's push, so the cap compares
    // the speed at entry to the hook.
    const int32_t along = r.VelocityX * r.Direction;
    // When both Up and Down are held, the −6 and +6 cancel out.
    if (Held(slot, Pad::Up)) r.VelocityY -= 6;
    if (Held(slot, Pad::Down)) r.VelocityY += 6;
    if (Held(slot, Pad::Forward) && along < kFlightSpeedCap) r.ImpulseX = kFlightPush;
    // If forward and back are both held, back's write replaces forward's. At along = 700, forward
    // is refused but back still gives −38.
    if (Held(slot, Pad::Back) && along > -kFlightSpeedCap) r.ImpulseX = -kFlightPush;
    // This drift applies on every frame, after the held-direction changes.
    r.VelocityY -= 2;
    // On f0, VelocityX is zeroed and SetOff overrides VelocityY, but any ImpulseX written above on
    // this frame stands.
    if (f == 0) {
        r.VelocityX = 0;
        SetOff(r);
    }
    // F + 1 >= 120 holds only on f119, the last row. So the flight ends as it began, with
    // VelocityY 60 and psAirLocked, before GoesTo(120) hands over to actAirBack.
    if (f + 1 >= kFlightLength) SetOff(r);
}
// 3600 damage per hit, armed on every even frame of the flight.
constexpr Attack kFlightHit = Same(acHigh, hrKnockdown, 3600, 44);
// 120 rows, each of them calling Steer; the 60 even frames add the attack, the swing sound and
// UnguardableCrouch.
constexpr auto kFlightRows = PerFrame<kFlightLength>([](int32_t f) {
    ActionRow r{.At = Frame(f), .Call = KIT_HOOK(Steer)};
    if (f % 2 == 0) {
        r.On = kFlightHit;
        r.Sound = fsSwing3;
        AddExtra(r, {F::UnguardableCrouch, 1});
    }
    return r;
});

// ---- 1333: the top super
// -----------------------------------------------------------------------------------

// Its attack's bytes stated every frame; the blow itself goes on at f34 only.
constexpr Attack kTopHit = Same(acMid, hrBlowAway, 36500, 100);
// The eight cells the wind-up loops through, with LoopFrames 4 on every row that uses them.
constexpr int32_t kGrabCells[] = {244, 245, 246, 247, 248, 249, 250, 251};
// Raised from the paying frame f3 through f32. F33 writes RunDuringFreeze 0, the frame before the
// blow.
constexpr FieldSet kFreezeRuns{F::RunDuringFreeze, 1};
// F0–33 show the cell loop, Off and invulnerable, then the blow lands on cell 243 at f34.
// Pay<20000> runs with a level-3 flash at f3, and GoesTo(62) follows the last row, f58–61.
constexpr ActionRow kTopRows[] = {
    {.At = Frames(0, 2), .CellLoop = kGrabCells, .LoopFrames = 4, .Off = true, .Extras = {kHurtOff}},
    {.At = Frame(3),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .Off = true,
     .Extras = {kHurtOff, kFreezeRuns, {F::SuperFlashLevel, 3}},
     .Call = KIT_HOOK(Pay<20000>)},
    {.At = Frames(4, 32),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .Off = true,
     .Extras = {kHurtOff, kFreezeRuns}},
    {.At = Frame(33),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .Off = true,
     .Extras = {kHurtOff, {F::RunDuringFreeze, 0}}},
    {.At = Frame(34), .Cell = 243, .On = kTopHit, .Sound = fsSwing3},
    {.At = Frames(36, 37), .Cell = 243},
    {.At = Frames(38, 41), .Cell = 68},
    {.At = Frames(42, 45), .Cell = 69},
    {.At = Frames(46, 49), .Cell = 70, .Off = true},
    {.At = Frames(50, 53), .Cell = 71},
    {.At = Frames(54, 57), .Cell = 72},
    {.At = Frames(58, 61), .Cell = 73},
};

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

const ActionDef kObelDownDownLP{.Name = "down-down strike, light",
                                .Posture = psStand,
                                .AttackLevel = 1,
                                .LandingAction = 0,
                                .Every = {{F::GuardDamagePercent, 320}},
                                .Base = GH(Groups(5, 7)),
                                .Rows = kStrikeLPRows,
                                .End = GoesTo(36, actStand)};
// Ends at 46, one past its last row, f45; otherwise it matches the light def.
const ActionDef kObelDownDownHP{.Name = "down-down strike, heavy",
                                .Posture = psStand,
                                .AttackLevel = 1,
                                .LandingAction = 0,
                                .Every = {{F::GuardDamagePercent, 320}},
                                .Base = GH(Groups(5, 7)),
                                .Rows = kStrikeHPRows,
                                .End = GoesTo(46, actStand)};
// The gauge def alone adds ComboCost 33 and takes its base cancels from kStrikeExBase, with
// AttackLevel 2 against the other strikes' 1.
const ActionDef kObelDownDownEx{.Name = "down-down strike, gauge",
                                .Posture = psStand,
                                .AttackLevel = 2,
                                .LandingAction = 0,
                                .Every = {{F::GuardDamagePercent, 320}, {F::ComboCost, 33}},
                                .Base = kStrikeExBase,
                                .Rows = kStrikeExRows,
                                .End = GoesTo(26, actStand)};
// The light rush deals 40 percent guard damage, the heavy below 50.
const ActionDef kObelRushLP = RushDef("nine-hit rush, light", kRushLPRows, 40);
const ActionDef kObelRushHP = RushDef("nine-hit rush, heavy", kRushHPRows, 50);
// After the last row, f38, NextAt(39) moves on into oblFlight. The rows pay on f27 and spawn kind
// 23 at f28, and he is invulnerable on f27 and f36–38.
const ActionDef kObelMaxSuper{.Name = "max move",
                              .Posture = psStand,
                              .AttackLevel = 4,
                              .LandingAction = 0,
                              .Base = GH(Groups(5, 7)),
                              .Rows = kMaxRows,
                              .End = NextAt(39, oblFlight)};
// No Posture is given here. Gravity is off for all 120 frames, and a landing goes to actLand
// instead of the end into actAirBack.
const ActionDef kObelFlight{
    .Name = "steerable flight",
    .AttackLevel = 4,
    .LandingAction = actLand,
    .Every = {{F::NoGravity, 1}, {F::PushStrength, 1}, {F::GuardDamagePercent, 65}, HitStop(5)},
    .Base = kClosed,
    .Rows = kFlightRows,
    .End = GoesTo(kFlightLength, actAirBack)};
// Acts on through its own freeze; no cancel ever opens.
const ActionDef kObelTopSuper{.Name = "top super",
                              .Posture = psStand,
                              .AttackLevel = 4,
                              .Every = {{F::GuardDamagePercent, 9999},
                                        HitStop(60),
                                        {F::PushStrength, 2},
                                        {F::NoClash, 1},
                                        {F::HitSpawnKind, 39},
                                        {F::SpawnRunsInFreeze, 1}},
                              .Fixed = KIT_HOOK(Restate<kTopHit>),
                              .Base = kClosed,
                              .Rows = kTopRows,
                              .End = GoesTo(62, actStand)};
