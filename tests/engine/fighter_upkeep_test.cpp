// Per-frame fighter upkeep on bare records: two fighters facing each other in the middle of the stage.
#include "engine/fighter_upkeep.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/ko_freezes.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/support/fighter_kit.h"
#include "tools/testfighter/test_fighter.h"

namespace {

// Names of the knock-out freezes, in the order the stubbed KoFreezes entries run. SetUp empties
// it, so each case sees only its own calls.
std::vector<std::string> freezes;

// The functions under test read and write the global FighterRecords, camera and effect slots.
// gtest runs SetUp once per test, so the table-driven tests call SetUp again at the top of each
// case to start every row from the same two fighters.
class FighterUpkeep : public ::testing::Test {
protected:
    void SetUp() override {
        freezes.clear();
        // Captureless lambdas only log which freeze ran. The int32_t argument is ignored, so the
        // tests check the choice and order of freezes, not what a freeze does.
        KoFreezes[kfWhite] = [](int32_t) { freezes.push_back("white"); };
        KoFreezes[kfTunnel] = [](int32_t) { freezes.push_back("tunnel"); };
        KoFreezes[kfAkebono] = [](int32_t) { freezes.push_back("akebono"); };
        // A set entry stops RegisterKnockOutAndRegenerate from counting a second knock-out for
        // that slot, so both are cleared before each case.
        KoRegistered[0] = KoRegistered[1] = 0;
        FreeEffectSlots(effGameStart);
        // Positions are in hundredths of a pixel (the camera test expects FighterPixelPos to be X
        // / 100). So the camera starts at pixel 160 and the fighters at pixels 260 and 380.
        CameraX = 16000;
        CameraY = 0;
        for (int32_t slot = 0; slot < 2; ++slot) {
            TFighterRecord& f = FighterRecords[slot];
            f.X = slot == 0 ? 26000 : 38000;
            f.Y = 20400;
            // FacingRight and Direction are kept in agreement, 1 with +1 and 0 with -1, as
            // ApplyFacingAndMotion leaves them.
            f.FacingRight = slot == 0 ? 1 : 0;
            f.Direction = slot == 0 ? 1 : -1;
            f.Posture = 0;
            f.Action = actStand;
            f.ActionFrame = 0;
            f.NextAction = -1;
            f.ComboHits = 0;
            f.RoundsLost = 0;
            f.Life = f.Stamina = 1000;
            f.LifeMax = 1000;
            f.GuardGauge = 0;
            // Both gauge ceilings sit at 30000, so the 10000 steps counted as stocks and the guard
            // refill can be reached without hitting a cap.
            f.GuardGaugeMax = f.GuardGaugeLimit = 30000;
            f.PowerGauge = f.PrevPowerGauge = 0;
            f.PowerGaugeMax = f.PowerGaugeLimit = 30000;
            // With AttackOff set, dealt damage adds nothing to the power gauge (see the stock
            // cases), so gauges change only where a case sets them.
            f.AttackOff = 1;
            f.InvulnerableTime = 0;
            f.StocksGained = 0;
        }
    }
    static TFighterRecord& F(int32_t slot) { return FighterRecords[slot]; }
};

TEST_F(FighterUpkeep, TrailShiftsOnlyWithAfterimagesOrAHighJump) {
    struct Case {
        uint8_t Afterimages;
        int32_t JumpKind;
        bool Shift;
    };
    // A shift happens with afterimages on or with JumpKind 2. JumpKind 1 alone does not shift.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 2, true}, {0, 1, false}};
    for (const Case& c : cases) {
        TFighterRecord& f = F(0);
        // Each entry's X is its index plus one. After the call, X 8 at entry 8 shows a shift by
        // one place. X 1 at entries 8 and 59 shows every older entry was set to the previous head
        // instead.
        for (int32_t i = 0; i < kTrailLength; ++i) f.Trail[i] = TTrailEntry{i + 1, 0, 0, 0, 0};
        f.Afterimages = c.Afterimages;
        f.JumpKind = c.JumpKind;
        f.Cell = 12;
        f.BackCell = 13;
        FighterPixelPos[0] = TPoint{260, 204};
        // The current pixel position, cells and facing go into Trail[0] in both modes. Only the
        // older entries are handled differently.
        UpdateTrail();
        EXPECT_EQ(f.Trail[0].X, 260);
        EXPECT_EQ(f.Trail[0].Y, 204);
        EXPECT_EQ(f.Trail[0].Cell, 12);
        EXPECT_EQ(f.Trail[0].BackCell, 13);
        EXPECT_EQ(f.Trail[0].FacingRight, 1);
        EXPECT_EQ(f.Trail[1].X, 1);
        EXPECT_EQ(f.Trail[8].X, c.Shift ? 8 : 1);
        EXPECT_EQ(f.Trail[59].X, c.Shift ? 59 : 1);
    }
}

// A turn is requested only on frame 1 of an own action while the fighter is not airborne and the
// handler left AttackLevel at 0. Use counting happens on frame 2.
TEST_F(FighterUpkeep, OwnActionTurnsAndCountsItsUses) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        uint8_t AttackLevel;
        uint8_t Posture;
        int32_t ComboHits;
        uint8_t UsesBefore;
        uint8_t Turn;
        uint8_t UsesAfter;  // entry 5
    };
    // Frame 1 without a running combo zeroes the counters, even for action 200. Frame 2 adds one
    // to the entry of its action: 1285 raises entry 5 from 7 to 8, 1284 leaves it, and 255 wraps
    // to 0.
    const Case cases[] = {
        {1285, 1, 0, 0, 0, 9, 1, 0},    // first frame outside a combo clears the counters
        {1285, 1, 0, 1, 3, 9, 1, 9},    // a combo keeps them
        {1285, 1, 0, 2, 0, 9, 0, 0},    // airborne: no turn
        {1285, 1, 4, 0, 0, 9, 0, 0},    // an attack level set by the handler: no turn
        {1285, 2, 0, 0, 3, 255, 0, 0},  // byte wraps
        {1285, 2, 0, 0, 0, 7, 0, 8},   {1284, 2, 0, 0, 0, 7, 0, 7}, {200, 1, 0, 0, 0, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& f = F(0);
        f.Action = c.Action;
        f.ActionFrame = c.Frame;
        f.AttackLevel = c.AttackLevel;
        f.Posture = c.Posture;
        f.ComboHits = c.ComboHits;
        f.TurnRequest = 0;
        f.OwnActionUses[5] = c.UsesBefore;
        // Runs after the action handler, so it reads the frame the handler left and the
        // AttackLevel the handler set.
        PostHandlerBookkeeping();
        EXPECT_EQ(f.TurnRequest, c.Turn) << c.Action << " frame " << c.Frame;
        EXPECT_EQ(f.OwnActionUses[5], c.UsesAfter) << c.Action << " frame " << c.Frame;
    }
}

