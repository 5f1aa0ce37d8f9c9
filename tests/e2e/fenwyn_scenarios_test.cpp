// Fenwyn against thessa through the engine's own round loop, from the build's generated data: the timed
// power-up running its 560 frames into the forced flight and the exhaustion with her damage percentages
// frame by frame, the conjured object brought down on her by a light-punch mash where its crescent is
// drawn and closing where it struck her, and a turret whose shots alternate between her and the opponent,
// meeting her only when she walks into them and leaving her guarding what comes back over her while she
// stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/kit/helpers.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/picture_meeting.h"
#include "tests/e2e/round_scenario.h"
#include "tests/support/battle_fixture.h"

namespace {

using namespace round_scenario;

class FenwynRound : public RoundScenarioOf<kFenwynId, kThessaId> {
protected:
    // A later round (no intro lock), both standing at the given places with full gauges.
    static void Start(int32_t x1, int32_t x2) {
        RoundScenarioOf::Start(x1, x2, 0);
        for (TFighterRecord* r : {&P1(), &P2()}) r->PowerGauge = r->PowerGaugeMax;
    }
};

// Light punch tapped every fourth frame from round frame `from` for 40 frames: the mash that lets the
// conjured object go.
std::vector<TPadStep> LightPunchMash(std::vector<TPadStep> pad, int32_t from = 20) {
    for (int32_t f = from; f < from + 40; f += 4) {
        pad.push_back({f, kLP});
        pad.push_back({f + 2, 0});
    }
    return pad;
}

// The conjured object: a light-punch mash during the super brings the hovering object down on fenwyn
// herself; its blow turns it into the closing blow, which raises the opponent's next damage. The closing
// blow strikes where its crescent is drawn, at her head: the opponent pressed against her stands clear of
// it and keeps her stamina.
TEST_F(FenwynRound, MashBringsTheConjuredObjectDownOnHerThenOntoTheOpponent) {
    Start(30000, 32400);
    const std::vector<TPadStep> pad = LightPunchMash({});
    int32_t slot = -1;
    std::vector<int32_t> kinds;
    bool released = false;
    bool slammed = false;
    int32_t life = 0;
    int32_t scaling = 0;
    const int32_t opponentLife = P2().Stamina;
    Play(240, pad, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) {
            life = P1().Stamina;
            kit::Go(0, fwnDownDownSuper);
        }
        released = released || P1().Action == fwnDownDownSuperSecond;
        if (slot < 0) slot = FindObject(fwkConjureForming);
        if (slot < 0) return;
        const TFighterObject& o = P1().Objects[slot];
        if (o.Live != 0 && (kinds.empty() || kinds.back() != o.Kind)) kinds.push_back(o.Kind);
        slammed = slammed || (P1().Action >= 180 && P1().Action <= 441);
        if (o.Live != 0 && o.Kind == fwkConjureBlow && o.Frame == 1) scaling = P2().ComboScaling;
    });
    EXPECT_TRUE(released);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(kinds, (std::vector<int32_t>{fwkConjureForming, fwkConjureHovering, fwkConjureFalling,
                                           fwkConjureBlow}));
    EXPECT_TRUE(slammed);
    EXPECT_LT(P1().Stamina, life);
    EXPECT_EQ(scaling, -55);
    EXPECT_EQ(P2().Stamina, opponentLife);
}

// The conjured object called by her pad (down, then down again with light punch and light kick held) and
// let go by the mash, at each moment of the mash's cycle, falls onto her: it strikes her once its drawn
// crescent touches her drawn body, never while the crescent still hangs clear of her head, and is never
// drawn into her without striking. Its closing blow, drawn where the fall struck her, reaches as far as
// the crescent is drawn: the opponent pressed against her is drawn clear of it and is not touched.
class FenwynConjureLetGo : public FenwynRound, public ::testing::WithParamInterface<int32_t> {};

