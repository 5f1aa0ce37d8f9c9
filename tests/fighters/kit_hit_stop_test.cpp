// The kit's hit-stop entry: one entry writes the flag and the length together, a row's entry replaces the
// fixed one for its frames, the entry by reaction code clears the flag alone, a hook writes the same pair,
// and a listing shows the record fields each writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fighters/kit/def_print.h"
#include "fighters/kit/kit.h"
#include "framework/record.h"

namespace kit_hit_stop_test {

namespace {

using namespace kit;

// What an earlier move left: a length of its own and the flag still up.
constexpr int32_t kStale = 13;

void HookStop(int32_t slot) { kit::SetHitStop(FighterRecords[slot], 7); }

constexpr ActionRow kRows[] = {
    {.At = Frame(0), .Extras = {kit::HitStop(36)}},       {.At = Frame(1), .Extras = {kit::HitStop(0)}},
    {.At = Frame(2), .Extras = {kit::ReactionHitStop()}}, {.At = Frame(3)},
    {.At = Frame(4), .Call = KIT_HOOK(HookStop)},
};
constexpr ActionDef kPlain{.Name = "plain", .Rows = kRows};
constexpr ActionDef kFixedFour{.Name = "fixed four", .Every = {kit::HitStop(4)}, .Rows = kRows};

TEST(KitHitStop, OneEntryWritesTheFlagAndTheLength) {
    const struct {
        const char* What;
        const ActionDef* Def;
        int32_t Frame;
        int32_t Flag;
        int32_t Length;
    } cases[] = {
        {"a length", &kPlain, 0, 1, 36},
        {"no stop at all", &kPlain, 1, 1, 0},
        {"by reaction code: the flag down, the length left", &kPlain, 2, 0, kStale},
        {"a row without one writes neither", &kPlain, 3, 1, kStale},
        {"a hook's", &kPlain, 4, 1, 7},
        {"the row's length over the fixed one", &kFixedFour, 0, 1, 36},
        {"the fixed length under a row's zero", &kFixedFour, 1, 1, 0},
        {"by reaction code over the fixed one", &kFixedFour, 2, 0, 4},
        {"the fixed one alone", &kFixedFour, 3, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TFighterRecord& r = FighterRecords[0];
        r.HitStopOverride = 1;
        r.HitStopFrames = kStale;
        r.ActionFrame = c.Frame;
        RunAction(0, *c.Def);
        EXPECT_EQ(r.HitStopOverride, c.Flag);
        EXPECT_EQ(r.HitStopFrames, c.Length);
    }
}

TEST(KitHitStop, ListingsShowBothRecordFields) {
    EXPECT_EQ(FormatRow(kRows[0]), "HitStopOverride 1, HitStopFrames 36");
    EXPECT_EQ(FormatRow(kRows[1]), "HitStopOverride 1, HitStopFrames 0");
    EXPECT_EQ(FormatRow(kRows[2]), "HitStopOverride 0");
    const std::string text = FormatActionDef(kFixedFour);
    EXPECT_NE(text.find("HitStopOverride 1, HitStopFrames 4"), std::string::npos) << text;
}

}  // namespace

}  // namespace kit_hit_stop_test