TEST_F(FighterUpkeep, ActionsBeyondTheTableCountNothing) {
    F(0).ComboHits = 1;
    F(0).OwnActionUses[actOwnCount - 1] = 4;
    // Only 2560 maps to an entry, taking the last one from 4 to 5. 2600 and INT_MAX lie past the
    // table and change nothing. ComboHits stays 1 so no frame-1 clearing can interfere.
    for (int32_t action : {2560, 2600, INT_MAX}) {
        F(0).Action = action;
        F(0).ActionFrame = 2;
        PostHandlerBookkeeping();
    }
    EXPECT_EQ(F(0).OwnActionUses[actOwnCount - 1], 5);  // only 2560 has an entry
}

TEST_F(FighterUpkeep, ComboEndsWhenTheVictimLeavesItsReactions) {
    struct Case {
        int32_t Action;
        int32_t NextAction;
        bool Ends;
    };
    // Victim actions 180, 200, 360, 446 and 590 keep the combo, while 179, 447 and 1 end it. A
    // pending NextAction of -1 or 2 keeps it, while 1, 20 or 70 ends it even during action 200.
    const Case cases[] = {
        {200, -1, false}, {180, -1, false}, {446, -1, false}, {590, -1, false},
        {360, -1, false}, {179, -1, true},  {447, -1, true},  {1, -1, true},
        {200, 1, true},   {200, 20, true},  {200, 70, true},  {200, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& attacker = F(0);
        TFighterRecord& victim = F(1);
        attacker.ComboHits = 5;
        attacker.ComboDamage = 900;
        attacker.ComboStaminaDamage = 300;
        attacker.LastComboHits = 0;
        attacker.LastComboDamage = 0;
        attacker.LastComboStaminaDamage = 0;
        victim.Action = c.Action;
        victim.NextAction = c.NextAction;
        victim.ComboShowTime = 0;
        victim.ComboScaling = 40;
        victim.StaminaBeforeCombo = 1;
        victim.Stamina = 777;
        // On an end, the attacker's running hits and damage (5, 900, 300) move into the Last
        // fields and the running ones are zeroed. The victim gets a 150-frame display, loses its
        // scaling and records its current stamina 777 as the figure before the next combo.
        PostHandlerBookkeeping();
        const std::string where = std::to_string(c.Action) + "/" + std::to_string(c.NextAction);
        EXPECT_EQ(attacker.ComboHits, c.Ends ? 0 : 5) << where;
        EXPECT_EQ(attacker.LastComboHits, c.Ends ? 5 : 0) << where;
        EXPECT_EQ(attacker.LastComboDamage, c.Ends ? 900 : 0) << where;
        EXPECT_EQ(attacker.LastComboStaminaDamage, c.Ends ? 300 : 0) << where;
        EXPECT_EQ(attacker.ComboDamage, c.Ends ? 0 : 900) << where;
        EXPECT_EQ(victim.ComboShowTime, c.Ends ? 150 : 0) << where;
        EXPECT_EQ(victim.ComboScaling, c.Ends ? 0 : 40) << where;
        // The figures before a combo follow only while no combo runs on the fighter.
        EXPECT_EQ(victim.StaminaBeforeCombo, c.Ends ? 777 : 1) << where;
    }
}

TEST_F(FighterUpkeep, GuardStunSumsAndOwnActionTimer) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t Timer;
        int32_t ExpectTimer;
        int32_t ExpectStun;
    };
    // Actions 90, 120 and 178 keep the guard-stun pair at 50, while 89 and the rest zero both. The
    // timer is reset to 7 by actions 89 to 600 here, counts down for 601 and 700 (3 to 2) but
    // stays at -1 there, and own action 1300 sets 5 on frame 1 and counts 0 down to -1 later.
    const Case cases[] = {
        {120, 3, 2, 7, 50}, {90, 3, 2, 7, 50},   {178, 3, 2, 7, 50},  {89, 3, 2, 7, 0},
        {700, 3, 3, 2, 0},  {700, 3, -1, -1, 0}, {1300, 1, -1, 5, 0}, {1300, 2, 0, -1, 0},
        {600, 3, -1, 7, 0}, {601, 3, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& f = F(0);
        f.Action = c.Action;
        f.ActionFrame = c.Frame;
        f.OwnActionTimer = c.Timer;
        f.GuardStunPoints = 50;
        f.GuardResponseCost = 50;
        PostHandlerBookkeeping();
        EXPECT_EQ(f.OwnActionTimer, c.ExpectTimer) << c.Action;
        EXPECT_EQ(f.GuardStunPoints, c.ExpectStun) << c.Action;
        EXPECT_EQ(f.GuardResponseCost, c.ExpectStun) << c.Action;
    }
}

