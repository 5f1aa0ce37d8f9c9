// Thessa's movement handlers called frame by frame on a prepared record: take-offs, the airborne state,
// walks, stand, the dashes and the recovery, with the round loop's per-frame defaults between calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/constants.h"
#include "framework/frame_steps.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wav.h"
#include "platform/files.h"
#include "platform/sound.h"

namespace thessa_movement_test {

namespace {

TFighterRecord& Own() { return FighterRecords[0]; }
TFighterRecord& Opp() { return FighterRecords[1]; }

// The fixture places side 0 at X 26000 facing right, with the opponent ahead at 38000. Tests that
// loop over cases call SetUp again to restore this layout each time.
class ThessaMovement : public ::testing::Test {
protected:
    void SetUp() override {
        Own().X = 26000;
        Own().FacingRight = 1;
        Own().Direction = 1;
        Opp().X = 38000;
        // Clears any follow-up the opponent had queued, so the next-action step cannot change it.
        Opp().NextAction = -1;
    }
    // One handler call between the round loop's per-frame defaults and its next-action step.
    static void Frame(TActionHandler handler) {
        // StepX is zeroed before the defaults, so the value read afterwards is only what the
        // handler wrote this frame.
        Own().StepX = 0;
        ApplyFighterFrameDefaults();
        handler(0);
    }
    // Sets only the action and its counter. NextAction, holds and histories keep whatever the case
    // wrote before.
    static void Enter(int32_t action, int32_t frame = 0) {
        Own().Action = action;
        Own().ActionFrame = frame;
    }
};

// A take-off handler called at frame 3 moves to its airborne action at frame 4 in psAirLocked. The
// cases show horizontal speed kept at four fifths, truncated toward zero: 1000 becomes 800, -1003
// becomes -802 and 7 becomes 5. They also show a high jump scaling the rise, 840 to 1008 and 800
// to 960, with JumpKind 2.
TEST_F(ThessaMovement, TakeOffAtFrameThree) {
    struct Case {
        const char* What;
        TActionHandler Handler;
        int32_t Action;
        int32_t VelocityX;
        bool HighJump;
        int32_t Airborne, VelocityY, JumpKind, ImpulseX, VelocityXAfter;
    };
    const Case cases[] = {
        {"neutral", ThessaJumpUp, actJumpUp, 0, false, actAirNeutral, 840, 0, 0, 0},
        {"forward", ThessaJumpForward, actJumpForward, 0, false, actAirForward, 800, 0, 304, 0},
        {"back", ThessaJumpBack, actJumpBack, 0, false, actAirBack, 800, 0, -288, 0},
        {"high neutral", ThessaJumpUp, actJumpUp, 0, true, actAirNeutral, 1008, 2, 0, 0},
        {"high forward", ThessaJumpForward, actJumpForward, 0, true, actAirForward, 960, 2, 304, 0},
        {"running forward", ThessaJumpForward, actJumpForward, 1000, false, actAirForward, 600, 0, 304, 800},
        {"drifting back", ThessaJumpBack, actJumpBack, -1003, false, actAirBack, 600, 0, -288, -802},
        {"slow drift", ThessaJumpUp, actJumpUp, 7, false, actAirNeutral, 839, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        // Frame 3 is the call on which the take-off happens.
        Enter(c.Action, 3);
        Own().HoldUp = 1;
        Own().HoldForward = c.Action == actJumpForward ? 1 : 0;
        Own().HoldBack = c.Action == actJumpBack ? 1 : 0;
        Own().VelocityX = c.VelocityX;
        Own().ImpulseX = 0;
        // The history is cleared so that only the high-jump cases see a down press ten entries
        // back followed by up in entry 2.
        for (int32_t& e : Own().InputHistory) e = 0;
        if (c.HighJump) {
            Own().InputHistory[10] = inpDownPress | inpDown;
            Own().InputHistory[2] = inpUp;
        }
        Frame(c.Handler);
        EXPECT_EQ(Own().Action, c.Airborne) << c.What;
        EXPECT_EQ(Own().ActionFrame, 4) << c.What;
        EXPECT_EQ(Own().Posture, psAirLocked) << c.What;
        EXPECT_EQ(Own().VelocityY, c.VelocityY) << c.What;
        EXPECT_EQ(Own().JumpKind, c.JumpKind) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX) << c.What;
        EXPECT_EQ(Own().VelocityX, c.VelocityXAfter) << c.What;
    }
}

// On frames 0 to 2 the forward take-off handler picks its action again from the held directions.
// Back beats forward, nothing held gives the neutral jump, and up alone keeps the current action.
// On frame 3 it takes off instead, giving actAirForward.
TEST_F(ThessaMovement, TakeOffDirectionDuringTheFirstThreeFrames) {
    struct Case {
        const char* What;
        int32_t Frame;
        bool Up, Forward, Back;
        int32_t Action;
    };
    const Case cases[] = {
        {"forward and back: back wins", 1, true, true, true, actJumpBack},
        {"forward alone", 0, true, true, false, actJumpForward},
        {"all released", 2, false, false, false, actJumpUp},
        {"up alone keeps the direction", 2, true, false, false, actJumpForward},
        {"frame 3 no longer turns", 3, true, false, true, actAirForward},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(actJumpForward, c.Frame);
        Own().HoldUp = c.Up ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        Frame(ThessaJumpForward);
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1) << c.What;
    }
    // Frame 0 slows a run-up to three quarters (truncated) and asks for a turn.
    SetUp();
    Enter(actJumpUp, 0);
    // Worked through: -1001 × 3 / 4 = -750.75, which is kept as -750.
    Own().VelocityX = -1001;
    Frame(ThessaJumpUp);
    EXPECT_EQ(Own().VelocityX, -750);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().Cell, 97);
}

