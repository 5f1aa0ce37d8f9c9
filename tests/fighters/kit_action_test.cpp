// The frame-band interpreter: rows by band, attack switching, contact choices, spawns, chains, hooks,
// end rules and the order of one call.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "fighters/kit/kit.h"
#include "framework/load_error.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "framework/wav.h"
#include "platform/sound.h"
#include "tests/fighters/kit_shared_defs.h"
#include "tests/framework/temp_data_folder.h"

namespace kit_action_test {

namespace {

using namespace kit;

// Both fixture sides start in this action, and kSharedTable stores its handler at the same number
// (1300). Tests compare Action to it to show that no end rule fired.
constexpr int32_t kOwnMove = 1300;

class KitActionTest : public testing::Test {
protected:
    // Only these fields are reset; the rest of each global record keeps what earlier tests left.
    void SetUp() override {
        for (int32_t s = 0; s < 2; ++s) {
            TFighterRecord& r = FighterRecords[s];
            r.Action = kOwnMove;
            r.ActionFrame = 0;
            r.AttackOff = 1;
            r.NextAction = -1;
        }
    }
    // One call at the given frame, with the round loop's per-frame request fields cleared first.
    static void RunAt(const ActionDef& def, int32_t frame, int32_t slot = 0) {
        TFighterRecord& r = FighterRecords[slot];
        r.ActionFrame = frame;
        r.NextAction = -1;
        // SpawnKind is cleared so that a frame with no spawn reads 0 instead of the previous
        // call's kind.
        r.SpawnKind = 0;
        RunAction(slot, def);
    }
    TFighterRecord& r = FighterRecords[0];
};

// Frames 8 to 11 fall in no band, so these frames keep whatever cell the previous call showed.
constexpr ActionRow kBandRows[] = {
    {.At = Frames(0, 3), .Cell = 7},    {.At = Frame(4), .Cell = 8},   {.At = Frames(5, 7), .Cell = 9},
    {.At = FramesFrom(12), .Cell = 10}, {.At = Frame(13), .Cell = 99},  // shadowed: the first row holding a
                                                                        // frame is the row
};
constexpr ActionDef kBands{.Name = "bands", .Rows = kBandRows};

TEST_F(KitActionTest, EachFrameShowsTheFirstRowWhoseBandHoldsItAndGapsKeepTheCell) {
    const struct {
        int32_t frame, cell;
    } cases[] = {{0, 7}, {3, 7}, {4, 8}, {5, 9}, {7, 9}, {8, 9}, {11, 9}, {12, 10}, {13, 10}, {1000, 10}};
    r.Cell = -5;
    for (const auto& c : cases) {
        RunAt(kBands, c.frame);
        EXPECT_EQ(r.Cell, c.cell) << "frame " << c.frame;
        EXPECT_EQ(r.ActionFrame, c.frame + 1);
        EXPECT_EQ(r.Action, kOwnMove);  // no end rule, no Action of its own
    }
}

// The fields are the class, six hit codes, damage 4800 and hit strength 30. The codes are compared
// in the order standing, crouching, airborne, then the same three as counters.
constexpr Attack kFirst{acMid, {10, 20, 30, 40, 50, 60}, 4800, 30};
constexpr Attack kSecond{acAir, {31, 31, 50, 31, 31, 80}, 9000, 40};
constexpr ActionRow kAttackRows[] = {
    {.At = Frames(0, 1), .Off = true},
    {.At = Frames(2, 4), .On = kFirst},
    {.At = Frames(5, 6), .On = kSecond, .OnEveryFrame = true},
    {.At = FramesFrom(7)},
};
constexpr ActionDef kAttacks{.Name = "attacks", .Rows = kAttackRows};

TEST_F(KitActionTest, AttackStoresCodesAndClassThenSwitchesOnOnlyOnTheBandsFirstFrame) {
    // Frame 2 is the first frame of the 2-4 band, so the attack is switched on there and all of
    // its fields are stored.
    RunAt(kAttacks, 2);
    EXPECT_EQ(r.AttackOff, 0);
    EXPECT_EQ(r.Attack.AttackClass, acMid);
    const uint8_t stored[6] = {r.Attack.VsStanding,         r.Attack.VsCrouching,
                               r.Attack.VsAirborne,         r.Attack.CounterVsStanding,
                               r.Attack.CounterVsCrouching, r.Attack.CounterVsAirborne};
    // The index is printed so a failure shows which of the six codes differs.
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(stored[i], kFirst.Codes[i]) << i;
    EXPECT_EQ(r.Damage, 4800);
    EXPECT_EQ(r.HitStrength, 30);

    // A contact switches it off; the rest of the band leaves it off.
    r.AttackOff = 1;
    // Frame 3 is inside the band but not its first frame, so the contact's AttackOff of 1 stands.
    RunAt(kAttacks, 3);
    EXPECT_EQ(r.AttackOff, 1);
    // Entered in the middle of the band: never switched on.
    r.Damage = 0;
    RunAt(kAttacks, 4);
    EXPECT_EQ(r.AttackOff, 1);
    // Damage stays 0, which shows that a mid-band entry writes no attack field at all, not just
    // AttackOff.
    EXPECT_EQ(r.Damage, 0);
    // Every frame of an OnEveryFrame band switches it on again after a contact.
    for (int32_t f = 5; f <= 6; ++f) {
        // A simulated contact before each frame; OnEveryFrame must clear it again on both frames 5
        // and 6.
        r.AttackOff = 1;
        RunAt(kAttacks, f);
        EXPECT_EQ(r.AttackOff, 0) << f;
        EXPECT_EQ(r.Attack.AttackClass, acAir);
        EXPECT_EQ(r.Damage, 9000);
    }
    // A row without an attack column leaves AttackOff either way; an "off" row writes 1.
    for (uint8_t before : {0, 1}) {
        r.AttackOff = before;
        RunAt(kAttacks, 7);
        EXPECT_EQ(r.AttackOff, before);
    }
    r.AttackOff = 0;
    // Frame 1 is in the Off band, so AttackOff becomes 1 even though it was 0.
    RunAt(kAttacks, 1);
    EXPECT_EQ(r.AttackOff, 1);
}

// In frames 0 to 2, C opens groups 3-7 in the guard and hit rows only while the attack is on, and
// in all three rows once it is off. Frame 3 uses Contact to give separate choices for the on and
// off states.
constexpr ActionRow kContactRows[] = {
    {.At = Frame(0), .On = kFirst, .Cancel = C(Groups(3, 7))},
    {.At = Frame(1), .Cancel = C(Groups(3, 7))},
    {.At = Frame(2), .Off = true, .Cancel = C(Groups(3, 7))},
    {.At = Frame(3), .Cancel = Contact(N(Group(2)), GH(Group(1)) | N(Group(6)))},
};
constexpr ActionDef kContact{.Name = "contact", .Rows = kContactRows};

// The choice follows AttackOff as it stands after the row's own attack write. Frame 0 switches the
// attack on, so "was off" still yields the on choice; frame 2 switches it off, so "was on" yields
// the off choice.
TEST_F(KitActionTest, ContactChoiceLooksAtAttackOffAfterTheRowsAttackWrite) {
    const uint8_t m37 = MaskByte(Groups(3, 7));
    const struct {
        const char* what;
        int32_t frame;
        uint8_t attackOffBefore;
        Cancels expect;
    } cases[] = {
        {"switched on by the row, was off", 0, 1, {0, m37, m37}},
        {"still on", 1, 0, {0, m37, m37}},
        {"off after a contact", 1, 1, {m37, m37, m37}},
        {"switched off by the row, was on", 2, 0, {m37, m37, m37}},
        {"any pair, on", 3, 0, {MaskByte(Group(2)), 0, 0}},
        {"any pair, off", 3, 1, {MaskByte(Group(6)), MaskByte(Group(1)), MaskByte(Group(1))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        r.AttackOff = c.attackOffBefore;
        RunAt(kContact, c.frame);
        for (int32_t g = 0; g < cgCount; ++g) {
            // Each group's byte must equal bit g of the expected mask for that row.
            EXPECT_EQ(r.CancelOnNone[g], (c.expect.None >> g) & 1u) << g;
            EXPECT_EQ(r.CancelOnGuard[g], (c.expect.Guard >> g) & 1u) << g;
            EXPECT_EQ(r.CancelOnHit[g], (c.expect.Hit >> g) & 1u) << g;
        }
    }
}

// The move is defined in another unit; the table here takes only its address.
constexpr OwnAction kSharedTable[] = {{1300, Data<kitshared::kSharedMove>()}};

TEST_F(KitActionTest, ActionAndNamedSetsDefinedInAnotherUnitRunThroughTheStoredHandler) {
    // The handler is stored the way a fighter's setup stores it, and every later call goes through
    // that stored pointer.
    r.ActionHandlers[kSharedTable[0].Action] = kSharedTable[0].Handler.Run;
    EXPECT_STREQ(RoutineName(kSharedTable[0].Handler), "shared move");
    const TActionHandler h = r.ActionHandlers[1300];
    // Two calls run frames 0 and 1.
    h(0);
    h(0);
    EXPECT_EQ(r.Cell, 11);
    EXPECT_EQ(r.CancelOnNone[2], 1);
    h(0);  // frame 2: on, so A4
    EXPECT_EQ(r.Damage, kitshared::kSharedMoveAttackDamage);
    EXPECT_EQ(r.CancelOnNone[4], 0);
    EXPECT_EQ(r.CancelOnHit[4], 1);
    r.AttackOff = 1;  // contact: K4
    h(0);
    EXPECT_EQ(r.CancelOnNone[4], 1);
    // After four calls, side 0 is in actStand and the counter reads 4.
    EXPECT_EQ(r.Action, actStand);
    EXPECT_EQ(r.ActionFrame, 4);
}

// With ScheduleCycle 5, frame f reads the schedule at f % 5. So frame 5 reads entry 0 and frame 7
// reads entry 2, while frame 4 matches no entry and spawns kind 0.
constexpr ScheduledSpawn kStream[] = {
    {Frames(0, 3), {22, 100, -100}},
    {Frame(3), {23, 5, 6}},  // a later schedule entry for the same frame replaces an earlier one
};
constexpr ActionRow kSpawnRows[] = {
    {.At = Frame(2), .Spawn = SpawnRequest{27, 800, 0}},
    {.At = Frame(6), .Spawn = SpawnRequest{28, -1, -2, true}},
};
constexpr ActionDef kSpawns{.Name = "spawns", .Schedule = kStream, .ScheduleCycle = 5, .Rows = kSpawnRows};

TEST_F(KitActionTest, OneSpawnPerFrameTheRowReplacingTheSchedule) {
    const struct {
        int32_t frame;
        SpawnRequest expect;
        uint8_t flip;
    } cases[] = {
        {0, {22, 100, -100}, 0}, {1, {22, 100, -100}, 0}, {2, {27, 800, 0}, 0}, {3, {23, 5, 6}, 0},
        {4, {0, 0, 0}, 0},       {5, {22, 100, -100}, 0},  // the cycle of 5 starts again
        {6, {28, -1, -2}, 1},    {7, {22, 100, -100}, 0},  // the schedule's frame 2, but no row at 7
    };
    for (const auto& c : cases) {
        // The offsets and flip are cleared before each case, because RunAt only clears SpawnKind.
        r.SpawnOffsetX = 0;
        r.SpawnOffsetY = 0;
        r.SpawnFlip = 0;
        RunAt(kSpawns, c.frame);
        EXPECT_EQ(r.SpawnKind, c.expect.Kind) << c.frame;
        EXPECT_EQ(r.SpawnOffsetX, c.expect.OffsetX) << c.frame;
        EXPECT_EQ(r.SpawnOffsetY, c.expect.OffsetY) << c.frame;
        EXPECT_EQ(r.SpawnFlip, c.flip) << c.frame;
    }
}

// The predicate for the last chain reads side slot's WorkVars[0].
bool WorkVarZeroSet(int32_t slot) { return FighterRecords[slot].WorkVars[0] != 0; }

// The cases show the following rules. Press(x, 2) matches x in history entries 0 and 1, and
// Press(x, 4) matches entries 0 to 3. Restart sets the counter to 0. needDown reads HoldDown, and
// needAfterContact needs AttackOff 1. A later chain that holds overwrites NextAction, but an
// earlier restart still stands.
constexpr Chain kChains[] = {
    Press(inpLP, 2).Restart(),
    Press(inpLP, 2).With(needDown).Next(1290),
    Press(inpLK, 2).Next(1281),
    Press(inpHP, 4).With(needAfterContact).Next(1283),
    Always().If(KIT_TEST(WorkVarZeroSet)).Next(1400),
};
constexpr ActionRow kChainRows[] = {{.At = FramesFrom(0), .Chains = kChains}};
constexpr ActionDef kChained{.Name = "chained", .Rows = kChainRows};

TEST_F(KitActionTest, ChainsAreTriedInOrderAndTheLastThatHoldsWins) {
    const struct {
        const char* what;
        std::vector<int32_t> history;  // newest first
        int32_t holdDown;
        uint8_t attackOff;
        int32_t workVar;
        int32_t next;
        int32_t frameAfter;  // called at frame 5
    } cases[] = {
        {"nothing", {}, 0, 0, 0, -1, 6},
        {"LP: restart", {0, inpLP}, 0, 0, 0, -1, 0},
        {"LP old: outside the window", {0, 0, 0, inpLP}, 0, 0, 0, -1, 6},
        {"LP + down: next and restart both written", {inpLP}, 1, 0, 0, 1290, 0},
        {"LP + down, then LK: LK is later", {inpLK, inpLP}, 1, 0, 0, 1281, 0},
        {"HP before contact", {inpHP}, 0, 0, 0, -1, 6},
        {"HP after contact, LK too", {inpHP, inpLK}, 0, 1, 0, 1283, 6},
        {"predicate beats everything before it", {inpHP, inpLK}, 0, 1, 1, 1400, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The history is cleared so that no entry from the previous case stays in the windows.
        std::memset(r.InputHistory, 0, sizeof r.InputHistory);
        for (size_t i = 0; i < c.history.size(); ++i) r.InputHistory[i] = c.history[i];
        r.HoldDown = c.holdDown;
        r.AttackOff = c.attackOff;
        r.WorkVars[0] = c.workVar;
        // Each case runs at frame 5, so 6 afterwards means no restart was taken.
        RunAt(kChained, 5);
        EXPECT_EQ(r.NextAction, c.next);
        EXPECT_EQ(r.ActionFrame, c.frameAfter);
    }
}

// The end rule is checked against the advanced counter. GoesTo(4) at frame 3 advances to 4 and
// changes Action; at frame 2 it only reaches 3. NextAt writes NextAction and leaves Action.
// GoesToFrame0 also zeroes the counter.
TEST_F(KitActionTest, EndComesOnceTheAdvancedCounterReachesItsLength) {
    const ActionRow restartRow[] = {{.At = Frame(3), .Chains = kChains}};
    const struct {
        const char* what;
        EndRule end;
        int32_t frame;
        bool restart;
        int32_t action, frameAfter, next;
    } cases[] = {
        {"goes to, one short", GoesTo(4, actStand), 2, false, kOwnMove, 3, -1},
        {"goes to, counter runs on", GoesTo(4, actStand), 3, false, actStand, 4, -1},
        {"entered past its length", GoesTo(4, actStand), 10, false, actStand, 11, -1},
        {"goes to with the counter reset", GoesToFrame0(12, actAirBack), 11, false, actAirBack, 0, -1},
        {"next", NextAt(16, actStandUp), 15, false, kOwnMove, 16, actStandUp},
        {"landing fallback", LandingFallback(10000, actStand), 9999, false, actStand, 10000, -1},
        {"no end", EndRule{}, 50000, false, kOwnMove, 50001, -1},
        {"a restart on the last frame starts over", GoesTo(4, actStand), 3, true, kOwnMove, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActionDef def{.Name = "end", .End = c.end};
        if (c.restart) {
            def.Rows = restartRow;
            // LP in the newest history entry fires kChains[0]'s restart on frame 3. That sets the
            // counter to 0, so GoesTo(4) is not taken.
            r.InputHistory[0] = inpLP;
        }
        r.Action = kOwnMove;
        RunAt(def, c.frame);
        // The history is cleared so that the restart does not fire in later cases.
        r.InputHistory[0] = 0;
        EXPECT_EQ(r.Action, c.action);
        EXPECT_EQ(r.ActionFrame, c.frameAfter);
        EXPECT_EQ(r.NextAction, c.next);
    }
}

// Hooks note what they see in WorkVars.
void FixedHook(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Each hook copies fields into separate WorkVars, so the test can tell which writes had
    // happened when the hook ran.
    r.WorkVars[1] = r.Posture;
    r.WorkVars[2] = r.Cell;
    r.WorkVars[3] = r.CancelOnGuard[7];
}
void ChainHook(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.WorkVars[4] = r.CancelOnNone[5];
    r.WorkVars[5] = r.NextAction;
}
void RowHook(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.WorkVars[6] = r.Cell;
    r.WorkVars[7] = r.ActionFrame;
    r.WorkVars[8] = r.NextAction;
    r.WorkVars[9] = r.AttackOff;
}

// Both chains take LK. The first writes 1281 and then runs ChainHook, and the second overwrites it
// with 1282, which RowHook sees afterwards.
constexpr Chain kHookChains[] = {Press(inpLK, 2).Next(1281).AndThen(KIT_HOOK(ChainHook)),
                                 Press(inpLK, 2).Next(1282)};
constexpr ActionRow kHookRows[] = {
    {.At = FramesFrom(0),
     .Cell = 42,
     .On = kFirst,
     .Cancel = N(Group(5)),
     .Chains = kHookChains,
     .Call = KIT_HOOK(RowHook)},
};
constexpr ActionDef kHooked{.Name = "hooked",
                            .Action = 1333,
                            .Posture = psCrouch,
                            .AttackLevel = 2,
                            .LandingAction = actLand,
                            .LandingAfterHop = actLandLong,
                            .ReportFrameData = true,
                            .Startup = 5,
                            .Total = 14,
                            .Every = {{F::ComboCost, 3}},
                            .Start = {{F::TurnRequest, 1}},
                            .Fixed = KIT_HOOK(FixedHook),
                            .Rows = kHookRows};

TEST_F(KitActionTest, OneCallWritesFixedPropertiesThenBaseThenRowThenHookThenAdvances) {
    // The values are seeded so the hooks can tell old from new: Cell 3 is not the row's 42, every
    // guard group is open before the base closes them, and LK fires both chains.
    r.Cell = 3;
    for (int32_t g = 0; g < cgCount; ++g) r.CancelOnGuard[g] = 1;
    r.InputHistory[0] = inpLK;
    RunAt(kHooked, 0);
    EXPECT_EQ(r.WorkVars[1], psCrouch);  // fixed written before the fixed hook
    EXPECT_EQ(r.WorkVars[2], 3);         // the row's cell not yet
    EXPECT_EQ(r.WorkVars[3], 1);         // the cancel base not yet
    EXPECT_EQ(r.WorkVars[4], 1);         // the row's cancels before its chains
    EXPECT_EQ(r.WorkVars[5], 1281);      // the chain's own write before its hook
    EXPECT_EQ(r.WorkVars[6], 42);        // row hook after the row
    EXPECT_EQ(r.WorkVars[7], 0);         // and before the advance
    EXPECT_EQ(r.WorkVars[8], 1282);      // after every chain
    EXPECT_EQ(r.WorkVars[9], 0);
    // The base closed guard group 7 and the row's N(Group(5)) left it closed.
    EXPECT_EQ(r.CancelOnGuard[7], 0);
    EXPECT_EQ(r.ActionFrame, 1);
    EXPECT_EQ(r.Action, 1333);
    EXPECT_EQ(r.AttackLevel, 2);
    EXPECT_EQ(r.ComboCost, 3);
    EXPECT_EQ(r.TurnRequest, 1);
    EXPECT_EQ(r.FrameDataStartup, 5);
    EXPECT_EQ(r.FrameDataTotal, 14);

    // Start fields only on frame 0; LandingAction by JumpKind.
    const struct {
        int32_t jumpKind, landing;
    } landings[] = {{0, actLand}, {1, actLandLong}, {2, actLandLong}};
    for (const auto& l : landings) {
        r.TurnRequest = 0;
        r.JumpKind = l.jumpKind;
        // The call is at frame 1, so the Start fields (TurnRequest) are not written again.
        RunAt(kHooked, 1);
        EXPECT_EQ(r.LandingAction, l.landing) << l.jumpKind;
        EXPECT_EQ(r.TurnRequest, 0);
    }
}

TEST_F(KitActionTest, BaseCancelsCloseEveryGroupAndAKeptBaseLeavesThem) {
    // The rows only cover frame 1, so the calls at frame 0 show the base alone.
    const ActionRow rows[] = {{.At = Frame(1), .Cancel = GH(Groups(5, 7))}};
    ActionDef closing{.Name = "closing", .Rows = rows};
    ActionDef keeping{.Name = "keeping", .Base = CancelChoice{}, .Rows = rows};
    auto fill = [&] {
        for (int32_t g = 0; g < cgCount; ++g) r.CancelOnNone[g] = r.CancelOnGuard[g] = r.CancelOnHit[g] = 1;
    };
    // With the default base every row is closed; Base = CancelChoice{} keeps whatever was open.
    fill();
    RunAt(closing, 0);
    for (int32_t g = 0; g < cgCount; ++g)
        EXPECT_EQ(r.CancelOnNone[g] + r.CancelOnGuard[g] + r.CancelOnHit[g], 0);
    fill();
    RunAt(keeping, 0);
    for (int32_t g = 0; g < cgCount; ++g)
        EXPECT_EQ(r.CancelOnNone[g] + r.CancelOnGuard[g] + r.CancelOnHit[g], 3);
    RunAt(keeping, 1);  // the row's set replaces all 24 bytes
    for (int32_t g = 0; g < cgCount; ++g) {
        EXPECT_EQ(r.CancelOnNone[g], 0);
        EXPECT_EQ(r.CancelOnGuard[g], g >= 5 ? 1 : 0);
        EXPECT_EQ(r.CancelOnHit[g], g >= 5 ? 1 : 0);
    }
}

// There are nine cells at 12 frames each, a cycle of 108 frames. Frame 47 is index 47 / 12 = 3,
// cell 6. Frame 107 is index 8, cell 296. Frame 108 wraps to cell 4, and so does 1080, which is 10
// cycles.
constexpr int32_t kStandCells[] = {4, 6, 5, 6, 292, 293, 294, 295, 296};
constexpr ActionRow kLoopRows[] = {{.At = FramesFrom(0), .CellLoop = kStandCells, .LoopFrames = 12}};
constexpr ActionDef kLoop{.Name = "loop", .Rows = kLoopRows};

TEST_F(KitActionTest, CellLoopShowsEachCellForItsFramesAndWraps) {
    const struct {
        int32_t frame, cell;
    } cases[] = {{0, 4}, {11, 4}, {12, 6}, {47, 6}, {48, 292}, {107, 296}, {108, 4}, {1080, 4}};
    for (const auto& c : cases) {
        RunAt(kLoop, c.frame);
        EXPECT_EQ(r.Cell, c.cell) << c.frame;
    }
}

TEST_F(KitActionTest, SoundPlaysOnceOnTheBandsFirstFrame) {
    ASSERT_TRUE(plat::OpenSoundDevice());
    // A 64-sample, 8-bit mono clip at 22050 Hz is written to a temporary folder and loaded into
    // bank 1 at fsSwing1, so its buffer can be matched in the sound log.
    TempDataFolder folder;
    plat::WaveFormat f{};
    f.channels = 1;
    f.samplesPerSec = 22050;
    f.bitsPerSample = 8;
    f.blockAlign = 1;
    f.avgBytesPerSec = 22050;
    const std::vector<uint8_t> samples(64, 128);
    folder.Write("swing.wav", EncodeWav(f, samples));
    LoadSoundSlot(1, fsSwing1, "swing.wav");
    const plat::SoundBuffer clip = SoundBanks[1][fsSwing1];
    ASSERT_TRUE(clip);

    const ActionRow rows[] = {{.At = Frames(2, 4), .Sound = fsSwing1}};
    const ActionDef def{.Name = "swing", .Rows = rows};
    plat::ClearSoundLog();
    // Frames 0 to 5 cover the whole 2-4 band. Only Play calls on this clip are counted, so exactly
    // one means it played on the band's first frame alone.
    for (int32_t frame = 0; frame < 6; ++frame) RunAt(def, frame);
    int32_t plays = 0;
    for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
        const plat::SoundCall& call = plat::SoundLogEntry(i);
        if (call.buffer == clip && call.op == plat::SoundOp::Play) ++plays;
    }
    EXPECT_EQ(plays, 1);
}

TEST_F(KitActionTest, BothSidesRunOneDefEachOnItsOwnRecord) {
    // Side 1's counter is set to 12, and side 0's call at frame 4 must not change it.
    FighterRecords[1].ActionFrame = 12;
    RunAt(kBands, 4, 0);
    EXPECT_EQ(FighterRecords[0].Cell, 8);
    EXPECT_EQ(FighterRecords[1].Cell, 0);
    RunAt(kBands, 12, 1);
    EXPECT_EQ(FighterRecords[1].Cell, 10);
    EXPECT_EQ(FighterRecords[0].Cell, 8);
    // Side 0's counter is still 5 after side 1's call.
    EXPECT_EQ(FighterRecords[0].ActionFrame, 5);
}

// The super freeze only runs handlers of sides that ask for it on each frame; the def asks on every
// call and needs nothing but its record.
constexpr ActionRow kFreezeRows[] = {{.At = FramesFrom(0), .Cell = 176}};
// Every-call fields are written on each call, so the request does not outlast a call that omits
// it.
constexpr ActionDef kFreezing{.Name = "freezing", .Every = {{F::RunDuringFreeze, 1}}, .Rows = kFreezeRows};

TEST_F(KitActionTest, ActionThatRunsInTheFreezeAsksAgainOnEveryCall) {
    for (int32_t frame = 0; frame < 3; ++frame) {
        // The field is cleared before each call, so each 1 read afterwards was written by that
        // call.
        r.RunDuringFreeze = 0;
        RunAt(kFreezing, frame);
        EXPECT_EQ(r.RunDuringFreeze, 1);
        EXPECT_EQ(r.Cell, 176);
    }
}

TEST_F(KitActionTest, PatternFilledRecordChangesOnlyTheFieldsTheDefNames) {
    static unsigned char before[sizeof(TFighterRecord)];
    // Filling with 0x5A makes nearly every write visible as a changed byte. ActionFrame is set to
    // 0 so that the frame-0 row applies.
    std::memset(static_cast<void*>(&r), 0x5A, sizeof(TFighterRecord));
    r.ActionFrame = 0;
    std::memcpy(before, static_cast<const void*>(&r), sizeof before);

    const ActionRow rows[] = {{.At = Frame(0), .Cell = 42, .Extras = {{F::TurnRequest, 1}}}};
    const ActionDef def{.Name = "narrow", .Posture = psStand, .Rows = rows};
    RunAction(0, def);

    struct Span {
        size_t at, size;
    };
    // The allowed spans are the fields the def names, the counter the call advances, and the three
    // cancel rows the default base closes.
    const Span allowed[] = {
        {offsetof(TFighterRecord, Posture), sizeof r.Posture},
        {offsetof(TFighterRecord, Cell), sizeof r.Cell},
        {offsetof(TFighterRecord, TurnRequest), sizeof r.TurnRequest},
        {offsetof(TFighterRecord, ActionFrame), sizeof r.ActionFrame},
        {offsetof(TFighterRecord, CancelOnNone), sizeof r.CancelOnNone},
        {offsetof(TFighterRecord, CancelOnGuard), sizeof r.CancelOnGuard},
        {offsetof(TFighterRecord, CancelOnHit), sizeof r.CancelOnHit},
    };
    const auto* after = reinterpret_cast<const unsigned char*>(&r);
    int32_t strays = 0;
    for (size_t i = 0; i < sizeof before; ++i) {
        if (before[i] == after[i]) continue;
        bool inside = false;
        for (const Span& s : allowed) inside = inside || (i >= s.at && i < s.at + s.size);
        // Every stray byte is counted, but only the first four are reported by offset.
        if (!inside && ++strays < 5) ADD_FAILURE() << "byte " << i << " changed";
    }
    EXPECT_EQ(strays, 0);
    EXPECT_EQ(r.Cell, 42);
}

}  // namespace

}  // namespace kit_action_test