// Invulnerability counts down by one and holds HurtOff on while it was nonzero, and a zero count
// leaves HurtOff untouched. The palette flash counts down even with SuppressPaletteChange set.
TEST_F(FighterUpkeep, InvulnerabilityTurnsHurtOffAndFlashRunsDownWhileSuppressed) {
    F(0).InvulnerableTime = 2;
    F(0).HurtOff = 0;
    F(1).InvulnerableTime = 0;
    F(1).HurtOff = 0;
    F(1).PaletteFlashFrames = 5;
    SuppressPaletteChange = 1;
    UpdateInvulnerabilityAndFlash();
    EXPECT_EQ(F(0).InvulnerableTime, 1);
    EXPECT_EQ(F(0).HurtOff, 1);
    EXPECT_EQ(F(1).InvulnerableTime, 0);
    EXPECT_EQ(F(1).HurtOff, 0);
    EXPECT_EQ(F(1).PaletteFlashFrames, 4);
}

TEST_F(FighterUpkeep, HoldPlacesTheHeldFighterOrMovesTheHolder) {
    struct Case {
        uint8_t MovesSelf;
        uint8_t SameFacing;
        int32_t HeldX, HeldY, HolderX, HolderY;
        uint8_t HeldFacing, HolderFacing;
    };
    // Without HoldMovesSelf the held fighter goes to the holder plus the offset scaled by the
    // holder's direction: 30000 + 1000, 20000 - 500. With it, the holder goes to the held fighter
    // plus the offset scaled by the held fighter's direction -1: 35000 - 1000, 15000 - 500.
    // HoldSameFacing makes the moved fighter take the other's facing.
    const Case cases[] = {
        {0, 0, 31000, 19500, 30000, 20000, 0, 1},
        {0, 1, 31000, 19500, 30000, 20000, 1, 1},
        {1, 0, 35000, 15000, 34000, 14500, 0, 1},  // the held fighter's direction (-1) places the holder
        {1, 1, 35000, 15000, 34000, 14500, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& h = F(0);
        TFighterRecord& s = F(1);
        h.X = 30000;
        h.Y = 20000;
        h.Posture = 2;  // airborne holder: not put on the floor
        h.HoldMovesSelf = c.MovesSelf;
        h.HoldSameFacing = c.SameFacing;
        h.HoldOffsetX = 1000;
        h.HoldOffsetY = -500;
        h.HeldPosture = 0x302;
        h.HeldCell = 77;
        s.Action = actHeld;
        s.X = 35000;
        s.Y = 15000;
        s.InvulnerableTime = 9;
        s.AttackOff = 0;
        // In either mode the held fighter takes HeldCell 77, comes out with posture 2, loses its
        // invulnerability and gets AttackOff set.
        PlaceHeldFighters();
        EXPECT_EQ(s.X, c.HeldX);
        EXPECT_EQ(s.Y, c.HeldY);
        EXPECT_EQ(h.X, c.HolderX);
        EXPECT_EQ(h.Y, c.HolderY);
        EXPECT_EQ(s.FacingRight, c.HeldFacing);
        EXPECT_EQ(h.FacingRight, c.HolderFacing);
        EXPECT_EQ(s.Cell, 77);
        EXPECT_EQ(s.Posture, 2);
        EXPECT_EQ(s.InvulnerableTime, 0);
        EXPECT_EQ(s.AttackOff, 1);
    }
}

TEST_F(FighterUpkeep, TurnRequestsDirectionAndMotion) {
    struct Case {
        int32_t X0;
        uint8_t Facing;
        uint8_t Turn;
        uint8_t ExpectFacing;
    };
    // The opponent stands at 38000.
    const Case cases[] = {{26000, 0, 1, 1}, {40000, 1, 1, 0}, {38000, 0, 1, 0}, {38000, 1, 1, 1},
                          {26000, 1, 2, 0}, {26000, 0, 2, 1}, {26000, 0, 0, 0}};
    // TurnRequest 1 faces the opponent at 38000 and keeps the facing when X is equal. TurnRequest
    // 2 reverses the facing, and 0 keeps it.
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& f = F(0);
        f.X = c.X0;
        f.FacingRight = c.Facing;
        f.TurnRequest = c.Turn;
        f.StepX = 100;
        f.ImpulseX = 50;
        f.VelocityX = 10;
        // The impulse is added to the velocity along the new direction, then X moves by the step
        // along that direction plus the new velocity. For example, facing right from 26000:
        // VelocityX 10 + 50 = 60, X 26000 + 100 + 60 = 26160. Step and impulse are then zeroed.
        ApplyFacingAndMotion();
        const int32_t dir = c.ExpectFacing ? 1 : -1;
        EXPECT_EQ(f.FacingRight, c.ExpectFacing) << c.X0 << " " << int(c.Turn);
        EXPECT_EQ(f.Direction, dir);
        EXPECT_EQ(f.VelocityX, 10 + 50 * dir);
        EXPECT_EQ(f.X, c.X0 + 100 * dir + 10 + 50 * dir);
        EXPECT_EQ(f.StepX, 0);
        EXPECT_EQ(f.ImpulseX, 0);
    }
}