// ThessaAirborne on frame 4 turns a jump with up released into a short hop. JumpKind becomes 1 and
// the rising speed becomes 0.6 of itself, truncated: 700 gives 420 and 333 gives 199. A short hop
// keeps every group closed on frames 5 to 7. While falling, a held direction adds an ImpulseX of
// ±12, and forward wins when both are held.
TEST_F(ThessaMovement, AirborneShortHopAndDrift) {
    struct Case {
        const char* What;
        int32_t Frame, JumpKind, VelocityY;
        bool Up, Back, Forward;
        int32_t JumpKindAfter, VelocityYAfter, ImpulseX;
        bool Open;  // none{1-7} written; else every group closed
    };
    const Case cases[] = {
        {"frame 4, up released: short hop", 4, 0, 700, false, false, false, 1, 420, 0, true},
        {"frame 4, odd speed truncates", 4, 0, 333, false, false, false, 1, 199, 0, true},
        {"frame 4, up held: full jump", 4, 0, 700, true, false, false, 0, 700, 0, true},
        {"short hop frame 5: closed", 5, 1, 300, false, false, false, 1, 300, 0, false},
        {"short hop frame 7: closed", 7, 1, 300, false, false, false, 1, 300, 0, false},
        {"short hop frame 8: open", 8, 1, 300, false, false, false, 1, 300, 0, true},
        {"high jump frame 5: open", 5, 2, 300, false, false, false, 2, 300, 0, true},
        {"falling, back held", 9, 0, -5, false, true, false, 0, -5, -12, true},
        {"falling, both held: forward last", 9, 0, -5, false, true, true, 0, -5, 12, true},
        {"rising, back held: no drift", 9, 0, 5, false, true, false, 0, 5, 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(actAirNeutral, c.Frame);
        Own().JumpKind = c.JumpKind;
        Own().VelocityY = c.VelocityY;
        Own().ImpulseX = 0;
        Own().HoldUp = c.Up ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        Own().HoldForward = c.Forward ? 1 : 0;
        Frame(ThessaAirborne);
        EXPECT_EQ(Own().Posture, psAir) << c.What;
        EXPECT_EQ(Own().JumpKind, c.JumpKindAfter) << c.What;
        EXPECT_EQ(Own().VelocityY, c.VelocityYAfter) << c.What;
        EXPECT_EQ(Own().ImpulseX, c.ImpulseX) << c.What;
        EXPECT_EQ(Own().LandingAction, actLand) << c.What;
        EXPECT_EQ(Own().Action, actAirNeutral) << c.What;
        for (int32_t g = 0; g < cgCount; ++g) {
            // Group 0 is never opened. When open, every group from 1 to cgCount - 1 has its
            // CancelOnNone entry set.
            EXPECT_EQ(Own().CancelOnNone[g], c.Open && g >= 1 ? 1 : 0) << c.What << " group " << g;
            EXPECT_EQ(Own().CancelOnGuard[g], 0) << c.What;
            EXPECT_EQ(Own().CancelOnHit[g], 0) << c.What;
        }
    }
}

// The stand cell is 4 up to frame 11 and changes at frames 12, 24, 36 and 48, reaching 296 by 107.
// At 108 it is back to the frame-0 cell. The counter keeps running and nothing is requested.
TEST_F(ThessaMovement, StandCyclesItsCellsAndTurnsWhenFacingAway) {
    const struct {
        int32_t Frame, Cell;
    } cells[] = {{0, 4}, {11, 4}, {12, 6}, {24, 5}, {36, 6}, {48, 292}, {107, 296}, {108, 4}};
    for (const auto& c : cells) {
        SetUp();
        Enter(actStand, c.Frame);
        Frame(ThessaStand);
        EXPECT_EQ(Own().Cell, c.Cell) << c.Frame;
        EXPECT_EQ(Own().ActionFrame, c.Frame + 1);
        EXPECT_EQ(Own().NextAction, -1);
    }
    SetUp();
    // Moving the opponent to X 20000 puts them behind a side that faces right, which must request
    // actTurnStand.
    Opp().X = 20000;
    Enter(actStand, 5);
    Frame(ThessaStand);
    EXPECT_EQ(Own().NextAction, actTurnStand);
}

// Walks at frame 9 always step and request a turn. Releasing the direction still takes that
// frame's step but switches to actStand. With the opponent behind, each walk flips into the other
// walk, and the step sign flips with it: forward 240 against back -192.
TEST_F(ThessaMovement, WalksReleaseAndReverse) {
    struct Case {
        const char* What;
        TActionHandler Handler;
        int32_t Action;
        bool Forward, Back, FacingAway;
        int32_t ActionAfter, StepX, Cell;
    };
    const Case cases[] = {
        {"forward held", ThessaWalkForward, actWalkForward, true, false, false, actWalkForward, 240, 63},
        {"forward released", ThessaWalkForward, actWalkForward, false, false, false, actStand, 240, 63},
        {"forward facing away: back walk", ThessaWalkForward, actWalkForward, true, false, true, actWalkBack,
         -240, 63},
        {"back held", ThessaWalkBack, actWalkBack, false, true, false, actWalkBack, -192, 67},
        {"back released", ThessaWalkBack, actWalkBack, false, false, false, actStand, -192, 67},
        {"back facing away: forward walk", ThessaWalkBack, actWalkBack, false, false, true, actWalkForward,
         192, 67},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.FacingAway) Opp().X = 20000;
        Enter(c.Action, 9);
        Own().HoldForward = c.Forward ? 1 : 0;
        Own().HoldBack = c.Back ? 1 : 0;
        Frame(c.Handler);
        EXPECT_EQ(Own().Action, c.ActionAfter) << c.What;
        EXPECT_EQ(Own().StepX, c.StepX) << c.What;
        EXPECT_EQ(Own().Cell, c.Cell) << c.What;
        EXPECT_EQ(Own().ActionFrame, 10) << c.What;
        EXPECT_EQ(Own().TurnRequest, 1) << c.What;
    }
}

