#pragma once
// Helpers of the attack tests on side 0: a reach box on every cell, the opponent's guard switched off,
// the open cancel groups of the three modes, and a move run from frame 0 with a press on one frame.
#include <cstdint>
#include <ostream>

#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/fighter_sandbox.h"

namespace attack_runs {
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// An attack box reaching 40 pixels ahead at body height on every cell of side 0's sheet.
inline void ArmAllCells() {
    const TBox reach{0, -70, 40, -10};
    for (TCellBoxes& b : Own().CellBoxes[0]) b.AttackBox1 = reach;
}

inline void SwitchGuardOff() {
    TrainingMode = 1;
    GuardDisabled = 1;
}

// Bit g set when group g is open in the row.
inline uint32_t OpenRow(const uint8_t* row) {
    uint32_t m = 0;
    for (int32_t g = 0; g < cgCount; ++g) m |= row[g] != 0 ? 1u << g : 0u;
    return m;
}
// Masks of groups 3-7, 4-7 and 5-7.
inline constexpr uint32_t k37 = 0xF8u;
inline constexpr uint32_t k47 = 0xF0u;
inline constexpr uint32_t k57 = 0xE0u;

struct Open {
    uint32_t None;
    uint32_t Guard;
    uint32_t Hit;
    bool operator==(const Open&) const = default;
};
inline Open OpenNow() {
    return {OpenRow(Own().CancelOnNone), OpenRow(Own().CancelOnGuard), OpenRow(Own().CancelOnHit)};
}
inline std::ostream& operator<<(std::ostream& os, const Open& o) {
    return os << std::hex << "n" << o.None << " g" << o.Guard << " h" << o.Hit << std::dec;
}

// Entered as a reader enters it: the stand's open groups are gone, so the reader of the first frame does
// not take a held direction as a new move.
inline void CloseGroups() {
    for (int32_t g = 0; g < cgCount; ++g) {
        Own().CancelOnNone[g] = 0;
        Own().CancelOnGuard[g] = 0;
        Own().CancelOnHit[g] = 0;
    }
}

// Where a move changed course: the frame whose call decided it and the action that followed. Frame -1:
// nothing changed within the limit.
struct Outcome {
    int32_t Frame;
    int32_t Action;
};

// The opponent dx ahead of side 0.
inline void PlaceOpponent(int32_t dx) { Opp().X = Own().X + dx; }

// Runs side 0 from frame 0 of the action, holding `hold` throughout and adding `press` on the call of
// frame pressFrame, until another action follows or the counter starts again. After the call of frame
// contactAt the attack is switched off as a connecting hit switches it.
inline Outcome RunWithPress(int32_t action, uint32_t hold, uint32_t press, int32_t pressFrame,
                            int32_t contactAt) {
    Enter(0, action);
    CloseGroups();
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t before = Own().ActionFrame;
        SetSandboxPad(0, before == pressFrame ? hold | press : hold);
        StepSandboxFrame();
        if (before == contactAt) {
            Own().AttackOff = 1;
            Own().CancelMode = cmHit;
        }
        if (Own().Action != action || Own().ActionFrame != before + 1) return {before, Own().Action};
    }
    return {-1, Own().Action};
}

// A chain case: the move, what is held throughout, the press and its frame, where the move changed course;
// optionally the frame after whose call a contact switches the attack off, and the opponent's distance
// (0: where it stands).
struct ChainCase {
    const char* What;
    int32_t Action;
    uint32_t Hold;
    uint32_t Press;
    int32_t PressFrame;
    Outcome Expected;
    int32_t ContactAt = -1;
    int32_t Distance = 0;
};
inline void ExpectChain(const ChainCase& c) {
    if (c.Distance != 0) PlaceOpponent(c.Distance);
    const Outcome got = RunWithPress(c.Action, c.Hold, c.Press, c.PressFrame, c.ContactAt);
    EXPECT_EQ(got.Frame, c.Expected.Frame) << c.What;
    EXPECT_EQ(got.Action, c.Expected.Action) << c.What;
    SetSandboxPad(0, 0);
}

// A move run from a fresh pair with every cell armed and the opponent dx ahead: after the active frame
// the contact mode must be Mode, and on the live frames after it the open groups those of a contact or
// of a whiff.
struct ContactCase {
    const char* What;
    int32_t Action;
    uint32_t Hold;
    int32_t ActiveFrame;
    int32_t LastLive;
    int32_t Distance;
    bool GuardOff;
    int32_t Mode;
    Open AfterContact;
    Open AfterWhiff;
};
inline void ExpectContactCancels(const ContactCase& c) {
    ArmAllCells();
    PlaceOpponent(c.Distance);
    if (c.GuardOff) SwitchGuardOff();
    SetSandboxPad(0, c.Hold);
    Enter(0, c.Action);
    CloseGroups();
    StepSandboxFrames(c.ActiveFrame + 1);
    EXPECT_EQ(Own().CancelMode, c.Mode) << c.What;
    const bool contact = c.Mode != cmNone;
    EXPECT_EQ(Own().AttackOff, contact ? 1 : 0) << c.What;
    for (int32_t f = c.ActiveFrame + 1; f <= c.LastLive; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(Own().Action, c.Action) << c.What;
        EXPECT_EQ(OpenNow(), contact ? c.AfterContact : c.AfterWhiff) << c.What << " frame " << f;
    }
    SetSandboxPad(0, 0);
}

// Whether the grab ever takes an opponent kept in the air on every frame of the grab's action.
inline bool GrabsAnAirborneOpponent(int32_t grab) {
    Enter(0, grab);
    bool held = false;
    for (int32_t i = 0; i < 20 && Own().Action == grab; ++i) {
        Opp().Posture = psAir;
        Opp().Y = kFloorY - 2000;
        Opp().VelocityY = 0;
        Enter(1, actAirNeutral);
        StepSandboxFrame();
        held = held || Opp().Action == actHeld;
    }
    return held;
}

}  // namespace attack_runs
