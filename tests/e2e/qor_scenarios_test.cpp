// Qor against thessa through the engine's own round loop, from the build's generated data, player 1's pad
// scripted: his heavy punches leave flashes that burst into sparks and falling items, the items caught
// feed his item gauge and both his damage percents; the recall turns the remnants into homing trails that
// heal him and end absorbed into the gauge; the top super's stop plays its scene, turned when thessa
// attacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fighters/qor/qor.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/round_scenario.h"

namespace {

using namespace round_scenario;

using QorRound = RoundScenarioOf<kQorId, kThessaId>;

// Player 1's objects by slot, seen at the end of every frame: how many of each kind came into being
// (a slot turning live, turning into another kind, or starting again at a lower Frame).
class Births {
public:
    // kind, slot, the object as first seen
    using Hook = std::function<void(int32_t, int32_t, const TFighterObject&)>;

    void See(const Hook& onBirth = nullptr) {
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = P1().Objects[i];
            const int32_t kind = o.Live != 0 ? o.Kind : -1;
            const size_t s = static_cast<size_t>(i);
            if (kind >= 0 && kind < kKinds && (kind != kind_[s] || o.Frame < frame_[s])) {
                ++count_[static_cast<size_t>(kind)];
                if (onBirth) onBirth(kind, i, o);
            }
            kind_[s] = kind;
            frame_[s] = o.Frame;
        }
    }
    int32_t Of(int32_t kind) const { return count_[static_cast<size_t>(kind)]; }

private:
    static constexpr int32_t kKinds = 128;
    std::array<int32_t, kKinds> count_{};
    std::array<int32_t, kObjectSlots> kind_ = Fill(-1);
    std::array<int32_t, kObjectSlots> frame_ = Fill(0);

    static std::array<int32_t, kObjectSlots> Fill(int32_t v) {
        std::array<int32_t, kObjectSlots> a{};
        a.fill(v);
        return a;
    }
};

// The heavy punch from afar, tapped at each of the round frames.
std::vector<TPadStep> HeavyPunchesAt(std::initializer_list<int32_t> frames) {
    std::vector<TPadStep> pad;
    for (const int32_t f : frames) {
        pad.push_back({f, kHP});
        pad.push_back({f + 2, 0});
    }
    return pad;
}

constexpr int32_t kFlash = 1;
constexpr int32_t kBurst = 3;
constexpr int32_t kSpark = 4;
constexpr int32_t kItem = 8;
constexpr int32_t kLyingItem = 9;
constexpr int32_t kCaughtItem = 10;
constexpr int32_t kRecalled = 11;
constexpr int32_t kHoming = 12;
constexpr int32_t kAbsorbed = 13;
constexpr int32_t kTopScene = 24;
constexpr int32_t kTopSceneAttacked = 27;
constexpr int32_t kCatch = 108;  // 6 a frame for 18 frames