TEST_F(FighterUpkeep, CameraFollowsTheMidpointInSteps) {
    struct Case {
        int32_t OffsetX;  // fighters' midpoint from the view centre
        int32_t OffsetY;
        int32_t CameraYBefore;
        uint8_t RoundsLost;
        int32_t ExpectMoveX;
        int32_t ExpectCameraY;
    };
    Settings.RoundsToWin = 2;
    // With RoundsToWin 2, the row with RoundsLost 2 and the row with RoundsLost 3 both show the
    // match-lost camera.
    const Case cases[] = {
        {959, 0, -10000, 0, 0, -10000}, {960, 0, -10000, 0, 120, -10000}, {-960, 0, -10000, 0, -120, -10000},
        {0, 479, -10000, 0, 0, -10000}, {0, 480, -10000, 0, 0, -9940},    {0, -8000, -10000, 0, 0, -11000},
        {0, 900000, -100, 0, 0, 0},     {0, 0, -10000, 2, 0, -11500},     {0, 900000, -35000, 3, 0, -36000},
    };
    // An X offset under 960 leaves the camera, and 960 or more moves it 120 either way. A Y offset
    // of 480 lowers it by 60, -8000 raises it by 1000, and the top is held at 0. Once F(1) has
    // lost the match, the camera rises instead: -10000 to -11500, and -35000 to -36000 despite a
    // large downward offset.
    for (const Case& c : cases) {
        SetUp();
        CameraY = c.CameraYBefore;
        // Both fighters share one spot, so their midpoint is exactly the chosen offset from the
        // view centre (CameraX + 16000).
        F(0).X = F(1).X = CameraX + 16000 + c.OffsetX;
        F(0).Y = F(1).Y = CameraY + 16000 + c.OffsetY;
        F(1).RoundsLost = c.RoundsLost;
        UpdateCamera();
        EXPECT_EQ(CameraX, 16000 + c.ExpectMoveX) << c.OffsetX;
        EXPECT_EQ(CameraY, c.ExpectCameraY) << c.OffsetY << " lost " << int(c.RoundsLost);
        EXPECT_EQ(FighterPixelPos[1].X, F(1).X / 100);
        EXPECT_EQ(FighterPixelPos[1].Y, F(1).Y / 100);
    }
}

