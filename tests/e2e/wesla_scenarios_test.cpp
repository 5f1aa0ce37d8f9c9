// Wesla against thessa through the engine's own round loop, from the build's generated data, player 1's
// pad scripted: the charged pillars let go early, late or held to the end (one, two or three pillars,
// thessa's combo scaling held at -8 while any lives); the super dash's hit turning into the jump behind her
// and the explosion, which strikes from its frame 4; the grab super's catch into the finisher, its blackout
// drawing both fighters dark through the hit-stop, both drawn as before once it is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/e2e/round_scenario.h"
#include "tests/support/battle_fixture.h"

namespace {

using namespace round_scenario;

using WeslaRound = RoundScenarioOf<kWeslaId, kThessaId>;

constexpr uint16_t kHK = padButton1 << 3;

constexpr int32_t kPillar = 4;
constexpr int32_t kShortPillar = 7;
constexpr int32_t kExplosion = 8;
constexpr int32_t kBlackout = 10;

// The actions player 1 went through from her own range on, each once per run of it.
struct ActionTrail {
    std::vector<int32_t> Seen;
    void Look() {
        const int32_t a = P1().Action;
        if (a >= actOwnBase && (Seen.empty() || Seen.back() != a)) Seen.push_back(a);
    }
};

// Player 1's objects, each listed by its kind when first seen.
struct WeslaNewObjects {
    std::vector<bool> Live = std::vector<bool>(kObjectSlots, false);
    std::vector<int32_t> Kinds;
    void Look(int32_t first, int32_t last) {
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = P1().Objects[i];
            const bool mine = o.Live != 0 && o.Kind >= first && o.Kind <= last;
            if (mine && !Live[static_cast<size_t>(i)]) Kinds.push_back(o.Kind);
            Live[static_cast<size_t>(i)] = mine;
        }
    }
};