// Runs all 20 dash frames from a run-up of 900. VelocityX is cleared on frame 0, the big step of
// 2400 comes on frame 3 with an ImpulseX of 560 on frame 4, and from frame 5 the step is 100. The
// hurt boxes are off on frames 6 to 11 and pushing is off throughout.
TEST_F(ThessaMovement, DashFrameByFrame) {
    const int32_t cells[20] = {97,  97,  97,  197, 197, 196, 195, 194, 193, 193,
                               194, 195, 196, 197, 198, 197, 197, 198, 197, 197};
    Enter(thsDash);
    Own().VelocityX = 900;
    for (int32_t f = 0; f < 20; ++f) {
        Frame(ThessaDash);
        EXPECT_EQ(Own().Cell, cells[f]) << f;
        EXPECT_EQ(Own().HurtOff, f >= 6 && f <= 11 ? 1 : 0) << f;
        EXPECT_EQ(Own().PushOff, 1) << f;
        EXPECT_EQ(Own().StepX, f == 3 ? 2400 : f >= 5 ? 100 : 0) << f;
        EXPECT_EQ(Own().NextAction, -1) << f;
        if (f == 0) {
            EXPECT_EQ(Own().VelocityX, 0);
        }
        if (f == 4) {
            EXPECT_EQ(Own().ImpulseX, 560);
        }
        if (f < 19) {
            EXPECT_EQ(Own().Action, thsDash) << f;
        }
    }
    // The dash ends itself after its 20th call, with the counter back at 0.
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 0);
}

