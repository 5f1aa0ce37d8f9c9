#pragma once
// The rows of the gauge dashing strike (1285), which the hidden move (1288) repeats: the wind-up with its
// payment on frame 4, the vanished frame 14, the lunge on 15 and the two steps back. The two differ only
// in what the fields below say.
#include <array>
#include <cstdint>
#include <optional>

#include "fighters/kit/action_def.h"
#include "fighters/qor/attacks.h"
#include "framework/constants.h"

// What the dashing strikes (specials.cpp) and the hidden move share.
namespace qor_dash {

inline constexpr kit::FieldSet kPassesThrough{kit::F::HurtOff, 1};
inline constexpr kit::FieldSet kFaces{kit::F::TurnRequest, 1};
inline constexpr kit::FieldSet kNoClash{kit::F::NoClash, 1};
inline constexpr kit::FieldSet kOverAir{kit::F::UnguardableAir, 1};
inline constexpr int32_t kStrikeClip = 13;
inline constexpr int32_t kHidden = 0;  // effect sheet cell 0: the vanished frame
inline constexpr int32_t kEffectSheet = 1;
// The lunge of each strike: a step of 1600 and its own push; the steps back into the stance.
inline constexpr kit::FieldSet kLungeStep{kit::F::StepX, 1600};
inline constexpr kit::FieldSet kStepBack{kit::F::StepX, 800};

// The gauge strike's lunge: the gauge move switches it on, the hidden move carries it unswitched.
inline constexpr kit::Attack kGaugeDashLunge{acMid, {50, 40, 50, 50, 50, 50}, 9100, 96};

struct GaugeDashVariant {
    kit::CancelChoice OpenCancel{};   // frame 0
    kit::Hook OpenCall{};             // frame 0
    kit::FieldSet EarlyBody{};        // frames 2 and 3
    int32_t FlashLevel = 0;           // frame 4, with its payment
    kit::Hook Pay{};                  // frame 4
    std::optional<kit::Attack> On{};  // the lunge on frame 15 switches this on
    kit::FieldSet LungeImpulse{};     // frame 15
    kit::Hook LungeCall{};            // frame 15
};

inline constexpr int32_t kGaugeDashRowCount = 20;

constexpr std::array<kit::ActionRow, kGaugeDashRowCount> GaugeDashRows(const GaugeDashVariant& v) {
    using namespace kit;
    using qor_attacks::kG;
    return {{
        ActionRow{.At = Frame(0),
                  .Cell = 67,
                  .Off = true,
                  .Extras = {kFaces},
                  .Motion = {{F::ImpulseX, 0}},
                  .Cancel = v.OpenCancel,
                  .Call = v.OpenCall},
        ActionRow{.At = Frame(1), .Cell = 67, .Off = true},
        ActionRow{.At = Frames(2, 3), .Cell = 68, .Extras = {v.EarlyBody}},
        ActionRow{.At = Frame(4),
                  .Cell = 69,
                  .Extras = {kPassesThrough, {F::SuperFlashLevel, v.FlashLevel}},
                  .Call = v.Pay},
        ActionRow{.At = Frame(5), .Cell = 69, .Extras = {kPassesThrough}},
        ActionRow{.At = Frames(6, 7), .Cell = 70, .Extras = {kPassesThrough}},
        ActionRow{.At = Frames(8, 9), .Cell = 71, .Extras = {kPassesThrough}},
        ActionRow{.At = Frames(10, 11), .Cell = 72, .Extras = {kPassesThrough}},
        ActionRow{.At = Frames(12, 13), .Cell = 73, .Extras = {kPassesThrough}},
        ActionRow{
            .At = Frame(14), .Cell = kHidden, .Sheet = kEffectSheet, .Extras = {kFaces, kPassesThrough}},
        ActionRow{.At = Frame(15),
                  .Cell = 74,
                  .On = v.On,
                  .Extras = {kPassesThrough, kOverAir, kNoClash},
                  .Motion = {kLungeStep, v.LungeImpulse},
                  .Sound = kStrikeClip,
                  .Cancel = kG,
                  .Call = v.LungeCall},
        ActionRow{
            .At = Frames(16, 17), .Cell = 75, .Extras = {kPassesThrough, kOverAir, kNoClash}, .Cancel = kG},
        ActionRow{.At = Frames(18, 19), .Cell = 76, .Cancel = kG},
        ActionRow{.At = Frames(20, 21), .Cell = 77},
        ActionRow{.At = Frames(22, 23), .Cell = 78},
        ActionRow{.At = Frames(24, 25), .Cell = 79},
        ActionRow{.At = Frame(26), .Cell = 80, .Off = true, .Motion = {kStepBack}},
        ActionRow{.At = Frame(27), .Cell = 80},
        ActionRow{.At = Frame(28), .Cell = 81, .Motion = {kStepBack}},
        ActionRow{.At = Frame(29), .Cell = 81},
    }};
}

}  // namespace qor_dash
