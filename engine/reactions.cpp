/*
 * Holds the contact rules as constant tables and answers lookups against them by linear search. A
 * severity code picks a reaction row, and ReactionAction reads that row's posture or guarded
 * column. ApplyReactionSwaps then rewrites the chosen action through From-to-To tables applied one
 * after another. FirstPictureEntry maps the final action to a CommonCells entry. The Object*
 * functions wrap the fighter versions and differ only in a few codes or cells. The last helpers
 * spawn the contact's spark effect and claim a free object for a hit or guard spawn.
 */
#include "engine/reactions.h"

#include <algorithm>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/object_slots.h"

namespace {

// K in a column makes ReactionAction return the defender's current action unchanged.
constexpr int32_t K = kKeepAction;

// code, standing, crouching, airborne, guarded, spark, hit-stop
constexpr TReactionRow kReactions[] = {
    {hrNone, K, K, K, K, fxDust, 0},
    {hrRestart, K, K, K, K, fxHitLight, 2},
    {hrLight, 180, 240, 270, 90, fxHitLight, 8},
    {hrMedium, 190, 250, 280, 100, fxHitMedium, 12},
    {hrHeavy, 200, 260, 290, 110, fxHitHeavy, 16},
    {hrHeavyLong, 201, 261, 370, 110, fxHitHeavy, 20},
    {hrKnockdown, 370, 370, 370, 110, fxHitHeavy, 18},
    {hrKnockdownDelayed, 373, 373, 373, 110, fxHitHeavy, 18},
    {hrGuardBreak, 374, 374, 374, 110, fxHitHeavy, 18},
    {hrBlowAway, 420, 420, 420, 110, fxHitSevere, 20},
    {hrBlowAwayStick, 422, 422, 422, 110, fxHitSevere, 20},
    {hrBlowAwayFast, 445, 445, 445, 110, fxHitSevere, 24},
    {hrLaunch, 380, 380, 380, 110, fxHitSevere, 22},
    {hrLaunchHigh, 421, 421, 421, 110, fxHitSevere, 24},
    {hrSlam, 410, 410, 410, 110, fxHitSevere, 24},
    {hrGrab, 360, 360, 360, 110, fxThrow, 8},
    {hrThrow, 360, 360, 360, 360, fxThrow, 8},
    {hrTrip, 371, 371, 371, 110, fxHitHeavy, 14},
    {hrNoFlinch, K, K, K, K, fxDust, 0},
};

// A guarded guard break takes the guard reaction of the defender's own posture.
constexpr int32_t kGuardBreakCrouching = 140;
constexpr int32_t kGuardBreakAirborne = 172;
// ObjectReactionHitStop returns this for hrGrab and hrThrow in place of their table hit-stop of 8.
constexpr int32_t kObjectThrowHitStop = 6;

struct TSwap {
    int32_t From;
    int32_t To;
};

// First-match lookup that returns the To of the first pair whose From equals action, or action
// itself. One call applies at most one pair, so chains such as 90 to 91 to 120 come from separate
// tables applied in turn.
int32_t Swap(int32_t action, const TSwap* swaps, int32_t count) {
    for (int32_t n = 0; n < count; ++n) {
        if (swaps[n].From == action) return swaps[n].To;
    }
    return action;
}

constexpr TSwap kAirAttackerSwaps[] = {{270, 271}, {280, 281}, {290, 291}};
// Includes the guards 90, 100 and 110, which become 91, 101 and 111; the crouch and air guard
// tables accept both forms.
constexpr TSwap kLowClassSwaps[] = {{180, 210}, {181, 211}, {190, 220}, {200, 230},
                                    {201, 231}, {90, 91},   {100, 101}, {110, 111}};
constexpr TSwap kObjectLowClassSwap[] = {{92, 93}};
constexpr TSwap kAirGuardSwaps[] = {{90, 150},  {91, 150},  {120, 150}, {100, 160}, {101, 160},
                                    {130, 160}, {110, 170}, {111, 170}, {140, 170}};
constexpr TSwap kCrouchGuardSwaps[] = {{90, 120}, {91, 120}, {100, 130}, {101, 130}, {110, 140}, {111, 140}};

template <size_t N>
int32_t Swap(int32_t action, const TSwap (&swaps)[N]) {
    return Swap(action, swaps, static_cast<int32_t>(N));
}

bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

struct TPictureRow {
    int32_t Entry;
    int32_t Actions[7];  // 0 ends a short list
};

// FirstPictureEntry searches these rows from the top; for example, action 190 gives entry 5 and
// 271 gives entry 46.
constexpr TPictureRow kFirstPictures[] = {
    {0, {180, 181}},
    {2, {210, 211}},
    {4, {200, 201, 351}},
    {5, {190}},
    {8, {230, 231}},
    {9, {220}},
    {12, {240, 241}},
    {14, {260, 261, 352}},
    {15, {250}},
    {18, {353, 370, 371, 373, 374, 420, 422}},
    {22, {430, 431}},
    {23, {441}},
    {24, {440, 442, 443}},
    {29, {390, 410}},
    {31, {400, 401}},
    {34, {380, 402, 421, 445}},
    {46, {270, 271, 272, 280, 281, 290, 291}},
    {47, {175}},
    {48, {90, 100, 110}},
    {51, {91, 92, 93, 101, 111, 171}},
    {53, {176}},
    {54, {120, 121, 130, 140}},
    {56, {178}},
    {57, {150, 151, 160, 170, 172}},
};

constexpr int32_t kObjectKeptCells[] = {92, 93, 121, 151};

}  // namespace