// Down, down-back, then back with LP and HP pressed together starts the charged pillars; HP held on charges
// them. Let go on frame 20 the short release puts out one pillar, on frame 45 the middle one a short pillar
// and a pillar, and held past 58 the full move two short pillars and a pillar. While any pillar lives,
// thessa's combo scaling (set to 3 here) is held at -8.
TEST_F(WeslaRound, ChargedPillarsByHowLongHpIsHeld) {
    const struct {
        const char* Name;
        int32_t ReleaseAt;  // frame of 1328 on which HP is let go; -1 held to its end
        std::vector<int32_t> Actions;
        std::vector<int32_t> Pillars;
    } cases[] = {
        {"early", 20, {wsBackEx, wsBackExShort}, {kPillar}},
        {"late", 45, {wsBackEx, wsBackExMiddle}, {kShortPillar, kPillar}},
        {"held", -1, {wsBackEx}, {kShortPillar, kShortPillar, kPillar}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Far apart: no pillar reaches her.
        Start(16000, 56000, 32000);
        P2().ComboScaling = 3;
        const uint16_t back = padLeft;
        const std::vector<TPadStep> pad = {
            {30, padDown}, {33, padDown | back}, {36, back}, {38, back | kLP | kHP}, {40, kHP},
        };
        ActionTrail trail;
        WeslaNewObjects pillars;
        int32_t liveFrames = 0;
        int32_t heldFrames = 0;
        bool released = false;
        Play(200, pad, [&](TFrameTag tag, int32_t) {
            if (tag != TFrameTag::Round) return;
            trail.Look();
            pillars.Look(kPillar, kShortPillar);
            if (!released && P1().Action == wsBackEx && P1().ActionFrame == c.ReleaseAt) {
                SetPad(0, 0);
                released = true;
            }
            if (c.ReleaseAt < 0 && P1().Action != wsBackEx && !trail.Seen.empty()) SetPad(0, 0);
            if (CountLive(kPillar) + CountLive(kShortPillar) == 0) return;
            ++liveFrames;
            heldFrames += P2().ComboScaling == -8;
        });
        EXPECT_EQ(released, c.ReleaseAt >= 0);
        EXPECT_EQ(trail.Seen, c.Actions);
        EXPECT_EQ(pillars.Kinds, c.Pillars);
        EXPECT_GT(liveFrames, 0);
        EXPECT_EQ(heldFrames, liveFrames);
    }
}

// Forward, back, down, forward with LP: the super dash; thessa, holding towards wesla so that she does not
// guard, is hit, and the dash turns into the jump behind her, which sets off the explosion. The explosion
// keeps its attack off through its frames 0-3 and strikes with its frame 4.
TEST_F(WeslaRound, SuperDashHitTurnsIntoTheExplosionLiveFromItsFrameFour) {
    Start(20000, 32000, 32000);
    SwitchGuardOff();
    const uint16_t f = padRight;
    const std::vector<TPadStep> pad = {
        {30, f}, {32, padLeft}, {35, padDown}, {38, f}, {40, f | kLP}, {41, 0},
    };
    SetPad(1, padRight | padDown);  // she faces left: forward, crouching
    ActionTrail trail;
    int32_t slot = -1;
    int32_t lastFrame = -1;
    std::string offRuns;  // runs of the explosion seen with the attack on before its frame 4
    int32_t struckOnRun = -1;
    int32_t life = 0;
    Play(200, pad, [&](TFrameTag tag, int32_t) {
        if (tag == TFrameTag::Round) trail.Look();
        if (slot < 0) {
            slot = FindObject(kExplosion);
            life = P2().Life;
        }
        if (slot < 0) return;
        const TFighterObject& o = P1().Objects[slot];
        if (o.Live == 0 || o.Kind != kExplosion || o.Frame == lastFrame) return;
        lastFrame = o.Frame;
        // o.Frame runs done: the last one was the handler's frame o.Frame - 1.
        if (o.Frame <= 4 && o.AttackOff == 0) offRuns += std::to_string(o.Frame - 1) + " ";
        if (struckOnRun < 0 && P2().Life < life) struckOnRun = o.Frame - 1;
        life = P2().Life;
    });
    EXPECT_EQ(trail.Seen, (std::vector<int32_t>{wsSuper, wsSuperBlast}));
    ASSERT_GE(slot, 0) << "no explosion";
    EXPECT_EQ(offRuns, "");
    EXPECT_EQ(struckOnRun, 4);
}

// Down tapped, then down again with HP and HK pressed: the grab super. Its super freeze, then the catch:
// thessa is taken into the finisher and the blackout runs its 13 frames inside the catch's hit-stop,
// drawing both fighters as their empty effect cell without shadow or trail on a hidden stage. Nothing
// redraws them until the fight moves on again; from then on thessa's own handlers draw her, the stage is
// back, and wesla is drawn from her sprites once her finisher (unseen by its own rows) is over.
TEST_F(WeslaRound, GrabSuperCatchesIntoTheFinisherUnderTheBlackout) {
    Start(20000, 24000, 32000);
    const std::vector<TPadStep> pad = {{30, padDown}, {32, 0}, {34, padDown | kHP | kHK}, {36, 0}};
    ActionTrail trail;
    int32_t superFreeze = 0;
    int32_t slot = -1;
    int32_t lastFrame = 0;
    bool wasLive = false;
    int32_t runs = 0;
    int32_t runsInRound = 0;
    int32_t dark = 0;
    int32_t goneAtFrame = -1;  // her finisher's frame when the blackout was gone
    int32_t resumed = 0;       // round frames from the first on which the handlers ran again
    int32_t shown = 0;         // of those, frames on which both are drawn from their sprites, the stage too
    bool weslaBack = false;
    Play(200, pad, [&](TFrameTag tag, int32_t) {
        superFreeze += tag == TFrameTag::SuperFreeze;
        if (tag == TFrameTag::Round) trail.Look();
        if (slot < 0) slot = FindObject(kBlackout);
        if (slot < 0) return;
        const TFighterObject& o = P1().Objects[slot];
        const bool live = o.Live != 0 && o.Kind == kBlackout;
        // A run shows as its frame counter moving on; the last one frees it.
        if ((live && o.Frame != lastFrame) || (wasLive && !live)) {
            lastFrame = o.Frame;
            ++runs;
            runsInRound += tag == TFrameTag::Round;
            bool both = P1().HideStage == 1;
            for (const TFighterRecord* r : {&P1(), &P2()}) {
                both = both && r->CellSheet == 1 && r->BackCellSheet == 1 && r->Cell == 0 &&
                       r->BackCell == 0 && r->NoShadow == 1 && r->Afterimages == 0;
            }
            dark += both;
        }
        if (wasLive && !live) goneAtFrame = P1().ActionFrame;
        wasLive = live;
        if (goneAtFrame < 0 || tag != TFrameTag::Round) return;
        if (resumed == 0 && P1().ActionFrame == goneAtFrame) return;
        ++resumed;
        shown += P2().CellSheet == 0 && P2().NoShadow == 0 && P1().NoShadow == 0 && P1().HideStage == 0;
        weslaBack = weslaBack || (P1().Action != wsTopGrabFinisher && P1().CellSheet == 0);
    });
    EXPECT_GT(superFreeze, 0);
    ASSERT_GE(trail.Seen.size(), 2u);
    EXPECT_EQ(trail.Seen[0], wsTopSuperHeavy);
    EXPECT_EQ(trail.Seen[1], wsTopGrabFinisher);
    ASSERT_GE(slot, 0) << "no blackout";
    EXPECT_EQ(runs, 13);
    EXPECT_EQ(runsInRound, 0) << "it lives within the catch's hit-stop";
    EXPECT_EQ(dark, 13);
    ASSERT_GT(resumed, 0);
    EXPECT_EQ(shown, resumed);
    EXPECT_TRUE(weslaBack);
}

}  // namespace