TEST_F(FighterUpkeep, KnockOutByLastHitLevel) {
    struct Case {
        uint8_t Level;
        int32_t ExpectInvulnerable;
        const char* Freeze;
    };
    const Case cases[] = {{0, 60, ""},        {1, 60, "white"},   {2, 56, "tunnel"},
                          {3, 40, "akebono"}, {4, 20, "akebono"}, {5, 20, ""},
                          {8, 20, ""},        {9, 33, ""},        {255, 33, ""}};
    // The last hit's level picks the freeze and the invulnerability: 0 and 1 give 60, 2 gives 56,
    // 3 gives 40, and 4 to 8 give 20. Levels 1 to 4 also run a freeze. Level 9 and above keep the
    // 33 already set.
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& f = F(1);
        f.Life = -5;
        f.LastHitLevel = c.Level;
        f.InvulnerableTime = 33;
        f.Action = 1300;  // an own super keeps its action
        // Life is clamped to 0, a round is lost, the slot is marked in KoRegistered and a KO
        // banner is placed in the banner slot with State 0.
        RegisterKnockOutAndRegenerate(1);
        EXPECT_EQ(f.InvulnerableTime, c.ExpectInvulnerable) << int(c.Level);
        EXPECT_EQ(freezes.empty() ? std::string() : freezes[0], c.Freeze) << int(c.Level);
        EXPECT_LE(freezes.size(), 1u);
        EXPECT_EQ(f.Action, 1300);
        EXPECT_EQ(f.Life, 0);
        EXPECT_EQ(f.RoundsLost, 1);
        EXPECT_EQ(KoRegistered[1], 1);
        EXPECT_EQ(KoRegistered[0], 0);
        EXPECT_EQ(EffectSlots[kBannerEffectSlot].Kind, fxKo);
        EXPECT_EQ(EffectSlots[kBannerEffectSlot].State, 0);
        // Once per round.
        f.Life = -5;
        // KoRegistered[1] is still set, so a second knock-out in the round adds no round and no
        // freeze.
        RegisterKnockOutAndRegenerate(1);
        EXPECT_EQ(f.RoundsLost, 1);
        EXPECT_LE(freezes.size(), 1u);
    }
}

