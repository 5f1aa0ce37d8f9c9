// Qor's two second strikes, taken when a guarded command normal hands over to them. The light one brings
// its own blow, live until it connects or frame 6; the heavy one swings again with whatever blow the down-
// forward heavy punch left in the record, re-armed on each of its first seven frames.
#include "fighters/kit/kit.h"
#include "fighters/qor/movement.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using kit::Groups;
using kit::N;

constexpr int32_t kSwingClip = 7;
constexpr kit::Attack kSecondStrike{acMid, {20, 20, 20, 20, 20, 20}, 3000, 50};

constexpr kit::ActionRow kSecondStrikeRows[] = {
    {.At = kit::Frame(0),
     .Cell = 95,
     .On = kSecondStrike,
     .Sound = kSwingClip,
     .Cancel = kit::GH(Groups(4, 7))},
    // Once it connected, the next strikes may follow.
    {.At = kit::Frames(1, 5), .Cell = 95, .Cancel = kit::Contact(kit::kClosed, kit::NGH(Groups(4, 7)))},
    {.At = kit::Frames(6, 11), .Cell = 96, .Off = true},
    {.At = kit::Frames(12, 17), .Cell = 97},
    {.At = kit::Frames(18, 23), .Cell = 98, .Cancel = N(Groups(5, 7))},
};

void ReArm(int32_t slot) { FighterRecords[slot].AttackOff = 0; }
constexpr kit::Hook kReArm = KIT_HOOK(ReArm);

constexpr kit::ActionRow kSecondStrikeHeavyRows[] = {
    {.At = kit::Frame(0), .Cell = 121, .Sound = kSwingClip, .Call = kReArm},
    {.At = kit::Frames(1, 6), .Cell = 121, .Call = kReArm},
    {.At = kit::Frames(7, 13), .Cell = 122},
    {.At = kit::Frames(14, 20), .Cell = 123},
    {.At = kit::Frames(21, 27), .Cell = 124, .Cancel = N(Groups(6, 7))},
};

}  // namespace

const kit::ActionDef kQorSecondStrike{.Name = "second strike",
                                      .Posture = psStand,
                                      .AttackLevel = 0,
                                      .Rows = kSecondStrikeRows,
                                      .End = kit::GoesTo(24, actStand)};

const kit::ActionDef kQorSecondStrikeHeavy{.Name = "heavy second strike",
                                           .Posture = psStand,
                                           .AttackLevel = 0,
                                           .Rows = kSecondStrikeHeavyRows,
                                           .End = kit::GoesTo(28, actCrouch)};
