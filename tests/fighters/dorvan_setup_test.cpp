// Dorvan's setup: his table passes the kit's checks and loads into either side; his default kind ends an
// object after one frame; his ten quotes, nine with a first line of the planned length and the tenth
// empty; his kind limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/object_frame.h"
#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/short_string.h"
#include "tests/fighters/dorvan_sandbox.h"

namespace dorvan_setup_test {

namespace {

using fighter_test::Own;

class DorvanSetup : public DorvanSandbox {
protected:
    static TFighterObject& Put(int32_t index, int32_t kind) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        o.X = Own().X;
        o.Y = 15000;
        o.VelocityY = 500;
        o.MomentumX = 300;
        o.AttackOff = 0;
        o.HurtOff = 0;
        o.PushOff = 0;
        o.Cell = 7;
        return o;
    }
};

TEST_F(DorvanSetup, HisTableKeepsToTheKitsRangesAndTheRosterFindsIt) {
    EXPECT_EQ(kit::CheckFighterDef(DorvanDef()), "");
    EXPECT_EQ(FindFighterDef("Dorvan"), &DorvanDef());
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, kDorvanId);
        EXPECT_EQ(r.CpuThink, DorvanCpuThink);
        EXPECT_EQ(r.GroundReader, DorvanGroundReader);
        EXPECT_EQ(r.CrouchReader, DorvanGroundReader);
        EXPECT_EQ(r.AirReader, DorvanAirReader);
        // Shared handlers: the long landing and the back dash sit at two numbers each.
        EXPECT_EQ(r.ActionHandlers[actLandLong], r.ActionHandlers[dvnLongLanding]);
        EXPECT_EQ(r.ActionHandlers[actBackStep], DorvanBackDash);
        EXPECT_EQ(r.ActionHandlers[dvnBackDash], DorvanBackDash);
        EXPECT_EQ(r.ActionHandlers[dvnDash], DorvanDash);
        EXPECT_EQ(r.CpuRange, 7000);
        EXPECT_EQ(r.CpuDashMargin, 1400);
        EXPECT_EQ(r.GravityStart, 28);
        EXPECT_EQ(r.GravityGrowth, 0.62);
        EXPECT_EQ(ShortStringView(r.PortraitSheetName), "NO");
    }
}

// Kind 30 has no handler of its own: the default parks the object and ends it after its first frame.
TEST_F(DorvanSetup, AnObjectOfAKindWithoutAHandlerVanishesAfterOneFrame) {
    for (int32_t kind : {0, 27, 30, 127}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(5, kind);
        ApplyObjectDefaults();
        Own().ObjectKindHandlers[kind](0, 5);
        EXPECT_EQ(o.Live, 0);
        EXPECT_EQ(o.VelocityY, 0);
        EXPECT_EQ(o.MomentumX, 0);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.RunsInFreeze, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Cell, 0);
    }
    // In a stepped frame too.
    Put(6, 30);
    StepSandboxFrame();
    EXPECT_EQ(Own().Objects[6].Live, 0);
}

// Ten quotes of three cells: nine with a first line, every written line different and of its planned
// length, and a tenth of three empty lines, drawn one win in ten.
TEST_F(DorvanSetup, TenQuotesTheTenthWithoutWords) {
    const TFighterRecord& r = Own();
    ASSERT_EQ(r.VictoryQuoteCount, 10);
    const int32_t lengths[30] = {26, 26, 0, 14, 28, 24, 32, 14, 0,  18, 26, 0,  20, 36, 34,
                                 24, 34, 0, 24, 30, 14, 12, 36, 36, 24, 26, 38, 0,  0,  0};
    std::set<std::string_view> seen;
    for (int32_t q = 0; q < r.VictoryQuoteCount; ++q) {
        EXPECT_EQ(VictoryQuoteLine(r, q, 0).empty(), q == 9) << q;
        for (int32_t l = 0; l < 3; ++l) {
            const std::string_view line = VictoryQuoteLine(r, q, l);
            EXPECT_EQ(static_cast<int32_t>(line.size()), lengths[3 * q + l]) << q << " " << l;
            if (!line.empty()) {
                EXPECT_TRUE(seen.insert(line).second) << line;
            }
        }
    }
    EXPECT_EQ(seen.size(), 23u);
}

TEST_F(DorvanSetup, KindOneAllowsThirtyTwoAndTheOtherShotsOne) {
    EXPECT_TRUE(ObjectKindBelowLimit(0, 2));
    Put(0, 2);
    EXPECT_FALSE(ObjectKindBelowLimit(0, 2));
    EXPECT_FALSE(ObjectKindBelowLimit(0, 13));  // no limit written: never below it
    for (int32_t i = 0; i < 31; ++i) Put(10 + i, 1);
    EXPECT_TRUE(ObjectKindBelowLimit(0, 1));
    Put(41, 1);
    EXPECT_FALSE(ObjectKindBelowLimit(0, 1));
    EXPECT_TRUE(ObjectKindBelowLimit(1, 1));  // the other side's count is its own
}

// A number still to be filled stands him back up; the gauge hook shows no extra gauge.
TEST_F(DorvanSetup, TheGaugeStaysHidden) {
    Own().ExtraGaugeVisible = 1;
    Own().ExtraGaugeValue = 9;
    DorvanGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
    EXPECT_EQ(Own().ExtraGaugeValue, 0);
    EXPECT_EQ(Own().ExtraGaugeMax, 300);
    EXPECT_EQ(Own().ExtraGaugeColour, 231);
    EXPECT_EQ(Own().ExtraGaugeStyle, 0);
}

}  // namespace

}  // namespace dorvan_setup_test