const TReactionRow* FindReaction(int32_t code) {
    for (const TReactionRow& row : kReactions) {
        if (row.Code == code) return &row;
    }
    return nullptr;
}

// Example: hrMedium against a crouching defender that is not guarding gives 250, and against a
// guarding one gives 100. A guarded hrGuardBreak gives 110 standing, 140 crouching, and 172 at
// psAir or above. A throw skips the guard branch and takes the posture column, which is 360 for
// every posture.
int32_t ReactionAction(int32_t code, uint8_t guardState, uint8_t posture, int32_t current) {
    const TReactionRow* row = FindReaction(code);
    if (row == nullptr) return current;
    int32_t action = 0;
    if (guardState != gsNone && code != hrThrow) {
        action = row->Guarded;
        if (code == hrGuardBreak) {
            if (posture == psCrouch) action = kGuardBreakCrouching;
            if (posture >= psAir) action = kGuardBreakAirborne;
        }
    } else {
        // Any posture other than psStand or psCrouch reads the airborne column.
        action = posture == psStand ? row->Standing : posture == psCrouch ? row->Crouching : row->Airborne;
    }
    return action == kKeepAction ? current : action;
}

int32_t ObjectReactionAction(int32_t code, uint8_t guardState, uint8_t posture, int32_t current) {
    // Passing gsNone makes a guarding defender take the posture column's 445 instead of the
    // guarded 110.
    if (code == hrBlowAwayFast) return ReactionAction(code, gsNone, posture, current);
    return ReactionAction(code, guardState, posture, current);
}

int32_t ReactionSpark(int32_t code) {
    const TReactionRow* row = FindReaction(code);
    return row == nullptr ? 0 : row->Spark;
}

int32_t ReactionHitStop(int32_t code) {
    const TReactionRow* row = FindReaction(code);
    return row == nullptr ? 0 : row->HitStop;
}

int32_t ObjectReactionHitStop(int32_t code) {
    if (code == hrGrab || code == hrThrow) return kObjectThrowHitStop;
    return ReactionHitStop(code);
}

int32_t GuardSparkVariant(int32_t kind) {
    switch (kind) {
        case fxHitLight: return 0;
        case fxHitMedium: return 1;
        case fxHitHeavy: return 2;
        case fxThrow: return 1;
        case fxHitSevere: return 3;
        case fxDust: return 2;
        default: return 1;
    }
}

uint8_t ReactionCodeFor(const TAttackBytes& attack, uint8_t posture, bool counter) {
    if (posture == psStand) return counter ? attack.CounterVsStanding : attack.VsStanding;
    if (posture == psCrouch) return counter ? attack.CounterVsCrouching : attack.VsCrouching;
    return counter ? attack.CounterVsAirborne : attack.VsAirborne;
}

uint8_t SeverityCodeFor(const TAttackBytes& attack, uint8_t posture, bool counter) {
    // The comparison depends on psStand and psCrouch sorting at or below psCrouch; every posture
    // above psCrouch reads the airborne entries.
    if (posture <= psCrouch) return counter ? attack.CounterVsStanding : attack.VsStanding;
    return counter ? attack.CounterVsAirborne : attack.VsAirborne;
}

