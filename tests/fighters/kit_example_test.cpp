// A small data-driven action and setup table, written the way a fighter's tables are written.
#include <gtest/gtest.h>

#include "fighters/kit/kit.h"
#include "framework/record.h"

namespace kit_example_test {

namespace {

using namespace kit;

// Frame 0 shows cell 199, asks for a turn and opens neutral groups 5-7. Frames 1-2 show 200 with
// groups 4-7. Frame 3 onward shows 200 with groups 1-7.
constexpr ActionRow kLandRows[] = {
    {.At = Frame(0), .Cell = 199, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
    {.At = Frames(1, 2), .Cell = 200, .Cancel = N(Groups(4, 7))},
    {.At = FramesFrom(3), .Cell = 200, .Cancel = N(Groups(1, 7))},
};
// AttackOffEveryFrame makes each call write AttackOff 1. GoesTo(4, actStand) leaves the action
// once four frames have played.
constexpr ActionDef kLand{.Name = "land",
                          .Posture = psStand,
                          .AttackOffEveryFrame = true,
                          .Rows = kLandRows,
                          .End = GoesTo(4, actStand)};

TEST(KitExample, LandingTablePlaysFourFramesThenGoesToStandWithTheCounterRunning) {
    TFighterRecord& r = FighterRecords[0];
    r.Action = actLand;
    r.ActionFrame = 0;
    const int32_t cells[] = {199, 200, 200, 200};
    for (int32_t f = 0; f < 4; ++f) {
        // TurnRequest is cleared before each call, so the check below sees only what that call
        // wrote. Only frame 0's extras set it.
        r.TurnRequest = 0;
        DefHandler<kLand>(0);
        EXPECT_EQ(r.Cell, cells[f]) << f;
        EXPECT_EQ(r.TurnRequest, f == 0 ? 1 : 0) << f;
        EXPECT_EQ(r.AttackOff, 1);
    }
    // After the fourth call the action has become actStand.
    EXPECT_EQ(r.Action, actStand);
    // ActionFrame reads 4, not 0, so the switch keeps the running counter instead of restarting
    // it.
    EXPECT_EQ(r.ActionFrame, 4);
    // The last row played, frame 3, opened neutral groups 1-7 only, so group 1 is open on none and
    // still closed on guard.
    EXPECT_EQ(r.CancelOnNone[1], 1);
    EXPECT_EQ(r.CancelOnGuard[1], 0);
}

void Idle(int32_t) {}
void FreeKind(int32_t, int32_t) {}

// Own actions are listed by number, one as plain code and one as a table wrapped by Data.
constexpr OwnAction kOwn[] = {{1280, KIT_CODE(Idle)}, {1326, Data<kLand>()}};
constexpr KindEntry kKinds[] = {{1, KIT_KIND(FreeKind)}};
// Limits land from kind 1 upward: entry 0 becomes ObjectKindLimits[1] and entry 2 becomes
// ObjectKindLimits[3], as checked below.
constexpr uint8_t kLimits[] = {32, 1, 1};
constexpr std::string_view kQuotes[] = {"first line", "", "", "second quote"};

constexpr FighterDef kExample{
    .Name = "example",
    .CharacterId = 3,
    .DefaultOwn = KIT_CODE(Idle),
    .DefaultKind = KIT_KIND(FreeKind),
    .CpuThink = KIT_CODE(Idle),
    .GaugeHook = KIT_CODE(Idle),
    .Overrides = {.Stand = KIT_CODE(Idle), .Land = Data<kLand>()},
    .GroundReader = KIT_CODE(Idle),
    .CrouchReader = KIT_CODE(Idle),
    .AirReader = KIT_CODE(Idle),
    .OwnActions = kOwn,
    .Kinds = kKinds,
    .KindLimits = kLimits,
    .Constants = {.AirDrag = 100, .GravityGrowth = 0.98, .CpuRange = 7800},
    .Names = {.SpriteSheet = "EXAMPLE\\EXAMPLE.GPC"},
    .QuoteCount = 2,
    .QuoteCells = kQuotes,
    .SpriteSheetHeight = 4800,
};

TEST(KitExample, SetupTableFillsTheRecord) {
    ApplyFighterDef(0, kExample);
    const TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(r.CharacterId, 3);
    // The Land override and own action 1326 both resolve to the same table handler.
    EXPECT_EQ(r.ActionHandlers[actLand], DefHandler<kLand>);
    EXPECT_EQ(r.ActionHandlers[1326], DefHandler<kLand>);
    // 2560 is named nowhere in the def. The expected Idle matches DefaultOwn.
    EXPECT_EQ(r.ActionHandlers[2560], &Idle);
    EXPECT_EQ(r.ObjectKindLimits[1], 32);
    EXPECT_EQ(r.ObjectKindLimits[3], 1);
    EXPECT_EQ(ShortStringView(r.SpriteSheetName), "EXAMPLE\\EXAMPLE.GPC");
    EXPECT_EQ(r.VictoryQuoteCount, 2);
    EXPECT_EQ(VictoryQuoteLine(r, 1, 0), "second quote");
    // Exact equality on a double: the constant must reach the record with no arithmetic applied.
    EXPECT_EQ(r.GravityGrowth, 0.98);
}

}  // namespace

}  // namespace kit_example_test
