// Fenwyn's special moves as frame-band tables: the arcing throws, the ground rushes, the rising spins, the
// hovering air spins, and four ground attacks that are installed but never entered. The gauge versions pay
// on their paying frame; the bursts of the spins are a schedule of object requests beside the rows.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fighters/fenwyn/attacks.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/gauge_costs.h"
#include "fighters/fenwyn/move_hooks.h"
#include "fighters/kit/kit.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// Shared group mask for the cancel sets below, combining the cgEx and cgMaxSuper groups; most
// startup, contact and release cancels in this table open only these two groups.
constexpr GroupMask kSpecials = Groups(cgEx, cgMaxSuper);
// The opening rows of the throws, rushes, spins and hovers carry this; the gauge throw opens
// N(Groups(6, 7)) on its first frames instead.
constexpr Cancels kStartUp = N(kSpecials);  // the first frames: only the gauge moves and supers
// Opens the same two groups under the G and H contact modes but not under N. Most defs use it as
// their Base, and the second and third spare attacks use it as the cancel on their live frames.
constexpr Cancels kOnContact = GH(kSpecials);

// Takes the Attack as a template reference so each instantiation has the plain void(int32_t) shape
// a KIT_HOOK needs. It packs the six Codes followed by Class into one buffer and hands it to
// SetAttackBytes for the slot.
template <const Attack& A>
void AttackBytes(int32_t slot) {
    // Seven values are listed; if kAttackValueCount is larger, aggregate initialisation zero-fills
    // the remaining entries, and if it is smaller the initialiser does not compile.
    const uint8_t v[kAttackValueCount] = {A.Codes[0], A.Codes[1], A.Codes[2], A.Codes[3],
                                          A.Codes[4], A.Codes[5], A.Class};
    SetAttackBytes(slot, v);
}

// Returns a copy of a shared Attack with only Damage and HitStrength replaced, so one code table
// serves several hits. For example, WithDamage(kRushBlow, 10200, 75) keeps acMid and the six
// hrBlowAway codes and gives 10200 damage at strength 75. Being constexpr, it builds the rows at
// compile time.
constexpr Attack WithDamage(const Attack& a, int32_t damage, int32_t strength) {
    Attack d = a;
    d.Damage = damage;
    d.HitStrength = strength;
    return d;
}

// ---- 1341, 1342, 1343: the arcing throws ------------------------------------------------------------

// 92 + frame div 6 from frame 12 on.
constexpr int32_t kThrowLoop[] = {92, 93, 94, 95, 96, 97, 98, 99, 100};
// Used on the release frame of every throw: groups 6 and 7 open under N, and the special groups
// open under G and H.
constexpr Cancels kThrowRelease = N(Groups(6, 7)) | GH(kSpecials);

// Kind is the object kind requested on frame 18, and StartPosture is set on frame 0. The light
// throw instantiates <2, psStand> and the heavy throw <3, psCrouch>, so each gets its own array.
// From frame 12 on, the cells cycle through kThrowLoop at six frames per cell. The release on
// frame 18 steps forward 800 and spawns at offset (2400, -1600).
template <int32_t Kind, int32_t StartPosture>
constexpr ActionRow kThrowRows[] = {
    {.At = Frames(0, 6), .Cell = 93, .Off = true, .Motion = {{F::Posture, StartPosture}}, .Cancel = kStartUp},
    {.At = Frames(7, 11), .Cell = 93},
    {.At = Frames(12, 17), .CellLoop = kThrowLoop, .LoopFrames = 6},
    {.At = Frame(18),
     .CellLoop = kThrowLoop,
     .LoopFrames = 6,
     .Motion = {{F::StepX, 800}},
     .Spawn = SpawnRequest{Kind, 2400, -1600},
     .Cancel = kThrowRelease},
    {.At = FramesFrom(19), .CellLoop = kThrowLoop, .LoopFrames = 6},
};

// The gauge throw loops from frame 0 at three frames per cell, one cell shorter than kThrowLoop,
// since it starts at 93.
constexpr int32_t kExThrowLoop[] = {93, 94, 95, 96, 97, 98, 99, 100};
// Compresses the throw into a shorter timeline. It starts crouched and allows only N(Groups(6, 7))
// on frames 0–2, then pays on frame 3. It releases kind 17 on frame 6 with the same step and
// offset the other throws use on frame 18.
constexpr ActionRow kExThrowRows[] = {
    {.At = Frames(0, 2),
     .CellLoop = kExThrowLoop,
     .LoopFrames = 3,
     .Off = true,
     .Motion = {{F::Posture, psCrouch}},
     .Cancel = N(Groups(6, 7))},
    {.At = Frame(3),
     .CellLoop = kExThrowLoop,
     .LoopFrames = 3,
     .Call = KIT_HOOK((FenwynPayAndFlash<kFenwynExCost, 1>))},
    {.At = Frames(4, 5), .CellLoop = kExThrowLoop, .LoopFrames = 3},
    {.At = Frame(6),
     .CellLoop = kExThrowLoop,
     .LoopFrames = 3,
     .Motion = {{F::StepX, 800}},
     .Spawn = SpawnRequest{17, 2400, -1600},
     .Cancel = kThrowRelease},
    {.At = FramesFrom(7), .CellLoop = kExThrowLoop, .LoopFrames = 3},
};