TEST_P(FenwynConjureLetGo, TheFallingObjectMeetsHerWhereItsCrescentIsDrawn) {
    using namespace picture_meeting;
    Start(30000, 32400);
    const std::vector<TPadStep> pad =
        LightPunchMash({{4, padDown}, {6, 0}, {8, padDown | kLP | kLK}, {10, 0}}, GetParam());
    // The object while its attack is on and both fighters, as the hit test finds them.
    int32_t kind = 0;
    TPicture object;
    TPicture shown[2];
    int32_t strikes = 0;
    int32_t blows = 0;
    bool blowStruck = false;
    TMeeting blowMeeting;
    PlaySteps(120, pad, [&](int32_t step, int32_t frame) {
        const int32_t slot = std::max(FindObject(fwkConjureFalling), FindObject(fwkConjureBlow));
        if (step == kStepObjectClashes) {
            const bool armed = slot >= 0 && P1().Objects[slot].AttackOff == 0;
            kind = armed ? P1().Objects[slot].Kind : 0;
            object = armed ? ObjectPicture(0, slot) : TPicture{};
            shown[0] = FighterPicture(0);
            shown[1] = FighterPicture(1);
        }
        if (step != kStepObjectHits || kind == 0) return;
        const bool struck = P1().Objects[slot].HitResult != 0;
        if (kind == fwkConjureFalling) {
            const TMeeting m = Meet(object, shown[0]);
            EXPECT_TRUE(struck ? m.Touching() : !m.Overlap)
                << "round frame " << frame << (struck ? ": struck " : ": drawn into her, ") << m.Gap
                << " px apart";
            strikes += struck ? 1 : 0;
        } else {
            ++blows;
            blowStruck = struck;
            blowMeeting = Meet(object, shown[1]);
        }
    });
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(blows, 1);
    EXPECT_FALSE(blowStruck);
    EXPECT_FALSE(blowMeeting.Touching());
}

INSTANTIATE_TEST_SUITE_P(FenwynRound, FenwynConjureLetGo, ::testing::Range(14, 22));

// The timed power-up: 560 of the timer's frames with her damage raised and her intake lowered, the gauge
// showing the time left; then the forced flight with a full gauge, the exhaustion with its raised intake
// and countdown, and the plain percentages after.
TEST_F(FenwynRound, PowerUpRunsItsTimeIntoTheFlightAndTheExhaustion) {
    Start(20000, 40000);
    std::vector<int32_t> actions;
    int32_t timerFrames = 0;
    int32_t exhaustedFrames = 0;
    int32_t plainAfter = 0;
    bool fullAtFlight = false;
    Play(1000, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, fwnPowerUp);
        const TFighterRecord& r = P1();
        if (actions.empty() || actions.back() != r.Action) {
            actions.push_back(r.Action);
            if (r.Action == fwnPowerUpEnd) fullAtFlight = r.PowerGauge == r.PowerGaugeMax;
        }
        const int32_t stocks2 = 2 * r.StocksGained;
        const int32_t timer = FindObject(fwkPowerUp);
        if (timer >= 0) {
            // The timer's time left on the gauge, her raised damage and lowered intake.
            ++timerFrames;
            EXPECT_EQ(r.ExtraGaugeValue, 560 - r.Objects[timer].Frame) << frame;
            EXPECT_EQ(r.ExtraGaugeVisible, 1) << frame;
            EXPECT_EQ(r.DamageDealtPercent, 120 + stocks2) << frame;
            EXPECT_EQ(r.DamageTakenPercent, 80 - stocks2) << frame;
        } else if (r.Action == fwnPowerUpEndLanding) {
            ++exhaustedFrames;
            EXPECT_EQ(r.ExtraGaugeValue, 160 - r.ActionFrame) << frame;
            EXPECT_EQ(r.DamageTakenPercent, 145) << frame;
            EXPECT_EQ(r.DamageDealtPercent, 100 + stocks2) << frame;
        } else {
            EXPECT_EQ(r.ExtraGaugeVisible, 0) << frame;
            EXPECT_EQ(r.DamageDealtPercent, 100 + stocks2) << frame;
            EXPECT_EQ(r.DamageTakenPercent, 120 - stocks2) << frame;
            plainAfter += actions.size() >= 5 ? 1 : 0;
        }
    });
    EXPECT_EQ(actions, (std::vector<int32_t>{actStand, fwnPowerUp, actStand, fwnPowerUpEnd,
                                             fwnPowerUpEndLanding, actStand}));
    // The timer shows after each of its calls but the last, which turns it into the ending object.
    EXPECT_EQ(timerFrames, 559);
    EXPECT_EQ(exhaustedFrames, 160);
    EXPECT_GT(plainAfter, 100);
    EXPECT_TRUE(fullAtFlight);
    EXPECT_EQ(FindObject(fwkPowerUpEnd), -1);
}

