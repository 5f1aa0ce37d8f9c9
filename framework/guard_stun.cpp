/*
 * Holds the switch that opens specials out of guard stun, and the defender's single-button
 * responses. ApplyGuardStunCancels overwrites the cancel flags with the specials set when the
 * switch allows it. HandleGuardStunButtons picks the one attack button held alone. LP and HP push
 * the referenced velocity and flash the palette, LK stops it and requests the stun's guard
 * release, and HK requests a back step. Every response that goes through sets InvulnerableTime,
 * charges 12 to GuardResponseCost, empties GuardStunPoints and spawns the push-guard effect.
 */
#include "framework/guard_stun.h"

#include "framework/attack.h"
#include "framework/effect_slots.h"
#include "framework/float_convert.h"
#include "framework/record.h"
#include "platform/reset.h"

uint8_t GuardStunCancelEnabled;
uint8_t GuardStunCancelMode;

namespace {

void ResetGuardStunOptions() {
    GuardStunCancelEnabled = 0;
    GuardStunCancelMode = 0;
}
TORVE_REGISTER_RESET(ResetGuardStunOptions);

constexpr uint8_t kSpecialsOpen[kCancelValueCount] = {0, 0, 0, 0, 1, 1, 1, 1};

// Record values may hold anything fighter code wrote: wrap like 32-bit arithmetic.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// Invulnerability granted by a response, by the strength of the guard stun.
int32_t GuardLevel(int32_t action) {
    // Light and brief stuns give 2, medium ones 4 and heavy ones 6, and any other action gives 0.
    // HP adds 4, so a heavy stun answered with HP gives 10.
    switch (action) {
        case actGuardStandLight:
        case actGuardStandLightLow:
        case actGuardStandBrief:
        case actGuardStandBriefLow:
        case actGuardCrouchLight:
        case actGuardCrouchBrief:
        case actGuardAirLight:
        case actGuardAirBrief: return 2;
        case actGuardStandMedium:
        case actGuardStandMediumLow:
        case actGuardCrouchMedium:
        case actGuardAirMedium: return 4;
        case actGuardStandHeavy:
        case actGuardStandHeavyLow:
        case actGuardCrouchHeavy:
        case actGuardAirHeavy: return 6;
        default: return 0;
    }
}

// Guard releases: stand, crouch and air forms of the light, medium and heavy stuns.
constexpr int32_t kReleaseStandLight = 141;
constexpr int32_t kReleaseCrouchLight = 142;
constexpr int32_t kReleaseAirLight = 143;
constexpr int32_t kReleaseStandMedium = 144;
constexpr int32_t kReleaseCrouchMedium = 145;
constexpr int32_t kReleaseAirMedium = 146;
constexpr int32_t kReleaseStandHeavy = 147;
constexpr int32_t kReleaseCrouchHeavy = 148;
constexpr int32_t kReleaseAirHeavy = 149;

// The guard release a light-kick response leaves for; -1 keeps the action.
int32_t GuardRelease(int32_t action) {
    // The low standing forms share their stand release, and the brief forms share the light one.
    switch (action) {
        case actGuardStandLight:
        case actGuardStandLightLow:
        case actGuardStandBrief:
        case actGuardStandBriefLow: return kReleaseStandLight;
        case actGuardStandMedium:
        case actGuardStandMediumLow: return kReleaseStandMedium;
        case actGuardStandHeavy:
        case actGuardStandHeavyLow: return kReleaseStandHeavy;
        case actGuardCrouchLight:
        case actGuardCrouchBrief: return kReleaseCrouchLight;
        case actGuardCrouchMedium: return kReleaseCrouchMedium;
        case actGuardCrouchHeavy: return kReleaseCrouchHeavy;
        case actGuardAirLight:
        case actGuardAirBrief: return kReleaseAirLight;
        case actGuardAirMedium: return kReleaseAirMedium;
        case actGuardAirHeavy: return kReleaseAirHeavy;
        default: return -1;
    }
}

enum class TButton { None, LP, HP, LK, HK };

TButton ButtonHeldAlone(const TFighterRecord& r) {
    const bool lp = r.HoldLP > 0, hp = r.HoldHP > 0, lk = r.HoldLK > 0, hk = r.HoldHK > 0;
    // The four tests are summed as bools, so LP held together with LK gives 2 and no response.
    if (lp + hp + lk + hk != 1) return TButton::None;
    if (lp) return TButton::LP;
    if (hp) return TButton::HP;
    if (lk) return TButton::LK;
    return TButton::HK;
}

void Flash(TFighterRecord& r, int64_t red, int64_t green, int64_t blue, uint8_t frames) {
    r.PaletteFlashRed = Wrap(red);
    r.PaletteFlashGreen = Wrap(green);
    r.PaletteFlashBlue = Wrap(blue);
    r.PaletteFlashFrames = frames;  // the cycle mode is kept
}

// Push the pointed-to velocity away: half of it plus the push in the facing direction.
void PushAway(TFighterRecord& r, const TFighterRecord& opp, int64_t push, int64_t cap) {
    // Only a posture of exactly psAir scales the push, and it does so before the cap: with G 10
    // the LP push of 384 becomes TruncFloat(230.4). LP reaches its 1600 cap from G 61, which would
    // give 1608.
    if (opp.Posture == psAir) push = TruncFloat(static_cast<double>(push) * 0.6);
    if (push > cap) push = cap;
    if (r.PushVelocityRef == nullptr) return;
    int32_t& v = *r.PushVelocityRef;
    // The result is half the current velocity plus the push along Direction: velocity 300, push
    // 384 and Direction -1 give 150 - 384 = -234.
    v = Wrap(int64_t{v} / 2 + push * r.Direction);
}

void PushGuardEffect(const TFighterRecord& r) {
    const int32_t e = SpawnEffect(r.X / 100, r.Y / 100, fxPushGuard, 0);
    // A negative index means no effect was spawned, and nothing more is written.
    if (e < 0) return;
    EffectSlots[e].Side = r.FacingRight != 0 ? 1 : 0;  // 1: facing right, unlike the dust
}

}  // namespace