// Each step feeds the next, so the order matters. A guarded 90 of a low class becomes 91, and the
// crouch guard table then turns 91 into 120. An unguarded low hrLight on a standing defender goes
// from 180 to 210.
void ApplyReactionSwaps(TFighterRecord& d, uint8_t attackerPosture, uint8_t attackClass, bool keep,
                        bool object) {
    int32_t a = d.Action;
    if (attackerPosture == psAir) a = Swap(a, kAirAttackerSwaps);
    if (attackClass == acMid || attackClass == acLow) {
        a = Swap(a, kLowClassSwaps);
        if (object) a = Swap(a, kObjectLowClassSwap);
    }
    if (d.Posture >= psAir) {
        a = Swap(a, kAirGuardSwaps);
    } else if (d.Posture == psCrouch) {
        a = Swap(a, kCrouchGuardSwaps);
    }
    // Uses the defender's action from before this contact. From 430, 431 or 390 the result is
    // always 431. From 440..443 it is 441, restarted at frame 0. From 380..421, a new action that
    // also falls in 380..421 (for example 380 then 410) becomes 370.
    if (!keep) {
        const int32_t before = d.CheckedAction;
        if (before == 430 || before == 431 || before == 390) {
            a = 431;
        } else if (Within(before, 440, 443)) {
            a = 441;
            d.ActionFrame = 0;
        } else if (Within(before, 380, 421) && Within(a, 380, 421)) {
            a = 370;
        }
    }
    d.Action = a;
}

bool IsGuardAction(int32_t action) { return Within(action, 90, 178); }

bool IsComboAction(int32_t action) { return Within(action, 180, 446) || action == 590 || action == 360; }

// Depends on the order of the ac* constants: classes up to acMid take CounterOnStrike and acLow
// takes CounterOnLow. Classes above acLow up to acAir take CounterOnAir, and any higher class
// gives 0.
int32_t CounterStanceAction(const TFighterRecord& d, uint8_t attackClass) {
    if (attackClass <= acMid) return d.CounterOnStrike;
    if (attackClass == acLow) return d.CounterOnLow;
    if (attackClass <= acAir) return d.CounterOnAir;
    return 0;
}

// Returns the entry of the first row that lists action, ending each row's scan at its first 0
// padding. An action found in no row gives -1.
int32_t FirstPictureEntry(int32_t action) {
    for (const TPictureRow& row : kFirstPictures) {
        for (int32_t a : row.Actions) {
            if (a == 0) break;
            if (a == action) return row.Entry;
        }
    }
    return -1;
}

// The kept cells are checked first, so 92, 93, 121 and 151 return -1 although kFirstPictures lists
// them.
int32_t ObjectFirstPictureEntry(int32_t action) {
    for (int32_t kept : kObjectKeptCells) {
        if (kept == action) return -1;
    }
    return FirstPictureEntry(action);
}

// Equal 80 on all three channels gives the grey tint, which lasts 12 frames with cycle 1.
void FlashArmor(TFighterRecord& r) {
    r.PaletteFlashRed = 80;
    r.PaletteFlashGreen = 80;
    r.PaletteFlashBlue = 80;
    r.PaletteFlashCycle = 1;
    r.PaletteFlashFrames = 12;
}

void SpawnContactSpark(TPoint p, int32_t code, bool guarded, int32_t side) {
    const int32_t kind = ReactionSpark(code);
    // An unguarded contact whose spark kind is 0 spawns nothing. Variant and Side are written only
    // for a guard spark that received a slot.
    if (!guarded && kind == 0) return;
    const int32_t slot = SpawnEffect(p.X, p.Y, guarded ? fxGuard : kind, 0);
    if (slot < 0 || !guarded) return;
    EffectSlots[slot].Variant = GuardSparkVariant(kind);
    EffectSlots[slot].Side = side;
}

int32_t SpawnHitObject(int32_t slot, int32_t kind, int32_t x, int32_t y, int32_t facing, uint8_t runsInFreeze,
                       bool init) {
    // Takes the first object in index order with Live clear. A null ObjectAt ends the scan at once
    // with -1, so later objects are not tried.
    for (int32_t n = 0; n < kObjectSlots; ++n) {
        TFighterObject* o = ObjectAt(slot, n);
        if (o == nullptr) return -1;
        if (o->Live != 0) continue;
        if (init) InitObjectSlot(slot, n);
        o->ImpulseX = 0;  // even without the full initialisation: a stale push would move the new life
        // For example, kind 200 is stored as 127 and kind -5 as 0.
        o->Kind = std::clamp(kind, 0, 127);
        o->X = x;
        o->Y = y;
        if (facing >= 0) o->Facing = static_cast<uint8_t>(facing);
        o->AttackOff = 1;
        o->HurtOff = 1;
        o->PushOff = 1;
        o->RunsInFreeze = runsInFreeze;
        ResetObjectTrail(slot, n);
        // Live is set only after every other field is written, and the new life starts at Frame 0.
        o->Live = 1;
        o->Frame = 0;
        return n;
    }
    return -1;
}