// ---- 1328, 1329, 1330: the ground rushes ------------------------------------------------------------

constexpr Attack kRushBlow{acMid, {hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway}};
// Has the same class as kRushBlow with every code set to hrBlowAwayStick. The gauge rush uses it
// both as its blow and as its per-frame attack bytes.
constexpr Attack kExRushBlow{
    acMid,
    {hrBlowAwayStick, hrBlowAwayStick, hrBlowAwayStick, hrBlowAwayStick, hrBlowAwayStick, hrBlowAwayStick}};

// The light and gauge rushes strike at 24 and recover alike.
constexpr ActionRow kRushRecovery[] = {
    {.At = Frames(25, 27), .Cell = 172}, {.At = Frames(28, 31), .Cell = 173},
    {.At = Frames(32, 35), .Cell = 174}, {.At = Frame(36), .Cell = 174, .Off = true},
    {.At = FramesFrom(37), .Cell = 174},
};

// Concatenates two row arrays into one std::array at compile time, copying a first and then b, so
// frame order is kept only if a's rows end before b's begin. This lets the light and gauge rushes
// share the recovery that starts at frame 25.
template <size_t A, size_t B>
constexpr std::array<ActionRow, A + B> Join(const ActionRow (&a)[A], const ActionRow (&b)[B]) {
    // Value-initialised first so every slot holds a complete ActionRow before the two copy loops
    // overwrite them.
    std::array<ActionRow, A + B> rows{};
    for (size_t i = 0; i < A; ++i) rows[i] = a[i];
    for (size_t i = 0; i < B; ++i) rows[A + i] = b[i];
    return rows;
}

// The light rush is throw-protected for 22 on frames 0–3 and keeps kStartUp through frame 7. It
// steps 2200 on frame 20 and a further 200 as it strikes on frame 24, for 10200 damage at strength
// 75.
constexpr ActionRow kLightRushStart[] = {
    {.At = Frames(0, 3), .Cell = 133, .Off = true, .Extras = {{F::ThrowProtection, 22}}, .Cancel = kStartUp},
    {.At = Frames(4, 7), .Cell = 168, .Cancel = kStartUp},
    {.At = Frames(8, 15), .Cell = 169},
    {.At = Frames(16, 19), .Cell = 170},
    {.At = Frame(20), .Cell = 171, .Motion = {{F::StepX, 2200}}},
    {.At = Frames(21, 23), .Cell = 171},
    {.At = Frame(24),
     .Cell = 172,
     .On = WithDamage(kRushBlow, 10200, 75),
     .Motion = {{F::StepX, 200}},
     .Sound = fsSwing3},
};
// Seven start rows plus five recovery rows give a std::array<ActionRow, 12>.
constexpr auto kLightRushRows = Join(kLightRushStart, kRushRecovery);

// The heavy rush shrugs off one light hit from frame 4 until frame 36.
constexpr ActionRow kHeavyRushRows[] = {
    {.At = Frames(0, 3), .Cell = 133, .Off = true, .Extras = {{F::ThrowProtection, 24}}, .Cancel = kStartUp},
    {.At = Frame(4), .Cell = 168, .Extras = {{F::HitArmor, 1}}, .Cancel = kStartUp},
    {.At = Frames(5, 7), .Cell = 168, .Cancel = kStartUp},
    {.At = Frames(8, 23), .Cell = 169},
    {.At = Frames(24, 27), .Cell = 170},
    {.At = Frame(28), .Cell = 171, .Motion = {{F::StepX, 3600}}},
    {.At = Frames(29, 31), .Cell = 171},
    {.At = Frame(32),
     .Cell = 172,
     .On = WithDamage(kRushBlow, 10200, 80),
     .Motion = {{F::StepX, 200}},
     .Sound = fsSwing3},
    {.At = Frames(33, 35), .Cell = 172},
    {.At = Frame(36), .Cell = 173, .Extras = {{F::HitArmor, 0}}},
    {.At = Frames(37, 39), .Cell = 173},
    {.At = Frames(40, 43), .Cell = 174},
    {.At = Frame(44), .Cell = 174, .Off = true},
    {.At = FramesFrom(45), .Cell = 174},
};

