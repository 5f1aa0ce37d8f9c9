// Listings of tables in the notation the move tables are written in.
#include <gtest/gtest.h>

#include <string>

#include "fighters/kit/def_print.h"
#include "fighters/kit/kit.h"

namespace kit_print_test {

namespace {

using namespace kit;

// Each case pairs a formatter's output with its expected text. Group masks print as ascending
// lists with runs of three or more joined as ranges: Group(2)|Groups(4,7) gives "{2,4-7}", while
// groups 5 and 6 alone stay "{5,6}". An empty mask prints "{}", an empty cancel set prints
// "closed", and an empty choice prints "kept".
TEST(KitPrint, GroupsCancelsBandsAndChainsInTableNotation) {
    const struct {
        std::string got, want;
    } cases[] = {
        {FormatGroups(0), "{}"},
        {FormatGroups(MaskByte(Groups(3, 7))), "{3-7}"},
        {FormatGroups(MaskByte(Group(2) | Groups(4, 7))), "{2,4-7}"},
        {FormatGroups(MaskByte(Group(5) | Group(6))), "{5,6}"},
        {FormatGroups(MaskByte(Group(0) | Group(7))), "{0,7}"},
        {FormatCancels(kClosed), "closed"},
        {FormatCancels(N(Groups(3, 7))), "N{3-7}"},
        {FormatCancels(GH(Groups(5, 7))), "GH{5-7}"},
        {FormatCancels(NGH(Groups(4, 7))), "NGH{4-7}"},
        {FormatCancels(N(Group(2)) | G(Groups(1, 7)) | H(Group(4))), "N{2} G{1-7} H{4}"},
        {FormatCancelChoice(C(Groups(3, 7))), "C{3-7}"},
        {FormatCancelChoice(Contact(GH(Groups(4, 7)), N(Group(1)))), "Contact(GH{4-7}, N{1})"},
        {FormatCancelChoice(CancelChoice{}), "kept"},
        {FormatBand(Frames(5, 7)), "5-7"},
        {FormatBand(Frame(4)), "4"},
        {FormatBand(FramesFrom(28)), "28 on"},
        {FormatChain(Press(inpLP, 2).Restart()), "LP/2: restart"},
        {FormatChain(Press(inpLP, 4).With(needDown).Next(1290)), "LP/4 + down: next 1290"},
        {FormatChain(Press(inpHK, 2).With(needAfterContact | needNoShortHop).Next(1300)),
         "HK/2 after contact not in a short hop: next 1300"},
    };
    // The loop has no trace, so a failure shows both strings but not which case produced them.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// Close and Slow are only here to be named in the listing, as "if Close" and "hook Slow". Nothing
// in this file runs the action, so their bodies never matter.
bool Close(int32_t) { return true; }
void Slow(int32_t) {}

// These chains belong to the 5-7 band and appear in this order in its line. A chain with no press
// prints as "always".
constexpr Chain kJabChains[] = {Press(inpLP, 2).Restart(), Press(inpLP, 2).With(needDown).Next(1290),
                                Always().If(KIT_TEST(Close)).Next(1283)};
// One scheduled spawn at frame 0, listed once under "spawns:" as "0 kind 22 at (3200, -800)".
constexpr ScheduledSpawn kStream[] = {{Frame(0), {22, 3200, -800}}};
// Each row becomes one indented line keyed by its band, with its fields in a fixed order. The last
// row sets nothing, so it prints "-".
constexpr ActionRow kJabRows[] = {
    {.At = Frames(0, 3), .Cell = 7, .Off = true, .Cancel = N(Groups(3, 7))},
    {.At = Frame(4),
     .Cell = 8,
     .On = Attack{acHigh, {10, 10, 10, 10, 10, 10}, 4800, 30},
     .Extras = {{F::HitsLying, 1}},
     .Motion = {{F::StepX, 600}},
     .Spawn = SpawnRequest{27, 800, 0},
     .Sound = 29,
     .Cancel = GH(Groups(3, 7))},
    {.At = Frames(5, 7), .Cell = 8, .Cancel = C(Groups(3, 7)), .Chains = kJabChains, .Call = KIT_HOOK(Slow)},
    {.At = FramesFrom(8)},
};
// The two landing actions print together as "80 when JumpKind is 0, else 81". ReportFrameData with
// Startup 5 and Total 14 prints as "SetFrameData 5/14". Every items print bare and Start items
// print under "frame 0:". GoesTo(14, actStand) prints as "at 14 goes to 1".
constexpr ActionDef kJab{.Name = "jab",
                         .Action = 1280,
                         .Posture = psStand,
                         .AttackLevel = 0,
                         .LandingAction = actLand,
                         .LandingAfterHop = actLandLong,
                         .ReportFrameData = true,
                         .Startup = 5,
                         .Total = 14,
                         .Every = {{F::ComboCost, 3}},
                         .Start = {{F::TurnRequest, 1}},
                         .Schedule = kStream,
                         .Rows = kJabRows,
                         .End = GoesTo(14, actStand)};

// Whole-text equality, so any change of order, spacing or separator in the action listing fails
// this test.
TEST(KitPrint, ActionListingShowsFixedPropertiesEveryBandAndTheEnd) {
    EXPECT_EQ(FormatActionDef(kJab),
              "action jab\n"
              "fixed: Action 1280; Posture 0; AttackLevel 0; LandingAction 80 when JumpKind is 0, else 81; "
              "SetFrameData 5/14; ComboCost 3; frame 0: TurnRequest 1\n"
              "cancels: closed\n"
              "spawns: 0 kind 22 at (3200, -800)\n"
              "  0-3: cell 7; off; N{3-7}\n"
              "  4: cell 8; on: class 0, codes 10 10 10 10 10 10, damage 4800, strength 30; HitsLying 1; "
              "StepX 600; kind 27 at (800, 0); sound 29; GH{3-7}\n"
              "  5-7: cell 8; C{3-7}; LP/2: restart; LP/2 + down: next 1290; always if Close: next 1283; "
              "hook Slow\n"
              "  8 on: -\n"
              "end: at 14 goes to 1\n");
}

// Idle and NoKind only supply names for the fighter listing.
void Idle(int32_t) {}
void NoKind(int32_t, int32_t) {}

// The jab entry holds a data def and the Idle entry holds code. The listing marks data entries
// with "(data)".
constexpr OwnAction kOwn[] = {{1280, Data<kJab>()}, {1305, KIT_CODE(Idle)}};
// Two limits, listed as starting from kind 1 because kSmall sets no first limit kind.
constexpr uint8_t kLimits[] = {32, 1};
constexpr SoundEntry kSounds[] = {{0, "x\\x_01.wav"}, {28, "comonse\\jump_normal.wav"}};
// Three cells are given for a quote count of 1, so the listing reports "1 in 3 cells". Bytes
// outside plain text print as \x escapes with capital hex digits.
constexpr std::string_view kQuotes[] = {"\x82\xa0 hi", "", ""};
// Only Stand and StandUp are overridden, so every other override and reader prints "?". Only
// GravityGrowth is set, so the other constants print 0, as AirDrag does.
constexpr FighterDef kSmall{.Name = "small",
                            .CharacterId = 4,
                            .DefaultOwn = Data<kJab>(),
                            .DefaultKind = KIT_KIND(NoKind),
                            .CpuThink = KIT_CODE(Idle),
                            .GaugeHook = KIT_CODE(Idle),
                            .Overrides = {.Stand = KIT_CODE(Idle), .StandUp = Data<kJab>()},
                            .OwnActions = kOwn,
                            .KindLimits = kLimits,
                            .Sounds = kSounds,
                            .Constants = {.GravityGrowth = 0.98},
                            .Names = {.SpriteSheet = "X\\X.GPC"},
                            .QuoteCount = 1,
                            .QuoteCells = kQuotes,
                            .SpriteSheetHeight = 4800,
                            .EffectSheetHeight = 4000};

// Fragments are found by search, so only each fragment's own text and inner order are fixed, not
// the order between fragments.
TEST(KitPrint, FighterListingGivesOverridesInStoreOrderAndEveryCount) {
    const std::string text = FormatFighterDef(kSmall);
    // Overrides follow store order (1, 20, 30, 10, 31 …), not ascending action number.
    const char* expected[] = {
        "fighter small\nCharacterId 4\nown actions default: jab\nobject kinds default: NoKind\n",
        "overrides: 22\n  1 Idle\n  20 ?\n  30 jab (data)\n  10 ?\n  31 ?\n",
        "  580 ?\n  590 ?\n  600 ?\nGroundReader ?\n",
        "own actions: 2\n  1280 jab (data)\n  1305 Idle\n",
        "limits: 2 from kind 1: 32 1\n",
        "sounds: 2\n  0 x\\x_01.wav\n  28 comonse\\jump_normal.wav\n",
        "constants: 16\n  AirDrag 0\n",
        "  GravityGrowth 0.98\n",
        "names: 22\n  PortraitSheetName \n  SpriteSheetName X\\X.GPC\n",
        "  EffectPaletteNames[7] \n",
        "quotes: 1 in 3 cells\n  0 \"\\x82\\xA0 hi\"\n  1 \"\"\n",
        "heights: SpriteSheetHeight 4800, EffectSheetHeight 4000\n",
    };
    for (const char* e : expected)
        EXPECT_NE(text.find(e), std::string::npos) << e << "\n--- in ---\n" << text;
    // No own entry is at 1400, so RoutineAt falls back to the default own routine, jab.
    EXPECT_EQ(RoutineAt(kSmall, 1400)->Def, &kJab);  // the default own entry
    EXPECT_EQ(RoutineAt(kSmall, actStandUp)->Def, &kJab);
    // 1305 holds code, so its routine has no def.
    EXPECT_EQ(RoutineAt(kSmall, 1305)->Def, nullptr);
    // 180 is neither an override nor an own action, so no routine exists for it.
    EXPECT_EQ(RoutineAt(kSmall, 180), nullptr);
}

}  // namespace

}  // namespace kit_print_test
