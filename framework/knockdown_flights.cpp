#include "framework/knockdown_flights.h"

#include "framework/cpu_helpers.h"
#include "framework/effect_slots.h"
#include "framework/fighter_placement.h"
#include "framework/reaction_core.h"
#include "framework/record.h"
#include "framework/wrap_math.h"

namespace {

constexpr int32_t kNone = -1;

enum class TCells : uint8_t {
    Bands,       // frame bands from frame 1
    Pair,        // A on frames 0-2 of every six, B on 3-5
    TumbleDown,  // 46, 45, ... 39, 46, ... one entry every Step frames
    ByRise,      // by VelocityY: rising fast, rising, hanging, falling, falling fast
};

enum class THurt : uint8_t {
    On,
    OffAfter,            // off while ActionFrame is above HurtFrame
    OffWhileComboHurts,  // off while the opponent's running combo has taken more than 50000 stamina
};

struct TFlight {
    int32_t Action;
    int32_t LandingAction;
    int32_t ThrowProtection;
    bool AttackLevelOne;
    THurt Hurt;
    int32_t HurtFrame;
    TCells Cells;
    int32_t LastCellFrame;  // past it the cell stays as it was
    int32_t A, B;           // Pair entries; TumbleDown: A is the step
    int32_t BandCount;
    TCellBand Bands[kMaxCellBands];
    bool WallTest;
};

// Frame 0 of the plain flights, in this order: turn toward the opponent, own push, cell, stand on the
// floor when grounded, leave the floor at RiseSpeed, corner push.
struct TLaunch {
    int32_t Push;  // P, or kNone
    int32_t Entry;
    bool Snap;
    int32_t RiseSpeed;
    int32_t Corner;  // E, or kNone
};

constexpr int32_t kComboHurtLimit = 50000;
constexpr int32_t kFlightStartEntry = 18;
constexpr int32_t kLaunchEntry = 34;

using C = TCells;
using H = THurt;

// Landing 430 is the floor bounce, 443 lying after the short knockdown, 171 the forced guard, 390 the
// slam's floor impact. 373 and 353 run frames 1-4 themselves; their bands serve from frame 5.
constexpr TFlight kFlights[] = {
    {370, 430, 7, true, H::OffAfter, 120, C::Bands, 640, 0, 0, 3, {{7, 19}, {15, 20}, {640, 21}}, false},
    {371, 443, 7, false, H::On, 0, C::Bands, 640, 0, 0, 3, {{5, 19}, {11, 20}, {640, 21}}, false},
    {373, 430, 7, true, H::OffAfter, 120, C::Bands, 640, 0, 0, 3, {{11, 19}, {19, 20}, {640, 21}}, false},
    {374, 171, 0, true, H::OffAfter, 20, C::Bands, 3000, 0, 0, 2, {{4, 18}, {3000, 19}}, false},
    {380, 430, 7, false, H::On, 0, C::ByRise, 640, 0, 0, 0, {}, false},
    {410, 390, 7, false, H::On, 0, C::Pair, 6400, 30, 29, 0, {}, false},
    {420, 430, 7, false, H::On, 0, C::Pair, 640, 28, 27, 0, {}, true},
    {421, 430, 0, false, H::On, 0, C::TumbleDown, 6400, 4, 0, 0, {}, false},
    {422, 430, 0, false, H::On, 0, C::Pair, 640, 28, 27, 0, {}, true},
    {445, 430, 0, false, H::OffWhileComboHurts, 0, C::Pair, 640, 28, 27, 0, {}, true},
    {446, 430, 0, false, H::OffWhileComboHurts, 0, C::TumbleDown, 6400, 8, 0, 0, {}, false},
    {353, 430, 0, false, H::On, 0, C::Bands, 640, 0, 0, 3, {{11, 19}, {19, 20}, {640, 21}}, false},
};

constexpr const TFlight& kKnockdown = kFlights[0];
constexpr const TFlight& kKnockdownShort = kFlights[1];
constexpr const TFlight& kKnockdownDelayed = kFlights[2];
constexpr const TFlight& kStaggerBack = kFlights[3];
constexpr const TFlight& kLaunch = kFlights[4];
constexpr const TFlight& kSlamDown = kFlights[5];
constexpr const TFlight& kBlowAway = kFlights[6];
constexpr const TFlight& kLaunchHigh = kFlights[7];
constexpr const TFlight& kBlowAwayStick = kFlights[8];
constexpr const TFlight& kBlowAwayFast = kFlights[9];
constexpr const TFlight& kWallRebound = kFlights[10];
constexpr const TFlight& kGuardCrushAir = kFlights[11];
static_assert(kKnockdown.Action == actKnockdown && kKnockdownShort.Action == actKnockdownShort &&
              kKnockdownDelayed.Action == actKnockdownDelayed && kStaggerBack.Action == actStaggerBack &&
              kLaunch.Action == actLaunch && kSlamDown.Action == actSlamDown &&
              kBlowAway.Action == actBlowAway && kLaunchHigh.Action == actLaunchHigh &&
              kBlowAwayStick.Action == actBlowAwayStick && kBlowAwayFast.Action == actBlowAwayFast &&
              kWallRebound.Action == actWallRebound && kGuardCrushAir.Action == actGuardCrushAir);

constexpr int32_t kAirCrushHangFrames = 4;  // frames 0-3 hang in place, frame 4 launches
constexpr int32_t kDelayedHangFrames = 4;
constexpr int32_t kBlowAwayStickFrames = 180;
constexpr double kBlowAwayStickFallEase = 0.5;
constexpr int32_t kBlowAwayImpactSpeed = 240;  // at or below this 420 flies on past the wall
constexpr int32_t kBlowAwaySpinSpeed = 560;    // from this speed the impact spins

int32_t Abs32(int32_t v) { return v < 0 ? WrapSub32(0, v) : v; }

int32_t RiseEntry(int32_t v, int32_t frame) {
    if (v >= 481) return frame % 6 < 3 ? 36 : 35;
    if (v >= 241) return 46;
    if (v >= -240) return 45;
    if (v >= -480) return 44;
    return frame % 6 < 3 ? 38 : 37;
}

// The CommonCells entry the flight shows on a frame after the first, or kNone to keep the cell.
int32_t FlightEntry(const TFlight& row, const TFighterRecord& r, int32_t frame) {
    if (frame < 1 || frame > row.LastCellFrame) return kNone;
    switch (row.Cells) {
        case TCells::Bands: return CellBandEntry(row.Bands, row.BandCount, frame);
        case TCells::Pair: return frame % 6 < 3 ? row.A : row.B;
        case TCells::TumbleDown: return 46 - (frame / row.A) % 8;
        case TCells::ByRise: return RiseEntry(r.VelocityY, frame);
    }
    return kNone;
}

void ShowFlightCell(int32_t slot, const TFlight& row, int32_t frame) {
    const int32_t entry = FlightEntry(row, FighterRecords[slot], frame);
    if (entry != kNone) ShowCommonCell(slot, entry);
}

void BeginFlight(int32_t slot, const TFlight& row) {
    BeginReactionFrame(slot, row.Action);
    FighterRecords[slot].LandingAction = row.LandingAction;
}

void SnapWhenGrounded(int32_t slot) {
    if (FighterRecords[slot].Posture < psAir) SnapToGround(slot);
}

void CornerPush(int32_t slot, int32_t factor) {
    ApplyCornerPush(slot, TCornerRule{kCornerLowLimit, factor, kAirborneAttackerFactor});
}

void Launch(int32_t slot, const TLaunch& launch) {
    TFighterRecord& r = FighterRecords[slot];
    UpdateFacing(slot);
    if (launch.Push != kNone) ApplyOwnPush(slot, launch.Push);
    ShowCommonCell(slot, launch.Entry);
    if (launch.Snap) SnapWhenGrounded(slot);
    r.Posture = psAirLocked;
    r.VelocityY = launch.RiseSpeed;
    if (launch.Corner != kNone) CornerPush(slot, launch.Corner);
}

// Hurt boxes, throw protection, attack level and the counter; frame is the counter the call started with.
void EndFlight(int32_t slot, const TFlight& row, int32_t frame, bool wallHit) {
    TFighterRecord& r = FighterRecords[slot];
    switch (row.Hurt) {
        case THurt::On: break;
        case THurt::OffAfter:
            if (frame > row.HurtFrame) r.HurtOff = 1;
            break;
        case THurt::OffWhileComboHurts:
            if (FighterRecords[OpponentSlot(slot)].ComboStaminaDamage > kComboHurtLimit) r.HurtOff = 1;
            break;
    }
    r.ThrowProtection = wallHit ? 7 : row.ThrowProtection;
    if (row.AttackLevelOne) r.AttackLevel = 1;
    AdvanceActionFrame(slot);
}

// The wall test of the blow-aways, after the cell on frames 1-640. On an impact the counter is set so
// that the next state starts at frame 0.
bool TestWallImpact(int32_t slot, const TFlight& row, int32_t frame) {
    TFighterRecord& r = FighterRecords[slot];
    TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    if (!row.WallTest || frame < 1 || frame > 640) return false;
    if (r.X != kWallLeftX && r.X != kWallRightX) return false;
    if (row.Action == actBlowAway && Abs32(r.VelocityX) <= kBlowAwayImpactSpeed) return false;

    r.ActionFrame = -1;
    // The impact counts the combo before its own hit.
    if (row.Action == actBlowAway || row.Action == actBlowAwayStick) ApplyImpactDamage(slot);
    if (row.Action == actBlowAway) {
        r.Action = Abs32(r.VelocityX) < kBlowAwaySpinSpeed ? actWallBounceFloat : actWallBounceSpin;
    } else if (row.Action == actBlowAwayStick) {
        r.NextAction = actWallStick;
    } else {
        r.Action = actWallRebound;
    }
    const int32_t spark = SpawnEffect(r.X / 100, r.Y / 100, fxHitSevere, 0);
    if (spark >= 0) EffectSlots[spark].Side = r.Direction == -1 ? 1 : 0;
    opp.ComboHits = WrapAdd32(opp.ComboHits, 1);
    return true;
}

void RunFlight(int32_t slot, const TFlight& row, const TLaunch& launch) {
    if (!IsFighterSlot(slot)) return;
    BeginFlight(slot, row);
    const int32_t frame = FighterRecords[slot].ActionFrame;
    if (frame == 0) {
        Launch(slot, launch);
    } else {
        ShowFlightCell(slot, row, frame);
    }
    const bool wallHit = TestWallImpact(slot, row, frame);
    EndFlight(slot, row, frame, wallHit);
}

}  // namespace