// Checks what the dash asks for from InputHistory entries and held buttons. An LK press gives
// thsBackDash, and an LP followed by LK from frame 3 on, or both held on frame 9, gives
// thsGrabLunge and clears the histories. Up from frame 2 sets Action to actJumpUp directly,
// without using NextAction. ApplyNextActions then shows a queued back dash replacing that jump.
TEST_F(ThessaMovement, DashFollowUps) {
    struct Case {
        const char* What;
        int32_t Frame;
        std::vector<int32_t> History;  // entries from 0
        bool HoldLPLK, Up;
        int32_t Next, Action;  // after the handler, before the next-action step
        bool Cleared;
    };
    const std::vector<Case> cases = {
        {"LK: back dash", 8, {inpLK}, false, false, thsBackDash, thsDash, false},
        {"LP then LK in one entry: back dash", 1, {inpLP | inpLK}, false, false, thsBackDash, thsDash, false},
        {"HK: dash kick", 8, {0, inpHK}, false, false, thsDashHK, thsDash, false},
        {"LP and LK on frame 3: grab lunge", 3, {inpLP, inpLK}, false, false, thsGrabLunge, thsDash, true},
        {"LP and LK on frame 2: not yet", 2, {inpLP, inpLK}, false, false, thsBackDash, thsDash, false},
        {"both held on frame 9", 9, {}, true, false, thsGrabLunge, thsDash, true},
        {"up on frame 2 jumps out", 2, {}, false, true, -1, actJumpUp, false},
        {"up on frame 1 does not", 1, {}, false, true, -1, thsDash, false},
        {"up with LK: the jump loses to the back dash",
         6,
         {inpLK},
         false,
         true,
         thsBackDash,
         actJumpUp,
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        Enter(thsDash, c.Frame);
        for (int32_t& e : Own().InputHistory) e = 0;
        for (size_t i = 0; i < c.History.size(); ++i) Own().InputHistory[i] = c.History[i];
        Own().InputHistory[40] = inpNeutral;  // survives only when nothing clears the histories
        Own().HoldLP = Own().HoldLK = c.HoldLPLK ? 1 : 0;
        Own().HoldUp = c.Up ? 1 : 0;
        Frame(ThessaDash);
        EXPECT_EQ(Own().NextAction, c.Next) << c.What;
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        // Entry 40 reaching 0 is how the test detects that the histories were cleared.
        EXPECT_EQ(Own().InputHistory[40] == 0, c.Cleared) << c.What;
        ApplyNextActions();
        EXPECT_EQ(Own().Action, c.Next >= 0 ? c.Next : c.Action) << c.What;
    }
}

// The same handler runs both back-step numbers and keeps the number it was entered with for 59
// calls. Hurt boxes are off through frame 16, the special group opens from frame 6, and the EX
// group is always open. Frame 5 leaves the ground with VelocityY 380 and ImpulseX -440, and the
// 60th call hands over to actAirBack at frame 0.
TEST_F(ThessaMovement, BackDashKeepsItsNumberAndEndsInTheAir) {
    for (int32_t action : {actBackStep, thsBackDash}) {
        SetUp();
        Enter(action);
        for (int32_t f = 0; f < 60; ++f) {
            Frame(ThessaBackDash);
            EXPECT_EQ(Own().HurtOff, f <= 16 ? 1 : 0) << f;
            EXPECT_EQ(Own().LandingAction, actLand) << f;
            EXPECT_EQ(Own().AttackLevel, 1) << f;
            EXPECT_EQ(Own().CancelOnNone[cgSpecial], f <= 5 ? 0 : 1) << f;
            EXPECT_EQ(Own().CancelOnNone[cgEx], 1) << f;
            if (f == 5) {
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, 380);
                EXPECT_EQ(Own().ImpulseX, -440);
            }
            if (f < 59) {
                EXPECT_EQ(Own().Action, action) << f;
            }
        }
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
    }
}