TEST_F(FighterUpkeep, KnockOutInAReactionKnocksDownAndADrawRegistersBoth) {
    F(0).Life = -1;
    F(0).LastHitLevel = 2;
    F(0).Action = 120;
    F(1).Life = -1;
    F(1).LastHitLevel = 1;
    F(1).Action = 1300;
    // Slot 0 is in reaction action 120 and is switched to a knockdown. Slot 1 keeps its own action
    // 1300. Both register, and the freezes appear in call order: level 2's tunnel, then level 1's
    // white.
    RegisterKnockOutAndRegenerate(0);
    RegisterKnockOutAndRegenerate(1);
    EXPECT_EQ(F(0).Action, actKnockdown);
    EXPECT_EQ(F(1).Action, 1300);
    EXPECT_EQ(F(0).RoundsLost, 1);
    EXPECT_EQ(F(1).RoundsLost, 1);
    EXPECT_EQ(freezes, (std::vector<std::string>{"tunnel", "white"}));
}

TEST_F(FighterUpkeep, TrainingRegistersNoKnockOutAndRefillsWhenBothStand) {
    // In training the knock-out clamps Life to 0 but counts no round, marks nothing, zeroes
    // StocksGained and places no banner.
    TrainingMode = 1;
    F(0).Life = -40;
    F(0).StocksGained = 3;
    F(0).Action = 200;
    RegisterKnockOutAndRegenerate(0);
    EXPECT_EQ(F(0).Life, 0);
    EXPECT_EQ(F(0).RoundsLost, 0);
    EXPECT_EQ(KoRegistered[0], 0);
    EXPECT_EQ(F(0).StocksGained, 0);
    EXPECT_NE(EffectSlots[kBannerEffectSlot].Kind, fxKo);
    F(0).Action = actStand;
    // Once both stand, life, stamina and the power gauge are refilled to the 32000 ceiling. The
    // extra 3 matches the power a standing fighter regenerates per frame in the next test.
    RegisterKnockOutAndRegenerate(0);
    EXPECT_EQ(F(0).Life, 1000);
    EXPECT_EQ(F(0).Stamina, 1000);
    EXPECT_EQ(F(0).PowerGaugeMax, 32000);
    EXPECT_EQ(F(0).PowerGauge, 32000 + 3);
}

TEST_F(FighterUpkeep, RegenerationByActionAndPosture) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        uint8_t Posture;
        int32_t Stamina;
        int32_t Guard;
        int32_t Power;
    };
    // Values after one call from zero. Power gain comes out as 3 minus the posture in every row:
    // 3, 2, 1 and 0 for postures 0 to 3. Guard gain is 10 in actions 90 and 120, 14 in the other
    // non-stand rows, and 36 or 136 in the stand rows. Stamina regenerates only in the rows that
    // show it.
    const Case cases[] = {
        {actStand, 50, 0, 176, 136, 3}, {actStand, 0, 1, 76, 36, 2}, {80, 9, 2, 64, 14, 1},
        {81, 9, 0, 0, 14, 3},           {120, 9, 1, 0, 10, 2},       {90, 0, 0, 0, 10, 3},
        {179, 0, 0, 0, 14, 3},          {200, 9, 3, 0, 14, 0},       {1280, 9, 0, 24, 14, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& f = F(0);
        f.Action = c.Action;
        f.ActionFrame = c.Frame;
        f.Posture = c.Posture;
        f.Stamina = 0;
        RegisterKnockOutAndRegenerate(0);
        EXPECT_EQ(f.Stamina, c.Stamina) << c.Action;
        EXPECT_EQ(f.GuardGauge, c.Guard) << c.Action;
        EXPECT_EQ(f.PowerGauge, c.Power) << c.Action;
    }
}