void ApplyImpactDamage(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int32_t damage = WrapSub32(r.ImpactDamage, WrapMul32(3, opp.ComboHits));
    r.Life = WrapSub32(r.Life, damage);
    opp.ComboDamage = WrapAdd32(opp.ComboDamage, damage);
}

void DoKnockdown(int32_t slot) { RunFlight(slot, kKnockdown, {200, kFlightStartEntry, true, 440, 240}); }

void DoKnockdownShort(int32_t slot) {
    RunFlight(slot, kKnockdownShort, {100, kFlightStartEntry, true, 256, 100});
}

// Hangs in place for four frames, then falls like 370.
void DoKnockdownDelayed(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginFlight(slot, kKnockdownDelayed);
    const int32_t frame = r.ActionFrame;
    if (frame >= 0 && frame < kDelayedHangFrames) {
        if (frame == 0) UpdateFacing(slot);
        ShowCommonCell(slot, kFlightStartEntry);
        r.Posture = psAir;
        r.VelocityX = 0;
        r.VelocityY = 0;
        r.NoGravity = 1;
        if (frame == 0) CornerPush(slot, 240);
    } else if (frame == kDelayedHangFrames) {
        ApplyOwnPush(slot, 160);
        r.Posture = psAirLocked;
        r.VelocityY = 400;
        ShowCommonCell(slot, kFlightStartEntry);
    } else {
        ShowFlightCell(slot, kKnockdownDelayed, frame);
    }
    EndFlight(slot, kKnockdownDelayed, frame, false);
}

