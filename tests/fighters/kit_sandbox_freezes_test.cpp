// The freezes in the sandbox's stepped frames, played by the round loop's own steps: off by default (a
// level-3 request changes nothing), on per test, where an action that asks to run during the super
// freeze is followed through it, a kind starts the freeze for its owner, and the striker's reader runs
// through a hit-stop. Also the gauge hooks, run once each stepped frame where the HUD runs them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/frame_observer.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/devices.h"
#include "tests/fighters/thessa_sandbox.h"
#include "tests/render/canvas.h"

namespace kit_sandbox_freezes_test {

namespace {

using namespace kit;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kFlashAction = 1400;
constexpr int32_t kStrikeAction = 1401;
constexpr int32_t kStartedAction = 1402;
constexpr int32_t kFlashKind = 100;
constexpr int32_t kStrikeCell = 7;
constexpr int32_t kSuperPointRise = 16;  // the freeze's point stands this many pixels above the feet
constexpr uint8_t kCircleColour = 203;

// Every frame end the observer saw, and every handler call with the number of frames that had ended
// before it.
std::vector<TFrameTag> Tags;
struct TCall {
    int32_t Counter;
    int32_t FramesBefore;
    int32_t Value;  // a record field the test watches
};
std::vector<TCall> Calls;

void Observe(TFrameTag tag) { Tags.push_back(tag); }
void RecordCall(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    Calls.push_back({r.ActionFrame, static_cast<int32_t>(Tags.size()), r.DamageDealtPercent});
}
// Counter 8 jumps to 13 (the call's own advance adds the last step).
void JumpCounter(int32_t slot) { FighterRecords[slot].ActionFrame = 12; }

int32_t Count(TFrameTag tag) {
    int32_t n = 0;
    for (const TFrameTag t : Tags) n += t == tag;
    return n;
}
std::vector<int32_t> Counters() {
    std::vector<int32_t> c;
    for (const TCall& call : Calls) c.push_back(call.Counter);
    return c;
}

// Asks for the super freeze on frame 6 and to run during it until frame 16 writes 0.
constexpr ActionRow kFlashRows[] = {
    {.At = Frame(6), .Extras = {{F::SuperFlashLevel, 3}, {F::RunDuringFreeze, 1}}},
    {.At = Frames(7, 7), .Extras = {{F::RunDuringFreeze, 1}}},
    {.At = Frame(8), .Extras = {{F::RunDuringFreeze, 1}}, .Call = KIT_HOOK(JumpCounter)},
    {.At = Frames(9, 15), .Extras = {{F::RunDuringFreeze, 1}}},
    {.At = FramesFrom(16), .Extras = {{F::RunDuringFreeze, 0}}},
};
constexpr ActionDef kFlashing{
    .Name = "flashing", .Posture = psStand, .Fixed = KIT_HOOK(RecordCall), .Rows = kFlashRows};

// A strike from frame 1 whose hit stops the fight for 12 frames.
constexpr Attack kLight{acHigh, {hrLight, hrLight, hrLight, hrLight, hrLight, hrLight}, 1000, 20};
constexpr ActionRow kStrikeRows[] = {
    {.At = FramesFrom(1), .Cell = kStrikeCell, .On = kLight, .Extras = {kit::HitStop(12)}},
};
constexpr ActionDef kStrike{.Name = "strike", .Posture = psStand, .Rows = kStrikeRows};
constexpr ActionDef kStarted{.Name = "started", .Posture = psStand, .Fixed = KIT_HOOK(RecordCall)};

// Player 1's reader: every call noted; once the opponent reels from the strike it starts an action.
std::vector<int32_t> ReaderFramesBefore;
void StrikerReader(int32_t slot) {
    ReaderFramesBefore.push_back(static_cast<int32_t>(Tags.size()));
    TFighterRecord& r = FighterRecords[slot];
    const int32_t opp = Opp().Action;
    if (r.Action == kStrikeAction && opp >= 90 && opp <= 441) Enter(slot, kStartedAction);
}

// A kind that asks for its owner's super freeze on its first frame.
void AskOwnersFreeze(int32_t slot, int32_t index) {
    if (FighterRecords[slot].Objects[index].Frame == 0) FighterRecords[slot].SuperFlashLevel = 3;
}
constexpr KindDef kFlashObject{
    .Name = "flash object", .BoxesOff = true, .Hook = KIT_KIND_HOOK(AskOwnersFreeze), .End = LifeOf(30)};

// A gauge hook that changes its fighter: the damage percent counts its calls.
int32_t HookCalls = 0;
void CountingGaugeHook(int32_t slot) { FighterRecords[slot].DamageDealtPercent = 100 + ++HookCalls; }

class KitSandboxFreezes : public ThessaSandbox {
protected:
    void SetUp() override {
        ThessaSandbox::SetUp();
        Fresh();
        Tags.clear();
        Calls.clear();
        ReaderFramesBefore.clear();
        HookCalls = 0;
        FrameObserver = Observe;
        Own().ActionHandlers[kFlashAction] = DefHandler<kFlashing>;
        Own().ActionHandlers[kStrikeAction] = DefHandler<kStrike>;
        Own().ActionHandlers[kStartedAction] = DefHandler<kStarted>;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        ThessaSandbox::TearDown();
    }
};

TEST_F(KitSandboxFreezes, OffByDefaultALevelThreeRequestChangesNothing) {
    Enter(0, kFlashAction);
    StepSandboxFrames(12);
    EXPECT_EQ(Tags, std::vector<TFrameTag>(12, TFrameTag::Round));
    // One call each round frame, the counter's jump included.
    EXPECT_EQ(Counters(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15}));
    for (size_t i = 0; i < Calls.size(); ++i) EXPECT_EQ(Calls[i].FramesBefore, static_cast<int32_t>(i));
}

TEST_F(KitSandboxFreezes, AnActionRunsThroughTheSuperFreezeUntilItStopsAsking) {
    SetSandboxFreezes(true);
    Enter(0, kFlashAction);
    StepSandboxFrames(8);
    // Six round frames, the 21 frames of the freeze inside the seventh, which ends after it, then one more.
    std::vector<TFrameTag> expected(6, TFrameTag::Round);
    expected.insert(expected.end(), 21, TFrameTag::SuperFreeze);
    expected.insert(expected.end(), 2, TFrameTag::Round);
    EXPECT_EQ(Tags, expected);
    EXPECT_EQ(Count(TFrameTag::SuperFreeze), 21);
    // Called in the freeze frames after the opening one on 7, 8, 13, 14, 15 and 16 (which writes 0), then
    // the next round frame goes on from 17.
    EXPECT_EQ(Counters(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17}));
    const std::vector<int32_t> before = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 28};
    for (size_t i = 0; i < Calls.size() && i < before.size(); ++i)
        EXPECT_EQ(Calls[i].FramesBefore, before[i]) << i;
    EXPECT_EQ(Own().Action, kFlashAction);
    EXPECT_EQ(Own().ActionFrame, 18);
}

