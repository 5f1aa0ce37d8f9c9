/*
 * Finds the own actions her readers start from each motion in a fixed table, paired with each of
 * eight single or two-button presses, by playing one-frame tries from a fixed distance. An action
 * counts only when the buttons start something the bare motion does not, so what the motion alone
 * starts is left out. The result is sorted and holds each action once.
 */
#include "tools/reach/reach_commands.h"

#include <algorithm>

#include "framework/constants.h"
#include "tools/reach/reach_fight.h"

namespace reach {
namespace {

constexpr uint16_t kF = kForward, kB = kBack, kD = padDown, kU = padUp;
constexpr uint16_t kDF = kD | kF, kDB = kD | kB;
// kTap is the frames each motion step is held, kCharge the frames a charge direction is held
// first, and kAskedFrom the distance in pixels between the two.
constexpr int32_t kTap = 2;
constexpr int32_t kCharge = 50;
constexpr int32_t kAskedFrom = 20;

// The motions her readers are asked with (facing right), as pad steps.
using TMotion = std::array<TPadStep, kLeadSteps>;
// The first, empty motion asks the buttons pressed with no motion before them.
constexpr TMotion kMotions[] = {
    {},
    {{{kD, kTap}, {0, kTap}, {kD, kTap}}},
    {{{kD, kTap}, {kDF, kTap}, {kF, kTap}}},
    {{{kD, kTap}, {kDB, kTap}, {kB, kTap}}},
    {{{kF, kTap}, {kD, kTap}, {kDF, kTap}}},
    {{{kB, kTap}, {kD, kTap}, {kDB, kTap}}},
    {{{kF, kTap}, {kD, kTap}, {kDB, kTap}}},
    {{{kF, kTap}, {kD, kTap}, {kB, kTap}}},
    {{{kB, kTap}, {kF, kTap}, {kD, kTap}, {kB, kTap}}},
    {{{kB, kTap}, {kDB, kTap}, {kD, kTap}, {kDF, kTap}, {kF, kTap}}},
    {{{kF, kTap}, {kDF, kTap}, {kD, kTap}, {kDB, kTap}, {kB, kTap}}},
    {{{kD, kTap}, {kDF, kTap}, {kF, kTap}, {kD, kTap}, {kDF, kTap}, {kF, kTap}}},
    {{{kD, kTap}, {kDB, kTap}, {kB, kTap}, {kD, kTap}, {kDB, kTap}, {kB, kTap}}},
    {{{kD, kTap}, {kF, kTap}, {kD, kTap}, {kF, kTap}}},
    {{{kB, kCharge}, {kF, kTap}}},
    {{{kD, kCharge}, {kU, 1}}},
};
// Four single buttons, then four pairs pressed together.
constexpr uint16_t kButtonSets[] = {kLP, kHP, kLK, kHK, kLP | kLK, kHP | kHK, kLP | kHP, kLK | kHK};

int32_t StartedBy(const TMotion& motion, uint16_t buttons) {
    TTry t;
    t.Distance = kAskedFrom;
    t.Entry.Lead = motion;
    t.Entry.Button = buttons;
    // One frame after the press is enough: Started is taken when the readers see the press.
    t.Frames = 1;
    const int32_t a = Try(t).Started;
    return a >= actOwnBase ? a : 0;
}

}  // namespace

std::vector<int32_t> ActionsEnteredOnTheFloor() {
    std::vector<int32_t> actions;
    for (const TMotion& motion : kMotions) {
        // What the motion starts with no button is the baseline that each button set must differ
        // from.
        const int32_t without = StartedBy(motion, 0);
        for (const uint16_t buttons : kButtonSets) {
            const int32_t a = StartedBy(motion, buttons);
            if (a != 0 && a != without) actions.push_back(a);
        }
    }
    std::sort(actions.begin(), actions.end());
    actions.erase(std::unique(actions.begin(), actions.end()), actions.end());
    return actions;
}

}  // namespace reach