// Staggers backward through the impulse alone and lands into the forced guard.
void DoStaggerBack(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginFlight(slot, kStaggerBack);
    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        UpdateFacing(slot);
        ShowCommonCell(slot, kFlightStartEntry);
        r.Posture = psAirLocked;
        r.VelocityY = -150;
        r.ImpulseX = -120;
        CornerPush(slot, 100);
    } else {
        ShowFlightCell(slot, kStaggerBack, frame);
    }
    EndFlight(slot, kStaggerBack, frame, false);
}

// Throws stay off while it rises.
void DoLaunch(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    const bool rising = FighterRecords[slot].VelocityY > 0;
    RunFlight(slot, kLaunch, {120, kLaunchEntry, true, 1024, 120});
    if (rising) FighterRecords[slot].ThrowProtection = 0;
}

// Every call starts as airborne; the first frame then leaves the floor downward, without corner push.
void DoSlamDown(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    FighterRecords[slot].Posture = psAir;
    RunFlight(slot, kSlamDown, {28, 29, false, -480, kNone});
}

void DoBlowAway(int32_t slot) { RunFlight(slot, kBlowAway, {780, kFlightStartEntry, true, 480, 780}); }

void DoLaunchHigh(int32_t slot) { RunFlight(slot, kLaunchHigh, {800, kLaunchEntry, true, 1280, 800}); }

