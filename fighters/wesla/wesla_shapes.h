#pragma once
// The move shapes wesla uses more than once, as constexpr builders over a table of values: the rows laid
// out frame by frame from a cycle (rows chosen by ActionFrame mod n), the rising strike, the lunge, the
// kick flurry, the heavy punch and the three parts of the heavy string. A move that uses a shape names
// its values once and keeps its rows in a constexpr array, so the def's spans point at storage that lives
// for the program.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "fighters/kit/action_def.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/sound_banks.h"

namespace wesla_shapes {

using kit::ActionRow;
using kit::Attack;
using kit::F;
using kit::FieldSet;
using kit::HitStop;

inline constexpr kit::Hook kForget = KIT_HOOK(ClearInputHistories);
inline constexpr int32_t kClip0 = 0;

// The cancels her specials keep on every frame: none {} guard {5} hit {5-7}.
inline constexpr kit::Cancels kSpecialBase = kit::G(kit::Group(5)) | kit::H(kit::Groups(5, 7));

// Hover: she holds where she is, whatever gravity would do.
inline constexpr FieldSet kHoverExtras[] = {{F::VelocityX, 0}, {F::VelocityY, 0}, {F::NoGravity, 1}};

// Field pairs her moves share.
inline constexpr FieldSet kKnocksDown{F::HitsKnockedDown, 1};
inline constexpr FieldSet kAfterimages{F::Afterimages, 1};
constexpr FieldSet GuardedBonus(int32_t v) { return {F::GuardedDamageBonus, v}; }
constexpr FieldSet Combo(int32_t v) { return {F::ComboCost, v}; }

// Copies the pairs into the first free entries of a row's list (a full list keeps what it has).
template <size_t N>
constexpr void AddFields(FieldSet (&list)[N], std::initializer_list<FieldSet> add) {
    size_t i = 0;
    while (i < N && list[i].Which != F::None) ++i;
    for (const FieldSet& f : add) {
        if (i < N) list[i++] = f;
    }
}

// ---- rows by ActionFrame mod n -----------------------------------------------------------------------

// One row for each frame 0..Count-1: the cycle row whose band holds (frame mod length). A cycle row that
// switches the attack on or plays a sound must hold one frame of the cycle, as every cycled row here does.
template <size_t Count>
constexpr std::array<ActionRow, Count> CycleRows(std::span<const ActionRow> cycle, int32_t length) {
    std::array<ActionRow, Count> rows{};
    for (size_t f = 0; f < Count; ++f) {
        const int32_t at = static_cast<int32_t>(f);
        for (const ActionRow& c : cycle) {
            if (c.At.Holds(at % length)) {
                rows[f] = c;
                break;
            }
        }
        rows[f].At = kit::Frame(at);
    }
    return rows;
}

// ---- kick flurry: rows by ActionFrame mod 6, three strikes a cycle -----------------------------------

struct FlurryValues {
    Attack Strikes[3];
    int32_t HitStop = 4;
    FieldSet FirstFrame{};  // an extra of the cycle's first row (kept off by None)
};

inline constexpr int32_t kFlurryCycle = 6;
inline constexpr int32_t kFlurryFrames = 18;

constexpr std::array<ActionRow, kFlurryFrames> FlurryRows(const FlurryValues& v) {
    std::array<ActionRow, kFlurryCycle> cycle{};
    const int32_t cells[kFlurryCycle] = {163, 164, 165, 166, 167, 168};
    for (int32_t m = 0; m < kFlurryCycle; ++m) {
        ActionRow& c = cycle[static_cast<size_t>(m)];
        c.At = kit::Frame(m);
        c.Cell = cells[m];
        if (m % 2 == 0) {
            c.Off = true;
        } else {
            c.On = v.Strikes[m / 2];
            c.Sound = fsSwing1;
            AddFields(c.Extras, {HitStop(v.HitStop)});
        }
    }
    AddFields(cycle[0].Extras, {v.FirstFrame});
    auto rows = CycleRows<kFlurryFrames>(cycle, kFlurryCycle);
    // After the row: the first frame stands in cell 22 with the attack off and the inputs forgotten, the
    // second shows cell 169.
    rows[0].Cell = 22;
    rows[0].Call = kForget;
    rows[1].Cell = 169;
    return rows;
}

// ---- rising strike: a crouch, a first hit, a launch that ends on landing -------------------------------

struct RisingValues {
    int32_t Delay = 0;  // frames added to the crouch (0: first hit at 2, launch at 4)
    int32_t StepX = 0;  // on frame 0
    bool CrouchHurtOff = false;
    Attack First{};
    bool FirstLive = false;  // whether the first hit switches the attack on
    kit::Hook FirstBytes{};  // when it does not: what writes its bytes
    int32_t FirstComboCost = 0;
    bool FirstUnguardableAir = false;
    Attack Launch{};
    bool LaunchUnguardableAir = false;
    int32_t LaunchKind = 0;
    int32_t LaunchOffsetX = 0;  // where the launch's object starts, ahead of her
    int32_t VelocityY = 0;
    int32_t ImpulseX = 0;
};

inline constexpr int32_t kRisingRows = 11;

// The light rising strike's first hit: written on its frame 2 but never switched on.
inline constexpr Attack kRisingFirst{acMid, {41, 31, 31, 60, 31, 31}, 7000, 85};
inline void WriteRisingFirst(int32_t slot) { kit::WriteAttack(slot, kRisingFirst); }

// The light rising strike, which the top super's closing strike takes over with its own launch.
inline constexpr RisingValues kLightRising{.Delay = 0,
                                           .StepX = 1000,
                                           .First = kRisingFirst,
                                           .FirstBytes = KIT_HOOK(WriteRisingFirst),
                                           .FirstComboCost = 15,
                                           .Launch = {acMid, {41, 31, 31, 60, 31, 31}, 10000, 95},
                                           .LaunchKind = 1,
                                           .VelocityY = 700,
                                           .ImpulseX = 40};

constexpr std::array<ActionRow, kRisingRows> RisingRows(const RisingValues& v) {
    const int32_t d = v.Delay;
    const FieldSet crouch = {F::Posture, psCrouch};
    std::array<ActionRow, kRisingRows> rows{};
    rows[0] = ActionRow{.At = kit::Frame(0),
                        .Cell = 36,
                        .Off = true,
                        .Extras = {crouch},
                        .Motion = {{F::StepX, v.StepX}},
                        .Call = kForget};
    rows[1] = ActionRow{.At = kit::Frames(1, 1 + d), .Cell = 36, .Extras = {crouch}};
    if (v.CrouchHurtOff) AddFields(rows[1].Extras, {{F::HurtOff, 1}});
    rows[2] = ActionRow{
        .At = kit::Frame(2 + d),
        .Cell = 36,
        .Extras = {crouch, {F::ComboCost, v.FirstComboCost}, {F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}}};
    if (v.FirstLive) {
        rows[2].On = v.First;
    } else {
        rows[2].Call = v.FirstBytes;
    }
    if (v.FirstUnguardableAir) AddFields(rows[2].Extras, {{F::UnguardableAir, 1}});
    rows[3] = ActionRow{.At = kit::Frame(3 + d), .Cell = 37, .Off = true, .Extras = {{F::Posture, psStand}}};
    rows[4] = ActionRow{
        .At = kit::Frame(4 + d),
        .Cell = 43,
        .On = v.Launch,
        .Extras = {{F::NoClash, 1}},
        .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, v.VelocityY}, {F::ImpulseX, v.ImpulseX}},
        .Spawn = kit::SpawnRequest{v.LaunchKind, v.LaunchOffsetX, 0},
        .Sound = kClip0};
    rows[5] = ActionRow{.At = kit::Frame(5 + d), .Cell = 43, .Extras = {{F::NoClash, 1}}};
    if (v.LaunchUnguardableAir) {
        AddFields(rows[4].Extras, {{F::UnguardableAir, 1}});
        AddFields(rows[5].Extras, {{F::UnguardableAir, 1}});
    }
    rows[6] = ActionRow{.At = kit::Frames(6 + d, 9 + d), .Cell = 38};
    rows[7] = ActionRow{.At = kit::Frames(10 + d, 14 + d), .Cell = 39, .Off = true};
    rows[8] = ActionRow{.At = kit::Frames(15 + d, 20 + d), .Cell = 40};
    rows[9] = ActionRow{.At = kit::Frames(21 + d, 26 + d), .Cell = 41};
    rows[10] = ActionRow{.At = kit::FramesFrom(27 + d), .Cell = 42, .Off = true};
    return rows;
}