// The gauge rush cannot be hit until its blow.
constexpr FieldSet kHurtOff{F::HurtOff, 1};
// Every row from frame 0 through 23 carries kHurtOff; the blow row on frame 24 drops it. Payment
// and a turn request land on frame 8, after kStartUp has closed. The lunge steps 3800 on frame 20,
// against 2200 for the light rush, and the blow does 11200 at strength 85.
constexpr ActionRow kExRushStart[] = {
    {.At = Frames(0, 3),
     .Cell = 133,
     .Off = true,
     .Extras = {kHurtOff, {F::ThrowProtection, 24}},
     .Cancel = kStartUp},
    {.At = Frames(4, 7), .Cell = 168, .Extras = {kHurtOff}, .Cancel = kStartUp},
    {.At = Frame(8),
     .Cell = 169,
     .Extras = {kHurtOff, {F::TurnRequest, 1}},
     .Call = KIT_HOOK((FenwynPayAndFlash<kFenwynExCost, 1>))},
    {.At = Frames(9, 15), .Cell = 169, .Extras = {kHurtOff}},
    {.At = Frames(16, 19), .Cell = 170, .Extras = {kHurtOff}},
    {.At = Frame(20), .Cell = 171, .Extras = {kHurtOff}, .Motion = {{F::StepX, 3800}}},
    {.At = Frames(21, 23), .Cell = 171, .Extras = {kHurtOff}},
    {.At = Frame(24),
     .Cell = 172,
     .On = WithDamage(kExRushBlow, 11200, 85),
     .Motion = {{F::StepX, 200}},
     .Sound = fsSwing3},
};
// Seven gauge start rows plus the same five recovery rows, giving 12 rows again.
constexpr auto kExRushRows = Join(kExRushStart, kRushRecovery);

// ---- 1334, 1335, 1336: the rising spins ---------------------------------------------------------------

constexpr Attack kSpin{acAir, {hrKnockdown, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}};
// Two cells alternated at three frames each by every rising-spin row that loops.
constexpr int32_t kSpinLoop[] = {102, 103};
// While the attack is off inside a spin's window every group from the gauge moves up is open, in any
// contact mode; a live attack leaves the base set.
constexpr Cancels kSpinOpen = NGH(kSpecials);
// Carried on the window frames of all three spins, whether the attack is live or off on that
// frame. The choice between kOnContact and kSpinOpen follows the rule in the comment above.
constexpr CancelChoice kSpinWindow = Contact(kOnContact, kSpinOpen);

// The attack bytes and the spawn offset of a spin are written on every frame; the bursts only pick kinds.
template <int32_t OffsetY>
void SpinData(int32_t slot) {
    AttackBytes<kSpin>(slot);
    TFighterRecord& r = FighterRecords[slot];
    // Both offsets are zeroed or set on each frame; the Y offset comes from the template argument.
    // This lets one function serve -3200 for the light spin, 0 for the heavy spin and -1600 for
    // the gauge spin, and each spin's Burst calls pass the same Y.
    r.SpawnOffsetX = 0;
    r.SpawnOffsetY = OffsetY;
}

// Frames that switch the attack off inside a window choose the cancels first, by the state the frame
// began with.
void SwitchOffAfterCancels(int32_t slot) { FighterRecords[slot].AttackOff = 1; }

// Builds a spawn request with X offset 0. flip defaults to false, and the schedules below
// alternate it between successive bursts.
constexpr SpawnRequest Burst(int32_t kind, int32_t offsetY, bool flip = false) {
    return SpawnRequest{kind, 0, offsetY, flip};
}

// Used twice: as SpinData's Y offset for the light spin and as the Y of each of its bursts.
constexpr int32_t kLightSpinY = -3200;
// Requests kind 40 on frames 6, 9 and 12, three frames apart, flipping the first and last. All
// three fall within frames 6–12, where the light spin still has kHurtOff.
constexpr ScheduledSpawn kLightSpinBursts[] = {
    {Frame(6), Burst(40, kLightSpinY, true)},
    {Frame(9), Burst(40, kLightSpinY)},
    {Frame(12), Burst(40, kLightSpinY, true)},
};
// The light spin stays grounded on frames 0–4 with throw protection 5. It launches on frame 5 with
// VelocityY 640 and ImpulseX 0, striking for 4000 at strength 70. It stays unhittable through
// frame 12 and keeps kSpinWindow until frame 25. Frames 26–29 switch the attack off on cell 104,
// then cells 101 and 92 hold until the def ends at 57.
constexpr ActionRow kLightSpinRows[] = {
    {.At = Frames(0, 4),
     .Cell = 101,
     .Off = true,
     .Extras = {{F::ThrowProtection, 5}, {F::LandingAction, fwnDownDownLP}},
     .Cancel = kStartUp},
    {.At = Frame(5),
     .CellLoop = kSpinLoop,
     .LoopFrames = 3,
     .On = WithDamage(kSpin, 4000, 70),
     .Extras = {kHurtOff, {F::LandingAction, fwnDownDownLP}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 640}, {F::ImpulseX, 0}}},
    {.At = Frames(6, 12),
     .CellLoop = kSpinLoop,
     .LoopFrames = 3,
     .Extras = {kHurtOff},
     .Cancel = kSpinWindow},
    {.At = Frames(13, 25), .CellLoop = kSpinLoop, .LoopFrames = 3, .Cancel = kSpinWindow},
    {.At = Frames(26, 29), .Cell = 104, .Off = true},
    {.At = Frames(30, 36), .Cell = 101},
    {.At = FramesFrom(37), .Cell = 92},
};

