// Fenwyn's timed power-up: the timer object (kind 13) that lifts her attacks while it lives and turns into
// the ending object (kind 14) after 560 of its frames, which fills her gauge and throws her into the forced
// flight. Neither moves, strikes or can be struck; both show cell 0 of the effect sheet where they were
// placed and stand still during hit-stop and the super freeze.
#include <cstdint>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/objects.h"
#include "fighters/kit/kit.h"
#include "framework/object_slots.h"
#include "framework/record.h"

using namespace kit;

namespace {

constexpr int32_t kPowerUpFrames = 560;
constexpr int32_t kFlashEvery = 30;
constexpr int32_t kLeastGuardedBonus = 200;

constexpr KindCell kStillCell[] = {{.At = FramesFrom(0), .Base = 0}};

void PowerUpOwner(int32_t slot, int32_t index) {
    const TFighterObject* o = ObjectAt(slot, index);
    if (o == nullptr) return;
    TFighterRecord& r = FighterRecords[slot];
    r.AttackLevel = 4;
    r.Afterimages = 1;
    r.GuardDamagePercent = 144;
    if (r.GuardedDamageBonus < kLeastGuardedBonus) r.GuardedDamageBonus = kLeastGuardedBonus;
    if (o->Frame % kFlashEvery == 0) {
        r.PaletteFlashFrames = 30;
        r.PaletteFlashRed = 1024;
        r.PaletteFlashGreen = 256;
        r.PaletteFlashBlue = 512;
        r.PaletteFlashCycle = 0;
    }
}

// Fills the gauge and forces the flight; once she is in it the object ends.
void PowerUpEndOwner(int32_t slot, int32_t index) {
    TFighterObject* o = ObjectAt(slot, index);
    if (o == nullptr) return;
    TFighterRecord& r = FighterRecords[slot];
    r.AttackLevel = 4;
    r.NoShadow = 1;
    r.PowerGauge = r.PowerGaugeMax;
    if (r.Action == fwnPowerUpEnd) {
        o->Live = 0;
        return;
    }
    r.NextAction = -1;
    r.ActionFrame = 0;
    r.Action = fwnPowerUpEnd;
}

// Both objects write the same still, harmless frame: no motion, no boxes, no follow-up kinds.
constexpr KindDef StillObject(const char* name, KindHook hook, KindEnd end) {
    return KindDef{.Name = name,
                   .Every = {{OF::Posture, 0},
                             {OF::AttackLevel, 4},
                             {OF::LowGaugeGain, 1},
                             {OF::RunsInFreeze, 0},
                             {OF::Sheet, 1},
                             {OF::MomentumX, 0},
                             {OF::ImpulseX, 0},
                             {OF::KindAfterHit, 0},
                             {OF::KindAfterGuarded, 0},
                             {OF::StruckKinds, 0},
                             {OF::KindOnLanding, 0}},
                   .BoxesOff = true,
                   .Cells = kStillCell,
                   .Hook = hook,
                   .End = end};
}

}  // namespace

const KindDef kFenwynPowerUpTimer =
    StillObject("power-up timer", KIT_KIND_HOOK(PowerUpOwner), NextKindAt(kPowerUpFrames, fwkPowerUpEnd));
const KindDef kFenwynPowerUpEnd = StillObject("power-up end", KIT_KIND_HOOK(PowerUpEndOwner), KindEnd{});