// ---- lunge: nine frames of hover wherever it starts, then a leap that ends on landing -----------------

struct LungeValues {
    Attack Strike{};
    int32_t VelocityY = 0;
    int32_t ImpulseX = 0;
    int32_t RiseLast = 29;        // last frame of cell 61
    int32_t FallLast = 35;        // last frame of cell 62 with the attack as it is
    bool LiveEveryFrame = false;  // the attack switched on on every frame 10-23
    int32_t HurtOffLast = -1;     // HurtOff on frames 0 to this (-1: none)
};

inline constexpr int32_t kLungeRows = 10;

constexpr std::array<ActionRow, kLungeRows> LungeRows(const LungeValues& v) {
    std::array<ActionRow, kLungeRows> rows{};
    rows[0] = ActionRow{.At = kit::Frame(0), .Cell = 55, .Off = true, .Call = kForget};
    rows[1] = ActionRow{.At = kit::Frame(1), .Cell = 55};
    rows[2] = ActionRow{.At = kit::Frames(2, 3), .Cell = 56};
    rows[3] = ActionRow{.At = kit::Frames(4, 7), .Cell = 57};
    rows[4] = ActionRow{.At = kit::Frame(8), .Cell = 58};
    for (size_t i = 0; i < 5; ++i)
        AddFields(rows[i].Extras, {kHoverExtras[0], kHoverExtras[1], kHoverExtras[2]});
    rows[5] = ActionRow{
        .At = kit::Frame(9),
        .Cell = 59,
        .On = v.Strike,
        .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, v.VelocityY}, {F::ImpulseX, v.ImpulseX}},
        .Sound = fsSwing2};
    rows[6] = ActionRow{.At = kit::Frames(10, 23), .Cell = 60};
    if (v.LiveEveryFrame) {
        rows[6].On = v.Strike;
        rows[6].OnEveryFrame = true;
    }
    rows[7] = ActionRow{.At = kit::Frames(24, v.RiseLast), .Cell = 61};
    rows[8] = ActionRow{.At = kit::Frames(v.RiseLast + 1, v.FallLast), .Cell = 62};
    rows[9] = ActionRow{.At = kit::FramesFrom(v.FallLast + 1), .Cell = 62, .Off = true};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].At.First <= v.HurtOffLast) AddFields(rows[i].Extras, {{F::HurtOff, 1}});
    }
    return rows;
}