// Nine entries: kind 40 on frames 10–13 and in the two-frame bands 15–16, 21–22 and 27–28, then
// kind 65 on frames 33 and 34. The first four bursts come before the launch on frame 14, while the
// attack is still off.
constexpr ScheduledSpawn kHeavySpinBursts[] = {
    {Frame(10), Burst(40, 0, true)}, {Frame(11), Burst(40, 0)},       {Frame(12), Burst(40, 0, true)},
    {Frame(13), Burst(40, 0)},       {Frames(15, 16), Burst(40, 0)},  {Frames(21, 22), Burst(40, 0, true)},
    {Frames(27, 28), Burst(40, 0)},  {Frame(33), Burst(65, 0, true)}, {Frame(34), Burst(65, 0)},
};
// Used only on frames 60–61 of the heavy spin. N opens the normal group as well as the special
// groups, while G and H open the special groups alone.
constexpr Cancels kHeavySpinLate = N(Group(cgNormal) | kSpecials) | GH(kSpecials);
// The heavy spin launches on frame 14 instead of 5, with VelocityY 920. Frame 35 leaves the attack
// live in its row and switches it off through the hook, so that frame's kSpinWindow choice is made
// with the attack still on. From frame 62 the attack is off and N opens the normal, jump-dash and
// max-super groups until the def ends at 63.
constexpr ActionRow kHeavySpinRows[] = {
    {.At = Frame(0),
     .Cell = 101,
     .Off = true,
     .Extras = {{F::LandingAction, fwnDownDownHP}},
     .Cancel = kStartUp},
    {.At = Frames(1, 9),
     .Cell = 101,
     .Off = true,
     .Extras = {kHurtOff, {F::LandingAction, fwnDownDownHP}},
     .Cancel = kStartUp},
    {.At = Frame(10), .Cell = 137, .Off = true, .Extras = {kHurtOff}, .Cancel = kSpinWindow},
    {.At = Frame(11), .Cell = 138, .Off = true, .Cancel = kSpinWindow},
    {.At = Frame(12), .Cell = 139, .Off = true, .Cancel = kSpinWindow},
    {.At = Frame(13), .Cell = 140, .Off = true, .Cancel = kSpinWindow},
    {.At = Frame(14),
     .CellLoop = kSpinLoop,
     .LoopFrames = 3,
     .On = WithDamage(kSpin, 4500, 72),
     .Extras = {kHurtOff, {F::LandingAction, fwnDownDownHP}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 920}, {F::ImpulseX, 0}},
     .Cancel = kSpinOpen},
    {.At = Frame(15), .CellLoop = kSpinLoop, .LoopFrames = 3, .Extras = {kHurtOff}, .Cancel = kSpinWindow},
    {.At = Frames(16, 33), .CellLoop = kSpinLoop, .LoopFrames = 3, .Cancel = kSpinWindow},
    {.At = Frame(34),
     .CellLoop = kSpinLoop,
     .LoopFrames = 3,
     .Motion = {{F::Posture, psAirLocked}},
     .Cancel = kSpinWindow},
    {.At = Frame(35), .Cell = 104, .Cancel = kSpinWindow, .Call = KIT_HOOK(SwitchOffAfterCancels)},
    {.At = Frames(36, 37), .Cell = 104, .Off = true, .Cancel = kSpinWindow},
    {.At = Frame(38), .Cell = 104, .Off = true},
    {.At = Frames(39, 45), .Cell = 101},
    {.At = Frames(46, 59), .Cell = 92},
    {.At = Frames(60, 61), .Cell = 92, .Cancel = Contact(kOnContact, kHeavySpinLate)},
    {.At = FramesFrom(62),
     .Cell = 92,
     .Off = true,
     .Cancel = N(Group(cgNormal) | Groups(cgJumpDash, cgMaxSuper))},
};

// Shared by SpinData and every gauge-spin burst, placing the spawns 1600 higher than the heavy
// spin's spawns at 0.
constexpr int32_t kExSpinY = -1600;
// Requests kind 41 on frame 6 and in the bands 12–13 and 18–19, then on frame 24. Kind 66 follows
// on frame 25, for five entries in all.
constexpr ScheduledSpawn kExSpinBursts[] = {
    {Frame(6), Burst(41, kExSpinY)},       {Frames(12, 13), Burst(41, kExSpinY, true)},
    {Frames(18, 19), Burst(41, kExSpinY)}, {Frame(24), Burst(41, kExSpinY, true)},
    {Frame(25), Burst(66, kExSpinY)},
};
// The gauge spin pays on frame 4 with a turn request, then launches on frame 5 with VelocityY 880
// and ImpulseX 240, unguardable in the air on that frame. FenwynHalveVelocityX runs on the launch
// frame. kHurtOff holds from frame 0 through 10, and the blow does 5000 at strength 75.
constexpr ActionRow kExSpinRows[] = {
    {.At = Frames(0, 3),
     .Cell = 101,
     .Off = true,
     .Extras = {kHurtOff, {F::LandingAction, fwnDownDownEx}},
     .Cancel = kStartUp},
    {.At = Frame(4),
     .Cell = 101,
     .Extras = {kHurtOff, {F::TurnRequest, 1}},
     .Call = KIT_HOOK((FenwynPayAndFlash<kFenwynExCost, 1>))},
    {.At = Frame(5),
     .CellLoop = kSpinLoop,
     .LoopFrames = 3,
     .On = WithDamage(kSpin, 5000, 75),
     .Extras = {kHurtOff, {F::UnguardableAir, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 880}, {F::ImpulseX, 240}},
     .Cancel = kSpinOpen,
     .Call = KIT_HOOK(FenwynHalveVelocityX)},
    {.At = Frames(6, 10),
     .CellLoop = kSpinLoop,
     .LoopFrames = 3,
     .Extras = {kHurtOff},
     .Cancel = kSpinWindow},
    {.At = Frames(11, 24), .CellLoop = kSpinLoop, .LoopFrames = 3, .Cancel = kSpinWindow},
    {.At = Frames(26, 29), .Cell = 104, .Off = true},
    {.At = Frames(30, 36), .Cell = 101},
    {.At = FramesFrom(37), .Cell = 92},
};