bool IsShot(int32_t kind) { return kind == fwkShot || kind == fwkShotFast || kind == fwkShotSlow; }
bool Reacting(const TFighterRecord& r) { return r.Action >= 180 && r.Action <= 441; }
bool Guarding(const TFighterRecord& r) {
    return r.Action >= actGuardStandLight && r.Action <= actGuardPoseAir;
}

// The turret super: the turret opens, fires a shot every second frame for 128 frames and closes; each shot
// is tested against fenwyn on the first two frames of every four of its life and against the opponent on
// the other two. The shots leave the turret ahead of her: standing she is clear of them, walking forward
// into their stream she meets them, and the opponent meets those that fly on.
TEST_F(FenwynRound, TurretShotsAlternateTheirTargets) {
    Start(20000, 40000);
    constexpr int32_t kWalkIn = 60;
    const std::vector<TPadStep> walkIn = {{kWalkIn, padRight}, {kWalkIn + 30, 0}};
    std::vector<int32_t> turretKinds;
    int32_t shotsFired = 0;
    int32_t shotFrames = 0;
    int32_t ownerFrames = 0;
    int32_t metHerStanding = 0;
    int32_t metHerWalkingIn = 0;
    int32_t metOpponent = 0;
    int32_t seenKind[kObjectSlots] = {};
    Play(260, walkIn, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, fwnTurretHP);
        for (const int32_t kind : {fwkTurretOpening, fwkTurretFiring, fwkTurretClosing}) {
            if (FindObject(kind) >= 0 && (turretKinds.empty() || turretKinds.back() != kind)) {
                turretKinds.push_back(kind);
            }
        }
        for (int32_t i = 0; i < kObjectSlots; ++i) {
            const TFighterObject& o = P1().Objects[i];
            const int32_t was = seenKind[i];
            seenKind[i] = o.Live != 0 ? o.Kind : 0;
            if (o.Live == 0) continue;
            // A ricochet is only ever a shot guarded in this frame.
            const bool justGuarded = o.Kind == fwkRicochet && o.Frame == 0;
            // A new shot: one after its first call, or one guarded in it.
            shotsFired += (IsShot(o.Kind) ? o.Frame == 1 : justGuarded && !IsShot(was)) ? 1 : 0;
            if ((IsShot(o.Kind) || justGuarded) && o.HitResult != 0) {
                ++(o.HitsOwner == 0 ? metOpponent : frame < kWalkIn ? metHerStanding : metHerWalkingIn);
            }
            if (!IsShot(o.Kind)) continue;
            // The frame just run is Frame - 1.
            const int32_t f = o.Frame - 1;
            ++shotFrames;
            ownerFrames += o.HitsOwner;
            EXPECT_EQ(o.HitsOwner, f % 4 < 2 ? 1 : 0) << frame << " " << f;
        }
    });
    EXPECT_EQ(turretKinds, (std::vector<int32_t>{fwkTurretOpening, fwkTurretFiring, fwkTurretClosing}));
    EXPECT_EQ(shotsFired, 64);
    EXPECT_GT(ownerFrames, 0);
    EXPECT_LT(ownerFrames, shotFrames);
    EXPECT_EQ(metHerStanding, 0);
    EXPECT_GT(metHerWalkingIn, 0);
    EXPECT_GT(metOpponent, 0);
}

// The turret at her feet with both standing idle, the opponent near, at a middle distance and far: the
// shots leave ahead of her, and what comes back over her (the ricochets of those the opponent guards) she
// guards, keeping nearly all her life.
class FenwynTurretWhileIdle : public FenwynRound, public ::testing::WithParamInterface<int32_t> {};

TEST_P(FenwynTurretWhileIdle, LeavesHerGuardingWhatMeetsHer) {
    Start(20000, 20000 + 100 * GetParam());
    int32_t reactionFrames = 0;
    int32_t guardFrames = 0;
    Play(260, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, fwnTurretHP);
        reactionFrames += Reacting(P1()) ? 1 : 0;
        guardFrames += Guarding(P1()) ? 1 : 0;
    });
    EXPECT_EQ(reactionFrames, 0);
    EXPECT_GT(guardFrames, 0);
    EXPECT_GE(P1().Life, 85000);
}

INSTANTIATE_TEST_SUITE_P(FenwynRound, FenwynTurretWhileIdle, ::testing::Values(60, 100, 200));

}  // namespace