// ---- heavy punch: two strikes, the first with a short stop so the second follows it closely ---------

struct HeavyPunchValues {
    int32_t ImpulseX = 360;           // with the first strike
    kit::CancelChoice WindUp{};       // frames 0-4
    kit::CancelChoice AfterStrike{};  // the frames after each strike
    FieldSet SecondStrike{};          // an extra of the second strike's frames (kept off by None)
};

constexpr Attack HeavyPunch(int32_t damage) { return Attack{acHigh, {30, 30, 41, 31, 31, 41}, damage, 90}; }

constexpr std::array<ActionRow, 13> HeavyPunchRows(const HeavyPunchValues& v) {
    return {{
        ActionRow{.At = kit::Frames(0, 4), .Cell = 11, .Off = true, .Cancel = v.WindUp},
        ActionRow{.At = kit::Frames(5, 11), .Cell = 12},
        ActionRow{.At = kit::Frame(12), .Cell = 13, .Motion = {{F::StepX, 1200}}},
        ActionRow{.At = kit::Frame(13),
                  .Cell = 14,
                  .On = HeavyPunch(2000),
                  .Extras = {{F::ClashStopsAttacks, 1}, HitStop(2)},
                  .Motion = {{F::ImpulseX, v.ImpulseX}},
                  .Sound = fsSwing3},
        ActionRow{.At = kit::Frames(14, 15), .Cell = 14, .Cancel = v.AfterStrike},
        ActionRow{.At = kit::Frame(16), .Cell = 15, .On = HeavyPunch(6000), .Extras = {v.SecondStrike}},
        ActionRow{.At = kit::Frames(17, 18), .Cell = 15, .Extras = {v.SecondStrike}, .Cancel = v.AfterStrike},
        ActionRow{.At = kit::Frames(19, 21), .Cell = 16},
        ActionRow{.At = kit::Frames(22, 24), .Cell = 17, .Off = true},
        ActionRow{.At = kit::Frames(25, 32), .Cell = 18},
        ActionRow{.At = kit::Frames(33, 36), .Cell = 19},
        ActionRow{.At = kit::Frames(37, 40), .Cell = 20},
        ActionRow{.At = kit::Frames(41, 43), .Cell = 21},
    }};
}