void ApplyGuardStunCancels(int32_t slot) {
    // The option is off while both bytes are 0; a mode above 1 keeps the handler's own flags.
    if (GuardStunCancelEnabled == 0 && GuardStunCancelMode == 0) return;
    if (GuardStunCancelMode > 1) return;
    SetCancelFlags(slot, kSpecialsOpen);
}

void HandleGuardStunButtons(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int64_t g = r.GuardStunPoints;
    // Computed in 64 bits. After one response C is 12, so G must reach 17 before the next
    // response.
    if (g - r.GuardResponseCost <= 4) return;
    const int32_t level = GuardLevel(r.Action);

    switch (ButtonHeldAlone(r)) {
        case TButton::LP:
            PushAway(r, opp, g * 24 + 144, 1600);
            Flash(r, g * 4 + 25, g * 40 + 200, g * 8 + 80, 6);
            r.InvulnerableTime = level;
            break;
        case TButton::HP:
            PushAway(r, opp, g * 12 + 128, 800);
            Flash(r, g * 4 + 25, g * 40 + 90, g * 8 + 200, 12);
            r.InvulnerableTime = level + 4;
            break;
        case TButton::LK: {
            if (r.PushVelocityRef != nullptr) *r.PushVelocityRef = 0;
            Flash(r, 300, 600, 400, 12);
            r.InvulnerableTime = 0;
            const int32_t release = GuardRelease(r.Action);
            // A stun with no release keeps its action but still pays the cost below.
            if (release >= 0) r.NextAction = release;
            break;
        }
        case TButton::HK:
            // An airborne HK returns before the cost, so it counts as no response.
            if (r.Posture >= psAir) return;
            Flash(r, 300, 600, 400, 12);
            r.InvulnerableTime = 1;
            r.NextAction = actBackStep;
            break;
        case TButton::None: return;
    }
    // Each response raises the threshold for the next one by 12.
    r.GuardResponseCost = Wrap(int64_t{r.GuardResponseCost} + 12);
    r.GuardStunPoints = 0;
    PushGuardEffect(r);
}