// Recovery keeps the hurt boxes off for all 12 frames. On frame 0 it clears the input entry and
// flashes red for 12 frames, and on frame 1 it rises with VelocityY 320 and ImpulseX -180. After
// 12 calls ComboScaling has gone from 5 to 13 and the action ends in actAirBack.
TEST_F(ThessaMovement, RecoveryIsInvulnerableThenFallsBack) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps separate test runs from sharing files.
    const fs::path dir = fs::temp_directory_path() / ("torve-thessa-recovery-" + std::to_string(::getpid()));
    fs::create_directories(dir / "comonse");
    plat::WaveFormat f;
    f.channels = 1;
    f.samplesPerSec = 8000;
    f.bitsPerSample = 8;
    f.blockAlign = 1;
    f.avgBytesPerSec = 8000;
    // Writes 64 samples of 128, the midpoint of unsigned 8-bit PCM, so the clip is silent. It is
    // mono at 8000 Hz.
    const std::vector<uint8_t> samples(64, 128);
    const std::vector<uint8_t> wav = EncodeWav(f, samples);
    std::ofstream(dir / "comonse" / "stab.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    plat::SetDataFolder(dir.string());
    ASSERT_TRUE(plat::OpenSoundDevice());
    // The stabiliser sound must load into bank 0 so that its buffer can be matched in the sound
    // log below.
    LoadSoundSlot(0, seStabiliser, "comonse\\stab.wav");

    // Her own pan: a half screen from the centre is full pan (the bank then limits what reaches the clip).
    const struct {
        int32_t Action, X, CameraX, Pan;
    } cases[] = {
        {actLandRecover, 24000, 0, 5000},
        {actKnockdownRecover, 64000, 0, 10000},
        {actLandRecover, 0, 16000, -10000},
    };
    for (const auto& c : cases) {
        const int32_t action = c.Action;
        SetUp();
        Enter(action);
        Own().X = c.X;
        // CameraX is set per case, because the expected pan depends on X relative to the camera:
        // 24000 gives 5000, 64000 gives 10000, and 0 against a camera at 16000 gives -10000.
        CameraX = c.CameraX;
        Own().ComboScaling = 5;
        Own().InputHistory[0] = inpLP;
        // The log is cleared so that each case checks only its own pan calls.
        plat::ClearSoundLog();
        for (int32_t frame = 0; frame < 12; ++frame) {
            Frame(ThessaRecovery);
            EXPECT_EQ(Own().HurtOff, 1) << frame;
            EXPECT_EQ(Own().LandingAction, actLand) << frame;
            if (frame == 0) {
                EXPECT_EQ(Own().Cell, 200);
                EXPECT_EQ(Own().InputHistory[0], 0);
                EXPECT_EQ(Own().PaletteFlashFrames, 12);
                EXPECT_EQ(Own().PaletteFlashRed, 1024);
            }
            if (frame == 1) {
                EXPECT_EQ(Own().Cell, 306);
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, 320);
                EXPECT_EQ(Own().ImpulseX, -180);
            }
        }
        EXPECT_EQ(Own().ComboScaling, 13);
        EXPECT_EQ(Own().Action, actAirBack);
        EXPECT_EQ(Own().ActionFrame, 0);
        bool panned = false;
        // Every SetPan call on the stabiliser buffer must carry the case's pan, and at least one
        // such call must occur.
        for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
            const plat::SoundCall& call = plat::SoundLogEntry(i);
            if (call.buffer == SoundBanks[0][seStabiliser] && call.op == plat::SoundOp::SetPan) {
                panned = true;
                EXPECT_EQ(call.value, c.Pan) << c.X;
            }
        }
        EXPECT_TRUE(panned);
    }
    // The error_code overload is used so that a failed cleanup does not throw at the end of the
    // test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace

}  // namespace thessa_movement_test