// ---- 1337, 1338, 1339: the hovering air spins -----------------------------------------------------------

constexpr Attack kHover{acAir, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}};
// Two cells alternated at three frames each by the looping rows of every hover.
constexpr int32_t kHoverLoop[] = {131, 132};
// Serves as the Fixed hook of all three hovers. It rewrites the hover attack bytes and zeroes both
// spawn offsets on each frame, so the hover bursts, all built with Y 0, spawn at offset (0, 0).
void HoverData(int32_t slot) {
    AttackBytes<kHover>(slot);
    TFighterRecord& r = FighterRecords[slot];
    r.SpawnOffsetX = 0;
    r.SpawnOffsetY = 0;
}
// The light hover carries this through frame 30 and the heavy hover through frame 49. The gauge
// hover never does, which is why it falls after its jump.
constexpr FieldSet kHang{F::NoGravity, 1};
// Restated on each row where a hover hit starts, keeping the posture air-locked on every new hit.
constexpr FieldSet kSpinPosture{F::Posture, psAirLocked};

// Requests kind 45 on frames 7 and 13, six frames apart, with the second flipped.
constexpr ScheduledSpawn kLightHoverBursts[] = {
    {Frame(7), Burst(45, 0)},
    {Frame(13), Burst(45, 0, true)},
};
// She drifts back before the lunge.
constexpr ActionRow kLightHoverRows[] = {
    {.At = Frames(0, 5),
     .Cell = 101,
     .Off = true,
     .Extras = {kHang},
     .Motion = {{F::VelocityX, 0}, {F::ImpulseX, -300}, {F::VelocityY, 0}},
     .Cancel = kStartUp},
    {.At = Frame(6),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 3000, 70),
     .Extras = {kHang},
     .Motion = {kSpinPosture, {F::VelocityY, 40}, {F::VelocityX, 0}, {F::ImpulseX, 640}}},
    {.At = Frames(7, 10), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHang}},
    {.At = Frame(11),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 1500, 70),
     .Extras = {kHang},
     .Motion = {kSpinPosture}},
    {.At = Frames(12, 30), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHang}},
    {.At = FramesFrom(31), .CellLoop = kHoverLoop, .LoopFrames = 3, .Off = true},
};

// Requests kind 45 on frames 12, 18 and 24. Each lands one or two frames after a hit of the heavy
// hover, which strikes on 11, 16 and 22 for 3200, 1800 and 400, with ClashFirst on frames 11–12.
constexpr ScheduledSpawn kHeavyHoverBursts[] = {
    {Frame(12), Burst(45, 0)},
    {Frame(18), Burst(45, 0, true)},
    {Frame(24), Burst(45, 0)},
};
// She holds still before the lunge.
constexpr ActionRow kHeavyHoverRows[] = {
    {.At = Frames(0, 10),
     .Cell = 101,
     .Off = true,
     .Extras = {kHang},
     .Motion = {{F::VelocityX, 0}, {F::VelocityY, 0}},
     .Cancel = kStartUp},
    {.At = Frame(11),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 3200, 70),
     .Extras = {kHang, {F::TurnRequest, 1}, {F::ClashFirst, 1}},
     .Motion = {kSpinPosture, {F::VelocityY, 120}, {F::ImpulseX, 840}}},
    {.At = Frame(12), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHang, {F::ClashFirst, 1}}},
    {.At = Frames(13, 15), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHang}},
    {.At = Frame(16),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 1800, 70),
     .Extras = {kHang},
     .Motion = {kSpinPosture}},
    {.At = Frames(17, 21), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHang}},
    {.At = Frame(22),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 400, 65),
     .Extras = {kHang},
     .Motion = {kSpinPosture}},
    {.At = Frames(23, 35), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHang}},
    {.At = Frames(36, 49), .CellLoop = kHoverLoop, .LoopFrames = 3, .Off = true, .Extras = {kHang}},
    {.At = FramesFrom(50), .CellLoop = kHoverLoop, .LoopFrames = 3},
};