// Falls ever more slowly; after 180 frames it sticks to the wall wherever it is.
void DoBlowAwayStick(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.FallAccel = r.FallAccel - kBlowAwayStickFallEase;
    RunFlight(slot, kBlowAwayStick, {780, kFlightStartEntry, false, 440, 780});
    if (r.ActionFrame >= kBlowAwayStickFrames) r.NextAction = actWallStick;
}

void DoBlowAwayFast(int32_t slot) {
    RunFlight(slot, kBlowAwayFast, {800, kFlightStartEntry, true, 560, 780});
}

// Bounces off the wall back toward the opponent.
void DoWallRebound(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginFlight(slot, kWallRebound);
    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        UpdateFacing(slot);
        r.VelocityX = WrapMul32(WrapMul32(r.Direction, ReceivedPush(slot)), 640);
        ShowCommonCell(slot, kLaunchEntry);
        SnapWhenGrounded(slot);
        r.Posture = psAirLocked;
        r.VelocityY = 720;
    } else {
        ShowFlightCell(slot, kWallRebound, frame);
    }
    EndFlight(slot, kWallRebound, frame, false);
}

// Held in place for four frames, pushing a cornered attacker each time, then thrown up.
void DoGuardCrushAir(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginFlight(slot, kGuardCrushAir);
    r.GuardStunPoints = 0;
    r.NoGravity = 0;
    const int32_t frame = r.ActionFrame;
    if (frame >= 0 && frame < kAirCrushHangFrames) {
        SnapWhenGrounded(slot);
        r.VelocityX = 0;
        r.VelocityY = 0;
        r.NoGravity = 1;
        ShowCommonCell(slot, kFlightStartEntry);
        CornerPush(slot, 200);
    } else if (frame == kAirCrushHangFrames) {
        SnapWhenGrounded(slot);
        ApplyOwnPush(slot, 120);
        ShowCommonCell(slot, kFlightStartEntry);
        r.Posture = psAirLocked;
        r.VelocityY = 560;
    } else {
        ShowFlightCell(slot, kGuardCrushAir, frame);
    }
    EndFlight(slot, kGuardCrushAir, frame, false);
}