TEST_F(FighterUpkeep, CapsApplyInTheirOrder) {
    TFighterRecord& f = F(0);
    f.Stamina = 900;
    f.Life = 800;
    f.LifeMax = 500;  // stamina is capped by the life before the life is capped
    f.PowerGauge = 29000;
    f.PowerGaugeMax = 28000;
    f.PowerGaugeLimit = 20000;
    f.PrevPowerGauge = 29000;
    f.GuardGauge = 9000;
    f.GuardGaugeMax = 8000;
    f.GuardGaugeLimit = 7000;
    // Each value is capped before its own ceiling is capped. Stamina 900 is cut to Life 800 and
    // only then Life to 500. Power 29000 is cut to its max 28000, then the max to its limit 20000.
    // The guard gauge is handled the same way.
    GainCapsAndStocks(0);
    EXPECT_EQ(f.Stamina, 800);
    EXPECT_EQ(f.Life, 500);
    EXPECT_EQ(f.PowerGauge, 28000);
    EXPECT_EQ(f.PowerGaugeMax, 20000);
    EXPECT_EQ(f.GuardGauge, 8000);
    EXPECT_EQ(f.GuardGaugeMax, 7000);
}

TEST_F(FighterUpkeep, NewStockSpawnsTheGaugeEffectAndFillsTheGuard) {
    struct Case {
        int32_t Prev;
        int32_t Power;
        uint8_t AttackOff;
        int32_t ExpectPower;
        int32_t ExpectStocks;
    };
    // A stock counts when the gauge crosses a multiple of 10000. 9999 + 30 = 10029 crosses it, and
    // 19000 to 20000 reaches it. 20500 to 20530 and 20000 to 29990 cross none. AttackOff 1
    // suppresses the damage bonus, so 9999 stays 9999.
    const Case cases[] = {
        {9999, 9999, 0, 10029, 1},   {9999, 9999, 1, 9999, 0},    {19000, 20000, 1, 20000, 1},
        {20500, 20500, 0, 20530, 0}, {20000, 29990, 1, 29990, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        TFighterRecord& f = F(0);
        f.X = 26050;
        f.Y = 19999;
        f.PrevPowerGauge = c.Prev;
        f.PowerGauge = c.Power;
        f.AttackOff = c.AttackOff;
        f.Damage = 6999;  // adds 6 + 24
        f.GuardGauge = 25000;
        GainCapsAndStocks(0);
        EXPECT_EQ(f.PowerGauge, c.ExpectPower) << c.Prev << " " << c.Power;
        EXPECT_EQ(f.StocksGained, c.ExpectStocks) << c.Prev << " " << c.Power;
        // A stock adds 10000 to the guard gauge up to GuardGaugeMax: 25000 becomes 30000 here and
        // 0 becomes 10000 in the next test.
        EXPECT_EQ(f.GuardGauge, c.ExpectStocks ? 30000 : 25000);
        int32_t found = -1;
        // A slot with State 0 is in use, so this finds the gauge effect spawned at the fighter's
        // pixel position, 26050 / 100 and 19999 / 100.
        for (int32_t n = 0; n < kEffectSlots; ++n) {
            if (EffectSlots[n].State == 0 && EffectSlots[n].Kind == fxGaugeLevel) found = n;
        }
        EXPECT_EQ(found >= 0, c.ExpectStocks == 1);
        if (found >= 0) {
            EXPECT_EQ(EffectSlots[found].X, 260);
            EXPECT_EQ(EffectSlots[found].Y, 199);
        }
    }
}

TEST_F(FighterUpkeep, StockCountsWithEveryEffectSlotBusy) {
    // Every slot is marked in use with a kind other than the gauge effect. The stock and the guard
    // refill still happen, and no slot is overwritten.
    for (TEffectSlot& e : EffectSlots) {
        e.State = 0;
        e.Kind = 1;
    }
    F(0).PrevPowerGauge = 9999;
    F(0).PowerGauge = 10000;
    GainCapsAndStocks(0);
    EXPECT_EQ(F(0).StocksGained, 1);
    EXPECT_EQ(F(0).GuardGauge, 10000);
    for (const TEffectSlot& e : EffectSlots) EXPECT_EQ(e.Kind, 1);
}

TEST_F(FighterUpkeep, TimersRunDownAndTheSwingClockWraps) {
    struct Case {
        int32_t Throw, Rage, Swing;
        int32_t ExpectThrow, ExpectRage, ExpectSwing;
    };
    // Throw protection counts down to 0 and leaves 0 and negatives alone. Rage drops by 2 but not
    // below 0, stays at 10000, and comes out 0 from INT_MIN. The swing clock counts up and wraps
    // from INT_MAX to INT_MIN.
    const Case cases[] = {
        {2, 9999, 0, 1, 9997, 1},
        {0, 1, 5, 0, 0, 6},
        {-3, 10000, 5, -3, 10000, 6},
        {1, INT_MIN, INT_MAX, 0, 0, INT_MIN},
    };
    for (const Case& c : cases) {
        // No SetUp runs between rows, so each row sets all three fields it checks.
        F(1).ThrowProtection = c.Throw;
        F(1).Rage = c.Rage;
        F(1).SwingClock = c.Swing;
        TickFighterTimers();
        EXPECT_EQ(F(1).ThrowProtection, c.ExpectThrow);
        EXPECT_EQ(F(1).Rage, c.ExpectRage);
        EXPECT_EQ(F(1).SwingClock, c.ExpectSwing);
    }
}

}  // namespace