// Four far heavy punches on thessa from where he stands, each reaching her where the last one pushed her:
// each hit leaves a flash where it lands that becomes a burst halfway from there to her and 16 px higher,
// throwing three items and four sparks. Each item caught by either fighter adds 108 to the gauge, and both
// damage percents follow the gauge on every frame.
TEST_F(QorRound, HeavyPunchesThrowItemsThatFeedTheGaugeAndBothPercents) {
    Start(16000, 24000, 0);
    SwitchGuardOff();
    Births births;
    int32_t halfway = 0;  // bursts placed halfway between their flash and thessa's feet, 16 px higher
    int32_t bursts = 0;
    std::array<TPoint, kObjectSlots> flash{};
    int32_t percentsOff = 0;
    Play(320, HeavyPunchesAt({30, 75, 120, 165}), [&](int32_t) {
        births.See([&](int32_t kind, int32_t slot, const TFighterObject& o) {
            if (kind == kBurst) flash[static_cast<size_t>(slot)] = TPoint{o.X, o.Y};
        });
        // The burst's first call has placed it.
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = P1().Objects[i];
            if (o.Live == 0 || o.Kind != kBurst || o.Frame != 1) continue;
            const TPoint from = flash[static_cast<size_t>(i)];
            ++bursts;
            halfway += o.X == (from.X + P2().X) / 2 && o.Y == (from.Y + P2().Y) / 2 - 1600;
        }
        const int32_t shown = std::min(P1().WorkVars[kQorItemVar], kQorItemMax);
        percentsOff +=
            P1().DamageDealtPercent != 100 + shown / 100 || P1().DamageTakenPercent != 100 + shown / 100;
    });
    constexpr int32_t kHits = 4;
    ASSERT_EQ(births.Of(kFlash), kHits);
    EXPECT_EQ(births.Of(kBurst), kHits);
    EXPECT_EQ(bursts, kHits);
    EXPECT_EQ(halfway, kHits);
    EXPECT_EQ(births.Of(kItem), 3 * kHits);
    EXPECT_EQ(births.Of(kSpark), 4 * kHits);
    // Every item ends lying or caught; at least one was caught.
    EXPECT_EQ(CountLive(kItem) + CountLive(kCaughtItem), 0);
    EXPECT_EQ(births.Of(kLyingItem) + births.Of(kCaughtItem), 3 * kHits);
    ASSERT_GE(births.Of(kCaughtItem), 1);
    EXPECT_EQ(P1().WorkVars[kQorItemVar], kCatch * births.Of(kCaughtItem));
    EXPECT_EQ(percentsOff, 0);
    EXPECT_GT(P1().DamageDealtPercent, 100);
}

// Two heavy punches leave their remnants; the recall (1344, half circle back and heavy punch) turns every
// live one into a recalled remnant, then a homing trail that heals him 16 life a frame for its 36 frames,
// then an absorbed remnant that adds 3 a frame for 16 frames to the gauge.
TEST_F(QorRound, RecallTurnsRemnantsIntoTrailsThatHealHimAndFeedTheGauge) {
    Start(16000, 24000, 12000);
    SwitchGuardOff();
    std::vector<TPadStep> pad = HeavyPunchesAt({30, 75});
    const std::vector<TPadStep> halfCircleBack = {
        {110, padDown}, {112, padRight}, {114, padDown}, {116, padLeft}, {118, padLeft | kHP}, {120, 0},
    };
    pad.insert(pad.end(), halfCircleBack.begin(), halfCircleBack.end());
    Births births;
    bool recalled = false;
    int32_t lifeAtRecall = 0;
    int32_t gaugeAtRecall = 0;
    int32_t remnantsAtRecall = 0;
    Play(260, pad, [&](int32_t frame) {
        // The punches have landed: the recall in a plain round, with room to heal under the ceiling (training
        // would refill him whenever both stand).
        if (frame == 100) {
            TrainingMode = 0;
            P1().Life = P1().LifeMax / 2;
        }
        births.See();
        recalled = births.Of(kRecalled) > 0;
        if (recalled) return;
        // The frame before the recall.
        remnantsAtRecall = 0;
        for (int32_t k : {kBurst, kSpark, kItem, kLyingItem, kCaughtItem}) remnantsAtRecall += CountLive(k);
        lifeAtRecall = P1().Life;
        gaugeAtRecall = P1().WorkVars[kQorItemVar];
    });
    ASSERT_TRUE(recalled);
    // Every remnant live the frame before came back, each through the whole chain.
    EXPECT_GE(remnantsAtRecall, 3);
    EXPECT_EQ(births.Of(kRecalled), remnantsAtRecall);
    EXPECT_EQ(births.Of(kHoming), births.Of(kRecalled));
    EXPECT_EQ(births.Of(kAbsorbed), births.Of(kHoming));
    EXPECT_EQ(CountLive(kRecalled) + CountLive(kHoming) + CountLive(kAbsorbed), 0);
    EXPECT_EQ(P1().Life - lifeAtRecall, 16 * 36 * births.Of(kHoming));
    EXPECT_EQ(P1().WorkVars[kQorItemVar] - gaugeAtRecall, 3 * 16 * births.Of(kAbsorbed));
}