// Requests kind 46 every six frames from 8 to 26, alternating the flip.
constexpr ScheduledSpawn kExHoverBursts[] = {
    {Frame(8), Burst(46, 0)},
    {Frame(14), Burst(46, 0, true)},
    {Frame(20), Burst(46, 0)},
    {Frame(26), Burst(46, 0, true)},
};
// The gauge version falls under gravity after its jump.
constexpr ActionRow kExHoverRows[] = {
    {.At = Frames(0, 5),
     .Cell = 101,
     .Off = true,
     .Extras = {kHurtOff},
     .Motion = {{F::VelocityX, 0}},
     .Cancel = kStartUp},
    {.At = Frame(6),
     .Cell = 101,
     .Extras = {kHurtOff},
     .Call = KIT_HOOK((FenwynPayAndFlash<kFenwynExCost, 1>))},
    {.At = Frame(7),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 4000, 78),
     .Extras = {kHurtOff, {F::TurnRequest, 1}},
     .Motion = {kSpinPosture, {F::VelocityY, 240}, {F::ImpulseX, 800}}},
    {.At = Frame(8), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHurtOff}},
    {.At = Frames(9, 11), .CellLoop = kHoverLoop, .LoopFrames = 3},
    {.At = Frame(12),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 2200, 70),
     .Motion = {kSpinPosture}},
    {.At = Frames(13, 17), .CellLoop = kHoverLoop, .LoopFrames = 3},
    {.At = Frame(18),
     .CellLoop = kHoverLoop,
     .LoopFrames = 3,
     .On = WithDamage(kHover, 400, 70),
     .Motion = {kSpinPosture}},
    {.At = Frames(19, 27), .CellLoop = kHoverLoop, .LoopFrames = 3},
    {.At = Frames(28, 31), .Cell = 104, .Off = true},
    {.At = FramesFrom(32), .Cell = 101},
};

// ---- 1307, 1308, 1318, 1319: installed, never entered -----------------------------------------------------

constexpr Attack kSpareAHit{acMid, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy}};
// Spare A's frames after each hit pick between these two sets: GH(Groups(4, 7)) and NGH(Groups(4,
// 7)). The hit frames themselves carry GH(Groups(4, 7)).
constexpr CancelChoice kSpareALive = Contact(GH(Groups(4, 7)), NGH(Groups(4, 7)));
// Also part of the Every set of all three rushes and of spare C.
constexpr FieldSet kDownedToo{F::HitsKnockedDown, 1};
// Spare A strikes twice, on frame 13 for 3000 with guard damage 120 and on frame 17 for 6000 with
// guard damage 180. The three frames after each hit rewrite the attack bytes through the hook.
constexpr ActionRow kSpareARows[] = {
    {.At = Frames(0, 3), .Cell = 25, .Off = true},
    {.At = Frames(4, 8), .Cell = 35},
    {.At = Frames(9, 12), .Cell = 36},
    {.At = Frame(13),
     .Cell = 37,
     .On = WithDamage(kSpareAHit, 3000, 70),
     .Extras = {kDownedToo, {F::GuardDamagePercent, 120}},
     .Sound = fsSwing3,
     .Cancel = GH(Groups(4, 7))},
    {.At = Frames(14, 16),
     .Cell = 37,
     .Extras = {kDownedToo},
     .Cancel = kSpareALive,
     .Call = KIT_HOOK(AttackBytes<kSpareAHit>)},
    {.At = Frame(17),
     .Cell = 38,
     .On = WithDamage(kSpareAHit, 6000, 70),
     .Extras = {kDownedToo, {F::GuardDamagePercent, 180}},
     .Cancel = GH(Groups(4, 7))},
    {.At = Frames(18, 20),
     .Cell = 38,
     .Extras = {kDownedToo},
     .Cancel = kSpareALive,
     .Call = KIT_HOOK(AttackBytes<kSpareAHit>)},
    {.At = Frames(21, 24), .Cell = 39, .Off = true},
    {.At = Frames(25, 28), .Cell = 40},
    {.At = FramesFrom(29), .Cell = 41},
};

constexpr Attack kSpareBHit{acMid, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}};
// Spare B turns on frame 0 and strikes on frame 12 for 8900 at strength 76. kHurtOff applies only
// on that frame, and guard damage is 240 there and 160 on frames 13–15. The attack is off from
// frame 16 until the def ends at 38.
constexpr ActionRow kSpareBRows[] = {
    {.At = Frame(0), .Cell = 25, .Off = true, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(1, 7), .Cell = 25},
    {.At = Frames(8, 11), .Cell = 26},
    {.At = Frame(12),
     .Cell = 27,
     .On = WithDamage(kSpareBHit, 8900, 76),
     .Extras = {kHurtOff, {F::GuardDamagePercent, 240}},
     .Motion = {{F::ImpulseX, 320}},
     .Sound = fsSwing3,
     .Cancel = kOnContact},
    {.At = Frames(13, 15),
     .Cell = 27,
     .Extras = {{F::GuardDamagePercent, 160}},
     .Cancel = kOnContact,
     .Call = KIT_HOOK(AttackBytes<kSpareBHit>)},
    {.At = Frames(16, 27), .Cell = 28, .Off = true},
    {.At = Frames(28, 33), .Cell = 26, .Off = true},
    {.At = FramesFrom(34), .Cell = 25, .Off = true},
};