// The freeze's circle, on its second frame (radius 10), is centred on the owner's screen point.
TEST_F(KitSandboxFreezes, AKindStartsTheFreezeAtItsOwnersScreenPoint) {
    SetSandboxFreezes(true);
    for (const int32_t owner : {1, 0}) {
        SCOPED_TRACE(owner);
        Tags.clear();
        TFighterRecord& r = FighterRecords[owner];
        r.ObjectKindHandlers[kFlashKind] = KindHandler<kFlashObject>;
        TFighterObject& o = r.Objects[0];
        o = TFighterObject{};
        o.Live = 1;
        o.Kind = kFlashKind;
        o.X = FighterRecords[1 - owner].X;  // far from its owner, over the other side
        o.Y = 15000;
        static canvas::TImage picture;
        FrameObserver = [](TFrameTag tag) {
            Tags.push_back(tag);
            if (tag == TFrameTag::SuperFreeze && Count(TFrameTag::SuperFreeze) == 3)
                picture = canvas::Read(BackBuffer);
        };
        StepSandboxFrame();
        ASSERT_EQ(Count(TFrameTag::SuperFreeze), 21);
        for (const int32_t side : {0, 1}) {
            const int32_t x = FighterPixelPos[side].X - CameraPixelX;
            const int32_t y = FighterPixelPos[side].Y - CameraPixelY - kSuperPointRise;
            ASSERT_TRUE(x >= 11 && x < 309 && y >= 0 && y < 240) << x << ", " << y;
            EXPECT_EQ(picture.At(x + 10, y) == kCircleColour, side == owner) << side;
            EXPECT_EQ(picture.At(x - 10, y) == kCircleColour, side == owner) << side;
            EXPECT_NE(picture.At(x + 11, y), kCircleColour) << side;
        }
        o.Live = 0;
    }
}

TEST_F(KitSandboxFreezes, TheStrikersReaderRunsThroughTheHitStop) {
    SetSandboxFreezes(true);
    TrainingMode = 1;  // guard switched off: the strike hits
    GuardDisabled = 1;
    Opp().X = Own().X + 3000;
    Own().CellBoxes[0][kStrikeCell].AttackBox1 = TBox{0, -70, 40, -10};
    Own().GroundReader = StrikerReader;
    Enter(0, kStrikeAction);
    StepSandboxFrames(2);  // the strike's frame 1 hits
    ASSERT_EQ(Count(TFrameTag::HitStop), 12);
    ASSERT_EQ(Tags.size(), 14u);
    EXPECT_EQ(Tags[0], TFrameTag::Round);
    EXPECT_EQ(Tags[13], TFrameTag::Round);
    // Player 1's reader: once in each round frame and once in each of the 12 frames between.
    std::vector<int32_t> expected = {0, 1};
    for (int32_t i = 1; i <= 12; ++i) expected.push_back(i);
    EXPECT_EQ(ReaderFramesBefore, expected);
    EXPECT_EQ(Own().Action, kStartedAction);
    EXPECT_TRUE(Calls.empty());
    // The next round frame dispatches the action the reader started, from its first frame.
    StepSandboxFrame();
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].Counter, 0);
    EXPECT_EQ(Calls[0].FramesBefore, 14);
}

TEST_F(KitSandboxFreezes, AGaugeHooksWriteIsSeenByTheNextFrame) {
    Own().GaugeHook = CountingGaugeHook;
    const int32_t start = Own().DamageDealtPercent;
    Enter(0, kStartedAction);
    StepSandboxFrames(3);
    EXPECT_EQ(HookCalls, 3);
    ASSERT_EQ(Calls.size(), 3u);
    EXPECT_EQ(Calls[0].Value, start);
    EXPECT_EQ(Calls[1].Value, 101);
    EXPECT_EQ(Calls[2].Value, 102);
    EXPECT_EQ(Own().DamageDealtPercent, 103);
}

}  // namespace

}  // namespace kit_sandbox_freezes_test
