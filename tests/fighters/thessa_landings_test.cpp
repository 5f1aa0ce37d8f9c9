// Thessa's landings, short recoveries and wake-up, frame by frame: cell, the groups open without
// contact, the turn and throw-protection extras, and how each ends.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/frame_steps.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"

namespace thessa_landings_test {

namespace {

using fighter_test::HandlerOf;

// Marks a band whose handler leaves Cell alone, so the loop expects the kMarkCell value it wrote
// before the call to still be there.
constexpr int32_t kKept = -1;
// This value is written into Cell before every call, so a frame whose handler sets no cell shows
// this value and not one left over from the previous frame.
constexpr int32_t kMarkCell = 4321;
// These are the Band.Turn codes. 0 expects TurnRequest to be 0 on every frame of the band. 1
// expects it to be 1 only on the band's first frame. 2 expects it to be 1 on every frame.
constexpr int32_t kNoTurn = 0;
constexpr int32_t kTurnFirst = 1;
constexpr int32_t kTurnEvery = 2;

TFighterRecord& Own() { return FighterRecords[0]; }

// Sets bits first through last inclusive, so the range needs last below 32. For example, Groups(5,
// 7) is 0xE0 and Groups(1, 7) is 0xFE.
uint32_t Groups(int32_t first, int32_t last) {
    uint32_t m = 0;
    for (int32_t g = first; g <= last; ++g) m |= 1u << g;
    return m;
}

// Packs side 0's CancelOnNone row into a mask with one bit per cancel group whose entry is
// non-zero, so it can be compared with a Band's Open.
uint32_t NoneRow() {
    uint32_t m = 0;
    for (int32_t g = 0; g < cgCount; ++g) {
        if (Own().CancelOnNone[g] != 0) m |= 1u << g;
    }
    return m;
}

// Returns true only when no group is open on guard or on hit. Every landing here is expected to
// open groups only without contact.
bool ContactRowsClosed() {
    for (int32_t g = 0; g < cgCount; ++g) {
        if (Own().CancelOnGuard[g] != 0 || Own().CancelOnHit[g] != 0) return false;
    }
    return true;
}

// Describes a run of consecutive frames, First through Last inclusive, that all expect the same
// results after the handler call.
struct Band {
    int32_t First, Last;
    int32_t Cell;  // kKept: the cell is not written
    uint32_t Open;
    int32_t Turn;  // TurnRequest: kNoTurn, kTurnFirst (the band's first frame) or kTurnEvery
    // This is the value expected after the call. When it is 0 the loop also clears ThrowProtection
    // before each call. When it is non-zero the field carries over from the previous frame, so the
    // handler's own write is what gets checked.
    int32_t ThrowProtection;
};

struct LandingCase {
    const char* What;
    int32_t Action;
    std::vector<Band> Bands;
    // Gives the total number of frames. The bands must cover 0 to Length - 1 without gaps, because
    // the loop asserts the counter on each frame.
    int32_t Length;
    bool NextStandUp;  // ends by asking for 30; else goes to 1 with the counter running on
};

// Runs each landing from frame 0 and calls its handler once per frame. The handler itself must
// advance ActionFrame by one per call, which the assert at the top of each frame checks.
TEST(ThessaLandings, FrameByFrame) {
    // The three shared masks are 0xE0, 0xF0 and 0xF8.
    const uint32_t k57 = Groups(5, 7), k47 = Groups(4, 7), k37 = Groups(3, 7);
    const std::vector<LandingCase> cases = {
        {"land",
         actLand,
         {{0, 0, 199, k57, kTurnFirst, 0},
          {1, 1, 200, k47, kNoTurn, 0},
          {2, 2, 200, Groups(2, 2) | k47, kNoTurn, 0},
          {3, 3, 200, Groups(1, 7), kTurnFirst, 0}},
         4,
         false},
        {"long landing",
         actLandLong,
         {{0, 0, 199, Groups(7, 7), kTurnFirst, 2},
          {1, 4, 199, k57, kNoTurn, 0},
          {5, 8, 199, k47, kNoTurn, 0},
          {9, 11, 200, k47, kNoTurn, 0},
          {12, 16, 200, k37, kNoTurn, 0},
          {17, 17, 200, k37, kTurnFirst, 0}},
         18,
         false},
        {"long landing by its own number",
         thsLongLanding,
         {{0, 0, 199, Groups(7, 7), kTurnFirst, 2},
          {1, 4, 199, k57, kNoTurn, 0},
          {5, 8, 199, k47, kNoTurn, 0},
          {9, 11, 200, k47, kNoTurn, 0},
          {12, 16, 200, k37, kNoTurn, 0},
          {17, 17, 200, k37, kTurnFirst, 0}},
         18,
         false},
        {"landing after the dash attacks",
         thsDashAttackLanding,
         {{0, 0, 199, Groups(7, 7), kTurnFirst, 2},
          {1, 4, 199, k57, kNoTurn, 0},
          {5, 6, 200, k47, kNoTurn, 0},
          {7, 7, 200, k47, kTurnFirst, 0}},
         8,
         false},
        {"landing after the air specials",
         thsAirSpecialLanding,
         {{0, 0, 199, Groups(7, 7), kTurnFirst, 2},
          {1, 8, 199, k47, kNoTurn, 0},
          {9, 9, 200, k47, kNoTurn, 0},
          {10, 15, 200, k37, kNoTurn, 0},
          {16, 16, kKept, k37, kNoTurn, 0},
          {17, 17, 200, k37, kTurnFirst, 0}},
         18,
         false},
        {"short landing",
         thsShortLanding,
         {{0, 1, 199, k57, kNoTurn, 0}, {2, 4, 200, k57, kTurnEvery, 0}},
         5,
         false},
        {"wake-up",
         actWakeUp,
         {{0, 7, 256, 0, kNoTurn, 6}, {8, 11, 257, 0, kNoTurn, 6}, {12, 15, 257, k37, kNoTurn, 6}},
         16,
         true},
    };
    for (const LandingCase& c : cases) {
        TActionHandler handler = HandlerOf(ThessaDef(), c.Action);
        ASSERT_NE(handler, nullptr) << c.What;
        // Only Action, ActionFrame and ThrowProtection are reset between cases. Every other field
        // carries over from the case before.
        Own().Action = c.Action;
        Own().ActionFrame = 0;
        Own().ThrowProtection = 0;
        for (const Band& b : c.Bands) {
            for (int32_t f = b.First; f <= b.Last; ++f) {
                ASSERT_EQ(Own().ActionFrame, f) << c.What;
                ApplyFighterFrameDefaults();
                // Cell and AttackOff are marked after the frame defaults, so the checks below see
                // only what the handler wrote. AttackOff must come out as 1 on every frame.
                Own().Cell = kMarkCell;
                Own().AttackOff = 0;
                if (b.ThrowProtection == 0) Own().ThrowProtection = 0;
                handler(0);
                EXPECT_EQ(Own().Cell, b.Cell == kKept ? kMarkCell : b.Cell) << c.What << " frame " << f;
                EXPECT_EQ(NoneRow(), b.Open) << c.What << " frame " << f;
                EXPECT_TRUE(ContactRowsClosed()) << c.What << " frame " << f;
                EXPECT_EQ(Own().TurnRequest,
                          b.Turn == kTurnEvery || (b.Turn == kTurnFirst && f == b.First) ? 1 : 0)
                    << c.What << " frame " << f;
                EXPECT_EQ(Own().ThrowProtection, b.ThrowProtection) << c.What << " frame " << f;
                EXPECT_EQ(Own().AttackOff, 1) << c.What << " frame " << f;
                EXPECT_EQ(Own().Posture, psStand) << c.What << " frame " << f;
                // The wake-up is also expected to switch its hurt boxes off and hold
                // InvulnerableTime at 1 on every frame.
                if (c.Action == actWakeUp) {
                    EXPECT_EQ(Own().HurtOff, 1) << f;
                    EXPECT_EQ(Own().InvulnerableTime, 1) << f;
                }
                // On a landing's last frame the handler is expected to have switched itself to
                // actStand already, so the action check is skipped there. The wake-up instead
                // keeps its action and leaves actStandUp in NextAction.
                const bool last = f == c.Length - 1;
                if (!last || c.NextStandUp) {
                    EXPECT_EQ(Own().Action, c.Action) << c.What << " frame " << f;
                }
                EXPECT_EQ(Own().NextAction, last && c.NextStandUp ? actStandUp : -1)
                    << c.What << " frame " << f;
            }
        }
        // A landing ends on actStand with the counter at Length, for example 4 for the plain land.
        // This is checked after its last call.
        if (!c.NextStandUp) {
            EXPECT_EQ(Own().Action, actStand) << c.What;
            EXPECT_EQ(Own().ActionFrame, c.Length) << c.What;
        }
    }
}

// Only the air special landing offers a throw here. Holding one light button and pressing the
// other, recorded in InputHistory entry 1, asks for thsThrow on frames 0, 9 and 17 but not on
// frame 5.
TEST(ThessaLandings, ThrowOutOfTheAirSpecialLanding) {
    const struct {
        int32_t Frame;
        bool HoldLP, HoldLK;
        int32_t Press;
        int32_t Next;
    } cases[] = {
        {0, kTurnFirst, kNoTurn, inpLK, thsThrow},
        {9, kNoTurn, kTurnFirst, inpLP, thsThrow},
        {17, kTurnFirst, kNoTurn, inpLK, thsThrow},
        {5, kTurnFirst, kNoTurn, inpLP, -1},
        {5, kNoTurn, false, inpLK, -1},
    };
    TActionHandler handler = HandlerOf(ThessaDef(), thsAirSpecialLanding);
    ASSERT_NE(handler, nullptr);
    for (const auto& c : cases) {
        Own().Action = thsAirSpecialLanding;
        Own().ActionFrame = c.Frame;
        Own().HoldLP = c.HoldLP ? 3 : 0;
        Own().HoldLK = c.HoldLK ? 3 : 0;
        // The history is cleared for each case so that only entry 1 carries a press.
        for (int32_t& e : Own().InputHistory) e = 0;
        Own().InputHistory[1] = c.Press;
        ApplyFighterFrameDefaults();
        handler(0);
        // A NextAction of -1 means the handler asked for no follow-up.
        EXPECT_EQ(Own().NextAction, c.Next) << c.Frame;
    }
}

}  // namespace

}  // namespace thessa_landings_test
