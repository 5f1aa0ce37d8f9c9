// Lintra's hops as code: the long and the short hop (one script, two launches), the hop strike's
// straight-up take-off and the strike it lands into, her top super: a super freeze, then an unguardable
// launch that may connect every second frame while sparks circle above her.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using kit::F;

constexpr int32_t kLaunchFrame = 7;
constexpr int32_t kHopStrikeCost = 20000;

bool IsLintraSlot(int32_t slot) { return slot == 0 || slot == 1; }

struct THopValues {
    int32_t Level;
    int32_t Landing;
    int32_t VelocityY;
    int32_t ImpulseX;
    bool OpensOnGround;   // frames 0-3 open the specials and supers
    int32_t LastHurtOff;  // strike-invulnerable from frame 4 through this one
    bool Afterimages;
};
constexpr THopValues kLongHop{1, actStand, 300, 560, true, 16, false};
constexpr THopValues kShortHop{1, actStand, 240, 480, true, 16, false};
constexpr THopValues kStrikeTakeOff{4, lnHopStrike, 400, 0, false, 200, true};

int32_t HopCell(int32_t f) {
    if (f <= 3) return 244;
    if (f <= 6) return 245;
    if (f <= 9) return 246;
    if (f <= 12) return 247;
    if (f <= 16) return 248;
    if (f <= 20) return 249;
    return 250;
}

void Hop(int32_t slot, const THopValues& h) {
    TFighterRecord& r = FighterRecords[slot];
    r.AttackLevel = static_cast<uint8_t>(h.Level);
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = h.Landing;
    if (h.Afterimages) r.Afterimages = 1;
    r.AttackOff = 1;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 200) r.Cell = HopCell(f);
    if (f >= 0 && f <= 3) {
        if (h.OpensOnGround) kit::WriteCancels(slot, kit::N(kit::Groups(4, 7)));
        r.VelocityX = 0;
    }
    if (f >= 0 && f <= 6) r.Posture = psStand;
    if (f == kLaunchFrame) {
        r.VelocityY = h.VelocityY;
        r.ImpulseX = h.ImpulseX;
        PlaySoundAt(slot, fsJump, r.X);
        r.Posture = psAirLocked;
    }
    if (f >= 4 && f <= h.LastHurtOff) r.HurtOff = 1;
    if (f >= kLaunchFrame && f <= 200) r.PushOff = 1;  // she passes through the opponent
    kit::AdvanceFrame(r);                              // only the landing ends it
}

// Launches standing and airborne opponents, never crouching ones.
constexpr kit::Attack kStrike{acLow, {60, 0, 60, 60, 0, 60}, 3800, 100};
// It connects without a box test, on downed opponents too, never clashing or pushing back.
constexpr kit::FieldSet kStrikeFlags[] = {{F::HitsKnockedDown, 1}, {F::AutoHit, 1},
                                          {F::NoClash, 1},         {F::NoPushback, 1},
                                          {F::ComboCost, 4},       {F::GuardDamagePercent, 80}};

void StrikeFrame(int32_t slot, TFighterRecord& r, int32_t f) {
    kit::SetHitStop(r, 6);
    // Switched on every second frame only; a connecting launch switches it off until then.
    if (f % 2 == 0) r.AttackOff = 0;
    // Sparks on a circle round a point 128 pixels above her, the radius shrinking through eight steps.
    const int32_t radius = 16 - f % 8;
    const auto angle = static_cast<int16_t>(static_cast<uint16_t>(f * 144));
    r.SpawnKind = lnkStrikeSpark + f % 2;
    r.SpawnOffsetX = FixedSin(angle) * radius;
    r.SpawnOffsetY = FixedCos(angle) * radius - 12800;
    kit::WriteAttack(slot, kStrike);
    for (const kit::FieldSet& s : kStrikeFlags) kit::SetField(r, s.Which, s.Value);
}

int32_t StrikeCell(int32_t f) {
    if (f <= 1) return 251;
    if (f <= 3) return 252;
    if (f <= 5) return 253;
    if (f <= 11) return 254;
    return 255;
}

}  // namespace

void LintraLongHop(int32_t slot) {
    if (IsLintraSlot(slot)) Hop(slot, kLongHop);
}

void LintraShortHop(int32_t slot) {
    if (IsLintraSlot(slot)) Hop(slot, kShortHop);
}

void LintraHopStrikeTakeOff(int32_t slot) {
    if (IsLintraSlot(slot)) Hop(slot, kStrikeTakeOff);
}

// Never switches its attack off itself: a launch that met an invulnerable opponent stays live after 62.
void LintraHopStrike(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.AttackLevel = 4;
    kit::WriteCancels(slot, kit::kClosed);
    r.Posture = psCrouch;
    r.Afterimages = 1;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 98) r.Cell = StrikeCell(f);
    if (f == 6) {
        // Paid here whatever the gauge holds by now: the reader tested it when the move began.
        kit::PayGauge(slot, kHopStrikeCost);
        r.HurtOff = 1;
        r.SuperFlashLevel = 3;
        StartSuperFlash(slot);
    }
    if (f >= 12 && f <= 62) StrikeFrame(slot, r, f);
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 99) {
        r.ActionFrame = 0;
        r.Action = actStand;
    }
}