// Spare C builds its single attack inline rather than through WithDamage. It is live from frame 6
// through 10 and off from 11.
constexpr ActionRow kSpareCRows[] = {
    {.At = Frame(0), .Cell = 19, .Off = true, .Motion = {{F::ImpulseX, 200}}, .Cancel = N(Groups(4, 7))},
    {.At = Frames(1, 5), .Cell = 19, .Off = true, .Cancel = N(Groups(4, 7))},
    {.At = Frame(6),
     .Cell = 20,
     .On = Attack{acMid, {hrMedium, hrMedium, hrMedium, hrHeavy, hrHeavy, hrKnockdown}, 7000, 38},
     .Sound = fsSwing2,
     .Cancel = kOnContact},
    {.At = Frames(7, 10), .Cell = 20, .Cancel = kOnContact},
    {.At = Frames(11, 12), .Cell = 20, .Off = true},
    {.At = Frames(13, 17), .Cell = 21},
    {.At = FramesFrom(18), .Cell = 19},
};

// Spare D holds psStand for frames 0–11, then on frame 12 hops with ImpulseX 300 and VelocityY 400
// in the air-locked posture. Its def hands off to fwnAirLK at 20.
constexpr ActionRow kSpareDRows[] = {
    {.At = Frames(0, 4),
     .Cell = 82,
     .Off = true,
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(Groups(4, 7))},
    {.At = Frames(5, 11), .Cell = 81, .Motion = {{F::Posture, psStand}}, .Cancel = N(Groups(4, 7))},
    {.At = Frame(12),
     .Cell = 117,
     .Motion = {{F::ImpulseX, 300}, {F::VelocityY, 400}, {F::Posture, psAirLocked}}},
    {.At = FramesFrom(13), .Cell = 118},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------------

const ActionDef kFenwynLightThrow{.Name = "light arcing throw",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .Base = kOnContact,
                                  .Rows = kThrowRows<2, psStand>,
                                  .End = NextAt(54, actStand)};
// Shares the light throw's row template, differing only in spawn kind 3 and the crouched start.
const ActionDef kFenwynHeavyThrow{.Name = "heavy arcing throw",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .Base = kOnContact,
                                  .Rows = kThrowRows<3, psCrouch>,
                                  .End = NextAt(54, actStand)};
// Ends at 24 instead of 54, matching its release on frame 6 rather than 18. Afterimages are set on
// every frame.
const ActionDef kFenwynExThrow{.Name = "gauge arcing throw",
                               .Posture = psStand,
                               .AttackLevel = 2,
                               .Every = {{F::Afterimages, 1}},
                               .Base = kOnContact,
                               .Rows = kExThrowRows,
                               .End = NextAt(24, actStand)};

// kLightRushRows' last band starts at 37, and the def moves on at 44.
const ActionDef kFenwynLightRush{.Name = "light rush",
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .Every = {{F::GuardDamagePercent, 250}, {F::PushStrength, 1}, kDownedToo},
                                 .Fixed = KIT_HOOK(AttackBytes<kRushBlow>),
                                 .Base = kOnContact,
                                 .Rows = kLightRushRows,
                                 .End = GoesTo(44, actStand)};
// Shifts the light rush's recovery eight frames later, with its blow on 32 instead of 24 and an
// end at 52 instead of 44. Its Base opens the special groups under G, and under H it opens
// cgSpecial and cgMaxSuper in place of cgEx. HitArmor is set to 1 on frame 4 and cleared on frame
// 36.
const ActionDef kFenwynHeavyRush{.Name = "heavy rush",
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .Every = {{F::GuardDamagePercent, 300}, {F::PushStrength, 2}, kDownedToo},
                                 .Fixed = KIT_HOOK(AttackBytes<kRushBlow>),
                                 .Base = G(kSpecials) | H(Groups(cgSpecial, cgMaxSuper)),
                                 .Rows = kHeavyRushRows,
                                 .End = GoesTo(52, actStand)};
// The Fixed hook writes the hrBlowAwayStick bytes every frame. The Base opens only the cgSuper and
// cgMaxSuper groups, under G and H. The Every set includes a ComboCost of -5.
const ActionDef kFenwynExRush{.Name = "gauge rush",
                              .Posture = psStand,
                              .AttackLevel = 2,
                              .Every = {{F::GuardDamagePercent, 250}, {F::ComboCost, -5}, kDownedToo},
                              .Fixed = KIT_HOOK(AttackBytes<kExRushBlow>),
                              .Base = GH(Groups(cgSuper, cgMaxSuper)),
                              .Rows = kExRushRows,
                              .End = GoesTo(44, actStand)};

// No Posture is given here, unlike the rushes and throws, and the spin's launch rows set it to
// psAirLocked.
const ActionDef kFenwynLightSpin{.Name = "light rising spin",
                                 .AttackLevel = 1,
                                 .LandingAction = actLand,
                                 .Every = {{F::PushOff, 1}},
                                 .Fixed = KIT_HOOK(SpinData<kLightSpinY>),
                                 .Base = kOnContact,
                                 .Schedule = kLightSpinBursts,
                                 .Rows = kLightSpinRows,
                                 .End = NextAt(57, actAirForward)};
// Ends at 63, one frame after the last row band begins at 62.
const ActionDef kFenwynHeavySpin{.Name = "heavy rising spin",
                                 .AttackLevel = 1,
                                 .LandingAction = actLand,
                                 .Every = {{F::PushOff, 1}},
                                 .Fixed = KIT_HOOK(SpinData<0>),
                                 .Base = kOnContact,
                                 .Schedule = kHeavySpinBursts,
                                 .Rows = kHeavySpinRows,
                                 .End = NextAt(63, actAirForward)};
// Adds Afterimages, NoPushback and ClashFirst to PushOff on every frame.
const ActionDef kFenwynExSpin{
    .Name = "gauge rising spin",
    .AttackLevel = 2,
    .LandingAction = actLand,
    .Every = {{F::PushOff, 1}, {F::Afterimages, 1}, {F::NoPushback, 1}, {F::ClashFirst, 1}},
    .Fixed = KIT_HOOK(SpinData<kExSpinY>),
    .Base = kOnContact,
    .Schedule = kExSpinBursts,
    .Rows = kExSpinRows,
    .End = NextAt(55, actAirForward)};

// The light hover zeroes both velocities and applies ImpulseX -300 on frames 0–5, then lunges on
// frame 6 with ImpulseX 640 and VelocityY 40. It hits for 3000 and again on frame 11 for 1500. The
// attack is off from frame 31, and the def ends at 35.
const ActionDef kFenwynLightHover{.Name = "light hovering spin",
                                  .Posture = psAir,
                                  .AttackLevel = 1,
                                  .LandingAction = actLand,
                                  .Every = {{F::PushOff, 1}},
                                  .Fixed = KIT_HOOK(HoverData),
                                  .Base = kOnContact,
                                  .Schedule = kLightHoverBursts,
                                  .Rows = kLightHoverRows,
                                  .End = NextAt(35, actAirForward)};
// No landing action of its own: touching the ground it stands.
const ActionDef kFenwynHeavyHover{.Name = "heavy hovering spin",
                                  .Posture = psAir,
                                  .AttackLevel = 1,
                                  .Every = {{F::PushOff, 1}},
                                  .Fixed = KIT_HOOK(HoverData),
                                  .Base = kOnContact,
                                  .Schedule = kHeavyHoverBursts,
                                  .Rows = kHeavyHoverRows,
                                  .End = NextAt(55, actAirForward)};
// The gauge hover pays on frame 6, then lunges on frame 7 with VelocityY 240 and ImpulseX 800,
// hitting for 4000 at strength 78. Further hits follow on 12 and 18. kHurtOff holds through frame
// 8, the attack is off from 28, and the def ends at 56.
const ActionDef kFenwynExHover{.Name = "gauge hovering spin",
                               .Posture = psAir,
                               .AttackLevel = 2,
                               .LandingAction = actLand,
                               .Every = {{F::PushOff, 1}, {F::Afterimages, 1}},
                               .Fixed = KIT_HOOK(HoverData),
                               .Base = kOnContact,
                               .Schedule = kExHoverBursts,
                               .Rows = kExHoverRows,
                               .End = NextAt(56, actAirForward)};

// Like the other spare attacks, it has AttackLevel 0 and a kClosed Base.
const ActionDef kFenwynSpareA{.Name = "unused double blow",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::PushStrength, 2}},
                              .Base = kClosed,
                              .Rows = kSpareARows,
                              .End = GoesTo(33, actStand)};
// The only spare attack that names a landing action, actLandLong.
const ActionDef kFenwynSpareB{.Name = "unused lunge",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .LandingAction = actLandLong,
                              .Every = {{F::PushStrength, 3}},
                              .Base = kClosed,
                              .Rows = kSpareBRows,
                              .End = GoesTo(38, actStand)};
// Adds guard damage 200 and kDownedToo to every frame of the single hit.
const ActionDef kFenwynSpareC{.Name = "unused jab",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::PushStrength, 2}, {F::GuardDamagePercent, 200}, kDownedToo},
                              .Base = kClosed,
                              .Rows = kSpareCRows,
                              .End = GoesTo(22, actStand)};
// Gives no Posture; the rows set psStand and then psAirLocked themselves.
const ActionDef kFenwynSpareD{.Name = "unused hop into the air kick",
                              .AttackLevel = 0,
                              .Base = kClosed,
                              .Rows = kSpareDRows,
                              .End = NextAt(20, fwnAirLK)};