namespace {

TEST_F(FighterUpkeep, TestFighterHoldsInBothModes) {
    struct Case {
        int32_t Action;
        int32_t HeldX;
        int32_t HolderX;
        uint8_t HeldFacing;
        uint8_t HolderFacing;
    };
    // Holder (slot 0) at 26000 facing right, held (slot 1) at 38000 facing left.
    const Case cases[] = {
        {kTestHoldAction, 26000 + kTestHoldOffsetX, 26000, 0, 1},
        {kTestCarryAction, 38000, 38000 - kTestHoldOffsetX, 0, 0},
    };
    // Uses the test fighter's own hold data. kTestHoldAction places the held fighter at the holder
    // plus the offset. kTestCarryAction moves the holder to the held fighter minus the offset,
    // turning it to the held fighter's facing 0.
    ScopedTestFighter fighter;
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadTestFighter(0));
        ASSERT_TRUE(LoadTestFighter(1));
        F(0).Action = c.Action;
        F(0).ActionFrame = 0;
        // One frame of the test fighter's action puts slot 1 into actHeld. PlaceHeldFighters then
        // applies the hold data that frame left behind.
        StepFrame();
        ASSERT_EQ(F(1).Action, actHeld);
        PlaceHeldFighters();
        EXPECT_EQ(F(1).X, c.HeldX) << c.Action;
        EXPECT_EQ(F(0).X, c.HolderX) << c.Action;
        const int32_t heldY = c.Action == kTestHoldAction ? F(0).Y + kTestHoldOffsetY : F(1).Y;
        const int32_t holderY = c.Action == kTestHoldAction ? F(0).Y : F(1).Y + kTestHoldOffsetY;
        EXPECT_EQ(F(1).Y, heldY);
        EXPECT_EQ(F(0).Y, holderY);
        EXPECT_EQ(F(1).FacingRight, c.HeldFacing) << c.Action;
        EXPECT_EQ(F(0).FacingRight, c.HolderFacing) << c.Action;
        EXPECT_EQ(F(1).Cell, kTestHeldCell);
        EXPECT_EQ(F(1).Posture, 0);
        // Frame 1 of a plain own action asks for a turn.
        PostHandlerBookkeeping();
        EXPECT_EQ(F(0).TurnRequest, 1);
    }
}

}  // namespace