// ---- heavy string: the opener, the low sweep and the finisher ----------------------------------------

struct OpenerValues {
    int32_t Damage = 4500;
    int32_t StepX = kit::kKeep;  // on the strike's frame (kKeep: none)
};

inline constexpr Attack kOpenerStrike = kit::Same(acHigh, 31, 4500, 60);

// The strike's frame is a row of its own, so a step written there is written once.
constexpr std::array<ActionRow, 6> OpenerRows(const OpenerValues& v) {
    Attack strike = kOpenerStrike;
    strike.Damage = v.Damage;
    std::array<ActionRow, 6> rows{{
        ActionRow{.At = kit::Frames(0, 1), .Cell = 158, .Off = true, .Cancel = kit::N(kit::Groups(5, 7))},
        ActionRow{.At = kit::Frame(2), .Cell = 159, .On = strike, .Sound = fsSwing2},
        ActionRow{.At = kit::Frame(3), .Cell = 159},
        ActionRow{.At = kit::Frames(4, 6), .Cell = 160, .Off = true},
        ActionRow{.At = kit::Frames(7, 9), .Cell = 161},
        ActionRow{.At = kit::Frames(10, 12), .Cell = 162, .Extras = {{F::Posture, psCrouch}}},
    }};
    if (v.StepX != kit::kKeep) rows[1].Motion[0] = {F::StepX, v.StepX};
    return rows;
}

inline constexpr Attack kSweepStrike = kit::Same(acLow, 30, 4500, 60);

// The sweep is one table for both strings.
inline constexpr ActionRow kSweepRows[] = {
    {.At = kit::Frames(0, 2), .Cell = 132, .Off = true, .Cancel = kit::N(kit::Groups(5, 7))},
    {.At = kit::Frames(3, 4), .Cell = 133},
    {.At = kit::Frame(5), .Cell = 134, .Motion = {{F::ImpulseX, 200}}, .Sound = fsSwing3},
    {.At = kit::Frames(6, 7), .Cell = 135, .On = kSweepStrike},
    {.At = kit::Frames(8, 9), .Cell = 136, .Off = true},
    {.At = kit::Frames(10, 11), .Cell = 137},
    {.At = kit::Frames(12, 13), .Cell = 138},
    {.At = kit::Frames(14, 15), .Cell = 139},
};

struct FinisherValues {
    Attack Strike = kit::Same(acHigh, 31, 8000, 90);
    int32_t WindUp[4] = {2, 2, 2, 2};  // frames of the cells 25, 28, 29 and 30 before the strike
};

constexpr std::array<ActionRow, 11> FinisherRows(const FinisherValues& v) {
    const int32_t windUpCells[4] = {25, 28, 29, 30};
    std::array<ActionRow, 11> rows{};
    int32_t s = 0;  // the strike's frame once the wind-up is laid out
    for (size_t i = 0; i < 4; ++i) {
        rows[i] = ActionRow{.At = kit::Frames(s, s + v.WindUp[i] - 1), .Cell = windUpCells[i]};
        s += v.WindUp[i];
    }
    rows[0].Off = true;
    rows[4] = ActionRow{.At = kit::Frame(s),
                        .Cell = 31,
                        .On = v.Strike,
                        .Extras = {{F::ComboCost, 20}},
                        .Motion = {{F::StepX, 800}},
                        .Sound = fsSwing1};
    rows[5] = ActionRow{.At = kit::Frames(s + 1, s + 3), .Cell = 31};
    rows[6] = ActionRow{.At = kit::Frames(s + 4, s + 9), .Cell = 32, .Off = true};
    rows[7] = ActionRow{.At = kit::Frames(s + 10, s + 15), .Cell = 31};
    rows[8] = ActionRow{.At = kit::Frames(s + 16, s + 21), .Cell = 33};
    rows[9] = ActionRow{.At = kit::Frames(s + 22, s + 27), .Cell = 34};
    rows[10] = ActionRow{.At = kit::Frames(s + 28, s + 33), .Cell = 30};
    return rows;
}

}  // namespace wesla_shapes