// The top super: LP and LK held while down is tapped twice rise (1357) and dive (1358); the dive's touch
// starts a 30-frame stop in which its scene plays, and he goes on into the strike (1359). Thessa pressing
// heavy punch as the dive comes down has her attack live on the touch: the scene the dive asked for (24)
// turns into its second form (27) on its first frame, which moves both fighters to the middle of the view.
TEST_F(QorRound, TopSuperStopPlaysItsSceneAndTurnsItWhenThessaAttacks) {
    struct Case {
        const char* What;
        bool ThessaAttacks;
        int32_t Scene;  // the scene's kind at the end of each of its frames
    };
    const Case cases[] = {{"thessa stands", false, kTopScene}, {"thessa attacks", true, kTopSceneAttacked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Start(16000, 24000, 20000);
        const uint16_t lights = kLP | kLK;
        const std::vector<TPadStep> pad = {
            {30, lights}, {70, lights | padDown}, {72, lights}, {74, lights | padDown}, {76, lights}, {80, 0},
        };
        // The dive's handler runs before thessa's: on the touch it asks for the scene it asked for on the
        // frame before, from her AttackOff as that frame left it.
        int32_t asked = -1;
        int32_t thessaBefore = -1;
        int32_t thessaAtTouch = -1;  // her AttackOff as the touch leaves it
        int32_t lastAsked = -1;
        int32_t lastThessa = -1;
        int32_t stop = 0;  // stop frames from the touch until the strike goes on
        std::vector<int32_t> sceneKinds;
        int32_t sceneFramesInStop = 0;
        bool centred = true;
        bool struck = false;
        Play(200, pad, [&](TFrameTag tag, int32_t) {
            // Thessa presses light punch late in the dive, so that her jab is live on the touch.
            const bool late =
                P1().Action == qrTopSuperStart + 1 && P1().ActionFrame >= 17 && P1().ActionFrame <= 18;
            SetPad(1, c.ThessaAttacks && late ? kLP : 0);
            const bool touched = P1().Action == qrTopSuperStart + 2 && P1().ActionFrame == 0;
            if (touched && asked < 0) {
                asked = lastAsked;
                thessaBefore = lastThessa;
                thessaAtTouch = P2().AttackOff;
            }
            lastAsked = P1().HitSpawnKind;
            lastThessa = P2().AttackOff;
            if (touched && tag == TFrameTag::HitStop) ++stop;
            struck = struck || (P1().Action == qrTopSuperStart + 2 && P1().ActionFrame > 0);
            const int32_t slot = std::max(FindObject(kTopScene), FindObject(kTopSceneAttacked));
            if (slot < 0) return;
            const TFighterObject& scene = P1().Objects[slot];
            if (sceneKinds.empty() || sceneKinds.back() != scene.Kind) sceneKinds.push_back(scene.Kind);
            sceneFramesInStop += tag == TFrameTag::HitStop && !struck;
            // From its second call on, the second form runs its own routine.
            if (scene.Kind == kTopSceneAttacked && scene.Frame >= 2)
                centred = centred && P1().X == CameraX + 16000 && P2().X == CameraX + 16000;
        });
        EXPECT_EQ(asked, kTopScene);
        EXPECT_EQ(thessaBefore, 1);
        EXPECT_EQ(thessaAtTouch, c.ThessaAttacks ? 0 : 1);
        EXPECT_EQ(sceneKinds, (std::vector<int32_t>{c.Scene}));
        // Frames 0-29 inside the stop; the call on 29 ends it.
        EXPECT_EQ(sceneFramesInStop, 29);
        EXPECT_GE(stop, 30);
        EXPECT_TRUE(centred);
        EXPECT_TRUE(struck);
    }
}

}  // namespace
