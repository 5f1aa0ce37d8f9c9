// The hit, guard, clash, trade and dust effects: their pictures by age, mirroring, blending, rounding,
// layers and the floor line, and golden frames of every kind.
#include "render/fx_hits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/math_tables.h"
#include "framework/shared_state.h"
#include "platform/types.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/present.h"
#include "tests/render/canvas.h"
#include "tests/render/fx_fixture.h"
#include "tests/support/golden_image.h"

namespace {

using canvas::TImage;

// A SystemSheet that holds only the eight dot pixels.
TImage OnlyDots(const TImage& system) {
    // Starts from a sheet of index 0, which opaque drawing leaves as ground. Only the eight dot
    // pixels at (256..263, 96) are copied back, so only sparks' dots can reach the picture.
    TImage sheet = canvas::Blank(system.Width, system.Height, 0);
    for (int32_t k = 0; k < 8; ++k) sheet.At(256 + k, 96) = system.At(256 + k, 96);
    return sheet;
}

TEST_F(Fx, LightSparkPictureByAgeMirroredInOddSlotsBurnsOnItsThirdFrame) {
    BlankSystem(256, 96, 8, 1);  // no dots over the picture
    CameraX = 99900;             // pans only: pictures follow the pixel camera
    CameraPixelX = 37;
    CameraPixelY = -5;
    // Covers opaque and translucent drawing, both slot parities, and ages reaching all eight
    // pictures, including the burn pair 4 and 5.
    for (uint8_t translucency : {0, 1}) {
        for (int32_t slot : {4, 5}) {
            for (int32_t age : {0, 1, 2, 3, 4, 5, 6, 14, 15}) {
                SCOPED_TRACE("translucency " + std::to_string(translucency) + ", slot " +
                             std::to_string(slot) + ", age " + std::to_string(age));
                Settings.Translucency = translucency;
                ClearBackBuffer(fx::kGround);
                Place(slot, fxHitLight, 150, 100, age);
                RunKind(slot);
                const TImage got = Picture();
                // Two ages per picture: ages 0 and 1 use picture 0, and ages 14 and 15 use picture
                // 7.
                const int32_t k = age / 2;
                // Picture 2 (ages 4 and 5) blends with the burn table; every other picture blends
                // with add.
                const uint8_t table = BlendTableForFlags(k == 2 ? bfBurn : bfAdd);
                int32_t wrong = 0;
                for (int32_t y = 0; y < 32; ++y) {
                    for (int32_t x = 0; x < 32; ++x) {
                        // Odd slots mirror the picture, reading column 31 - x of the sheet cell.
                        const uint8_t src = system_.At(32 * k + (slot % 2 ? 31 - x : x), 96 + y);
                        // Opaque drawing skips index 0 so the ground shows, while translucent
                        // drawing sends every pixel, 0 included, through the table.
                        uint8_t want = src == 0 ? fx::kGround : src;
                        if (translucency == 1) want = BlendTables[table][fx::kGround][src];
                        // The 32 x 32 picture is centred on (150, 100) and moved by the negated
                        // pixel camera, so its top-left lands at (150 - 16 - 37, 100 - 16 + 5) =
                        // (97, 89).
                        wrong += got.At(150 - 16 - 37 + x, 100 - 16 + 5 + y) != want;
                    }
                }
                EXPECT_EQ(wrong, 0);
                // Nothing may be drawn outside that square.
                EXPECT_EQ(ChangedOutside(got, fx::kGround, 97, 89, 32, 32), 0);
            }
        }
    }
}

// At age 0 every listed kind must draw a single dot pixel on the hit point; at the later ages the
// dots must have spread apart.
TEST_F(Fx, SparkDotsStartOnTheHitPointAndShowWithoutTheMainPicture) {
    struct TCase {
        int32_t kind, age;
        bool onPoint;  // all dots on the hit point
    };
    const TCase cases[] = {
        {fxHitLight, 0, true},   {fxHitLight, 6, false}, {fxHitMedium, 0, true}, {fxHitMedium, 5, false},
        {fxHitHeavy, 0, true},   {fxHitHeavy, 9, false}, {fxHitSevere, 0, true}, {fxHitSevere, 2, false},
        {fxHitSevere, 3, false}, {fxThrow, 0, true},     {fxThrow, 12, false},
    };
    Settings.Translucency = 0;
    // With only the dots on the sheet, main pictures and other sparks draw nothing.
    system_ = OnlyDots(system_);
    canvas::Write(SystemSheet, system_);
    for (const TCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", age " + std::to_string(c.age));
        ClearBackBuffer(fx::kGround);
        Place(2, c.kind, 160, 120, c.age);
        RunKind(2);
        const TImage got = Picture();
        // The dot colour cycles with age, two ages per column: age 12 reads column 256 + 6.
        const uint8_t dot = system_.At(256 + c.age / 2 % 8, 96);
        int32_t dots = 0, others = 0;
        for (int32_t y = 0; y < 240; ++y)
            for (int32_t x = 0; x < 320; ++x) {
                if (got.At(x, y) == fx::kGround) continue;
                (got.At(x, y) == dot ? dots : others) += 1;
            }
        // Any other non-ground pixel would mean something besides the dots drew.
        EXPECT_EQ(others, 0);
        if (c.onPoint) {
            // At the start all dots overlap, so exactly one pixel changes, the one at (160, 120).
            EXPECT_EQ(dots, 1);
            EXPECT_EQ(got.At(160, 120), dot);
        } else {
            EXPECT_GE(dots, 2) << "the dots fly apart";
        }
    }
}

TEST_F(Fx, SevereSparkShowsOnlyItsDotsAtItsLastTwoAges) {
    // Its dots fly 32 pixels a frame; with sine and cosine 0 they stay on the hit point.
    fx::ZeroTrig();
    Settings.Translucency = 0;
    for (int32_t age : {14, 15, 16, 17}) {
        SCOPED_TRACE("age " + std::to_string(age));
        ClearBackBuffer(fx::kGround);
        Place(3, fxHitSevere, 160, 120, age);
        RunKind(3);
        const TImage got = Picture();
        // At ages 16 and 17 only the dot remains, at (160, 120), in column 256 + (age / 2) mod 8,
        // here 256.
        if (age >= 16) {
            EXPECT_EQ(Changed(), 1);
            EXPECT_EQ(got.At(160, 120), system_.At(256 + age / 2 % 8, 96));
        } else {
            // Earlier ages draw the main picture too, far more than 100 pixels.
            EXPECT_GT(Changed(), 100) << "sparks and the main picture";
        }
    }
}

// With sine and cosine all 0 every dot, spark and particle sits on the effect's point, so two slots
// draw alike unless the mirror flag differs.
TEST_F(Fx, EachKindTakesItsMirrorFromSlotParityOrSide) {
    // Each case draws the same kind twice with the given slots and sides; same says whether the
    // two pictures must be identical.
    struct TCase {
        const char* what;
        int32_t kind;
        uint8_t translucency;
        int32_t age;
        int32_t slotA, sideA, slotB, sideB;
        bool same;
    };
    const TCase cases[] = {
        {"light spark by slot", fxHitLight, 0, 2, 4, 0, 5, 0, false},
        {"light spark ignores Side", fxHitLight, 0, 2, 4, 0, 6, 1, true},
        {"medium spark by slot", fxHitMedium, 1, 6, 4, 0, 5, 0, false},
        {"heavy spark by slot", fxHitHeavy, 0, 6, 2, 1, 3, 1, false},
        {"severe spark by slot", fxHitSevere, 1, 6, 4, 0, 5, 0, false},
        {"throw by slot", fxThrow, 0, 4, 4, 0, 5, 0, false},
        {"impact never mirrors", fxImpact, 0, 6, 4, 0, 5, 1, true},
        {"opaque guard by Side", fxGuard, 0, 4, 4, 1, 5, 1, true},
        {"opaque guard, Side flips it", fxGuard, 0, 4, 4, 0, 4, 1, false},
        {"translucent guard ignores Side", fxGuard, 1, 4, 4, 0, 4, 1, true},
        {"translucent guard by slot", fxGuard, 1, 4, 4, 0, 5, 0, false},
        {"push guard by Side", fxPushGuard, 0, 6, 4, 0, 5, 0, true},
        {"push guard, Side flips it", fxPushGuard, 0, 6, 4, 0, 4, 1, false},
        {"guard break by Side", fxGuardBreak, 1, 6, 4, 1, 5, 1, true},
        {"guard break, Side flips it", fxGuardBreak, 1, 6, 4, 0, 4, 1, false},
        {"clash never mirrors its upper half", fxClash, 0, 6, 4, 0, 5, 1, true},
        {"trade never mirrors", fxTrade, 0, 4, 4, 0, 5, 1, true},
        {"landing dust by slot", fxLandingDust, 0, 2, 4, 0, 5, 0, false},
        {"landing dust ignores Side", fxLandingDust, 0, 2, 4, 0, 6, 1, true},
        {"dash dust by Side", fxDust, 0, 2, 4, 1, 5, 1, true},
        {"dash dust, Side flips it", fxDust, 0, 2, 4, 0, 4, 1, false},
    };
    fx::ZeroTrig();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Settings.Translucency = c.translucency;
        // Redraws from a cleared buffer so each picture stands alone.
        const auto draw = [&](int32_t slot, int32_t side) {
            ClearBackBuffer(fx::kGround);
            Place(slot, c.kind, 160, 120, c.age, side);
            RunKind(slot);
            return Picture();
        };
        const TImage a = draw(c.slotA, c.sideA);
        const TImage b = draw(c.slotB, c.sideB);
        // Identical pictures mean the same mirror choice.
        EXPECT_EQ(a.Pixels == b.Pixels, c.same);
        // Checks that the second picture drew something, so an empty pair can't pass as identical.
        EXPECT_GT(Changed(), 0);
    }
}

TEST_F(Fx, GuardParticlesRoundHalvesToEven) {
    // Only particle 0 moves: sine 120 at angle 0, so it sits Round(Age / 2) to the side of the others.
    fx::ZeroTrig();
    // Sets only the entry for angle 0; every other sine and cosine stays 0.
    SinTable[0] = 120;
    Settings.Translucency = 0;
    for (int32_t k = 0; k < 8; ++k) BlankSystem(24 * k, 128, 24, 48);  // no main picture
    struct TCase {
        int32_t age, side, shift;
    };
    // Shifts follow round-half-to-even of age / 2. So 1 / 2 = 0.5 rounds to 0, while 3 / 2 = 1.5
    // and 5 / 2 = 2.5 both round to 2. Side 1 mirrors the shift, and the even age 2 gives exactly
    // 1.
    const TCase cases[] = {{1, 0, 0},  {3, 0, 2},  {5, 0, 2},  {7, 0, 4},  {9, 0, 4},
                           {11, 0, 6}, {3, 1, -2}, {5, 1, -2}, {9, 1, -4}, {2, 0, 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.age) + ", side " + std::to_string(c.side));
        ClearBackBuffer(fx::kGround);
        Place(0, fxGuard, 160, 120, c.age, c.side);
        RunKind(0);
        const TImage got = Picture();
        int32_t left = 320, right = -1;
        // Rows 100..139 around the point, where only the particles are left to draw.
        for (int32_t y = 100; y < 140; ++y)
            for (int32_t x = 0; x < 320; ++x)
                if (got.At(x, y) != fx::kGround) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The 8 x 8 particles are centred: columns 156..163 for the ones on the point.
        EXPECT_EQ(left, std::min(156, 156 + c.shift));
        EXPECT_EQ(right, std::max(163, 163 + c.shift));
    }
}

// Runs one frame's two passes and checks where a dust effect ends up and how often it aged.
TEST_F(Fx, DustTakesItsLayerBySlotParityOnEveryCall) {
    struct TCase {
        int32_t kind, slot, spawnedBehind;
        uint8_t drawn;
        int32_t ages, behind;  // after one frame of both passes
    };
    // Even dust slots end the frame in front and odd ones behind, whatever layer they were placed
    // in. An even slot placed behind runs in both passes and so ages twice.
    const TCase cases[] = {
        {fxLandingDust, 2, 1, 1, 2, 0},  // behind pass, moved to the front, run again
        {fxLandingDust, 2, 1, 0, 2, 0},  // the same on a skipped frame
        {fxLandingDust, 3, 1, 1, 1, 1},
        {fxLandingDust, 3, 0, 1, 1, 1},  // front pass moves it behind, for
                                         // the next frame
        {fxLandingDust, 2, 0, 1, 1, 0},
        {fxDust, 4, 1, 1, 2, 0},
        {fxDust, 5, 0, 0, 1, 1},
        {fxHitLight, 2, 1, 1, 1, 1},  // other kinds keep their layer
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", slot " + std::to_string(c.slot) + ", behind " +
                     std::to_string(c.spawnedBehind));
        // Clears every slot so only the placed effect takes part.
        FreeEffectSlots(effGameStart);
        // A value of 0 models a frame that is not drawn; the cases expect the same ages and layers
        // either way.
        DrawThisFrame = c.drawn;
        // Place writes State 0, and the assert guards the later expectations on that slot.
        ASSERT_EQ(Place(c.slot, c.kind, 160, 120, 0, 0, 0, c.spawnedBehind).State, 0);
        // Behind pass first, then front, so a slot moved forward by the first pass is met again by
        // the second.
        RunEffectPass(1);
        RunEffectPass(0);
        EXPECT_EQ(EffectSlots[c.slot].Age, c.ages);
        EXPECT_EQ(EffectSlots[c.slot].Behind, c.behind);
    }
}

TEST_F(Fx, ImpactAndDustSitOnTheFloorLineWhateverTheirY) {
    Settings.Translucency = 1;
    for (int32_t kind : {fxImpact, fxLandingDust, fxDust}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const auto draw = [&](int32_t y, int32_t cameraY) {
            CameraPixelY = cameraY;
            ClearBackBuffer(fx::kGround);
            // Age 9 in slot 6, under translucent drawing.
            Place(6, kind, 160, y, 9);
            RunKind(6);
            return Picture();
        };
        // Reference picture at y 224 with the pixel camera at 0.
        const TImage low = draw(224, 0);
        EXPECT_GT(Changed(), 0);
        // A y of 0, or one far above, must give the same picture as 224.
        EXPECT_TRUE(draw(0, 0).Pixels == low.Pixels);
        EXPECT_TRUE(draw(-5000, 0).Pixels == low.Pixels);
        // The floor follows the pixel camera: 10 px higher on screen when it is 10 px lower.
        const TImage raised = draw(224, 10);
        int32_t wrong = 0;
        // Row y of the raised picture must match row y + 10 of the reference; the bottom ten rows
        // are not compared.
        for (int32_t y = 0; y < 230; ++y)
            for (int32_t x = 0; x < 320; ++x) wrong += raised.At(x, y) != low.At(x, y + 10);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Fx, DustDriftsAwayFromTheDashAndNeverSinksBelowTheFloor) {
    struct TCase {
        int32_t kind, slot, side;
        int32_t drift;  // -1 every puff left of the point, 1 right of it, 0 either way
    };
    // Dash dust drifts left for side 0 and right for side 1, whatever the slot's parity; landing
    // dust may go either way.
    const TCase cases[] = {
        {fxDust, 0, 0, -1},       {fxDust, 7, 0, -1},       {fxDust, 2, 1, 1},         {fxDust, 9, 1, 1},
        {fxLandingDust, 4, 0, 0}, {fxLandingDust, 5, 1, 0}, {fxLandingDust, 30, 0, 0},
    };
    Settings.Translucency = 0;
    CameraPixelY = 20;  // floor line on screen at 184; a puff's bottom row at most 199
    for (const TCase& c : cases) {
        // Ages spread over a puff's life, so a frame that crosses the floor is caught.
        for (int32_t age : {4, 12, 20, 30}) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + ", slot " + std::to_string(c.slot) + ", side " +
                         std::to_string(c.side) + ", age " + std::to_string(age));
            ClearBackBuffer(fx::kGround);
            Place(c.slot, c.kind, 160, 120, age, c.side);
            RunKind(c.slot);
            const TImage got = Picture();
            int32_t left = 320, right = -1, bottom = -1;
            for (int32_t y = 0; y < 240; ++y)
                for (int32_t x = 0; x < 320; ++x)
                    if (got.At(x, y) != fx::kGround) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << "nothing drawn";
            // A puff reaching row 200 would have sunk below the floor line at 184.
            EXPECT_LE(bottom, 199);
            // 16-pixel puffs whose left edge is at most the point, or at least it.
            if (c.drift < 0) {
                // A 16-pixel puff whose left edge is at most 160 ends by column 175.
                EXPECT_LE(right, 175);
            } else if (c.drift > 0) {
                EXPECT_GE(left, 160);
            }
        }
    }
}

TEST_F(Fx, ClashAndTradeRaysAreOpaque203WhateverTheTranslucency) {
    // A sheet of index 0 leaves nothing for the pictures to draw, so every changed pixel is a ray.
    system_ = canvas::Blank(320, 2480, 0);  // only the rays remain
    canvas::Write(SystemSheet, system_);
    struct TCase {
        int32_t kind, age;
    };
    const TCase cases[] = {{fxClash, 4}, {fxClash, 9}, {fxTrade, 0}, {fxTrade, 7}};
    for (uint8_t translucency : {0, 1}) {
        Settings.Translucency = translucency;
        for (const TCase& c : cases) {
            // Both slot parities, so mirroring can't change the rays unseen.
            for (int32_t slot : {0, 11}) {
                SCOPED_TRACE("kind " + std::to_string(c.kind) + ", age " + std::to_string(c.age) + ", slot " +
                             std::to_string(slot) + ", translucency " + std::to_string(translucency));
                ClearBackBuffer(fx::kGround);
                Place(slot, c.kind, 160, 120, c.age);
                RunKind(slot);
                const TImage got = Picture();
                int32_t rays = 0, others = 0;
                for (uint8_t p : got.Pixels) {
                    // Ray pixels are counted apart from anything else that differs from the
                    // ground.
                    if (p != fx::kGround) (p == 203 ? rays : others) += 1;
                }
                // More than eight ray pixels must appear and nothing else, in either translucency
                // mode.
                EXPECT_GT(rays, 8);
                EXPECT_EQ(others, 0);
            }
        }
    }
}

// ---- Golden frames ----

struct THitGolden {
    // Name prefix of the golden files; each frame appends _age and its age.
    const char* name;
    // Passed to Place as they stand.
    int32_t kind, slot, side, variant;
    uint8_t translucency;
    // Four ages, each paired by index with the hash in hashes.
    int32_t ages[4];
    uint64_t hashes[4];
};

// Each kind at four ages, at world (160, 120) under a camera at pixel (20, -10), on ground colour 70,
// translucent through blend tables that tell every mix apart.
const THitGolden kHitGoldens[] = {
    {"fx_hit_light",
     fxHitLight,
     5,
     0,
     0,
     1,
     {0, 4, 9, 15},
     {0x9d7a3e2a1b6fd69full, 0xba30d1fb5c21b7edull, 0x011f9a64177b8c6full, 0xdf54ee0696993695ull}},
    {"fx_hit_medium",
     fxHitMedium,
     2,
     0,
     0,
     1,
     {0, 5, 10, 15},
     {0xfcc17aae7e654225ull, 0x98a343c32d7b9345ull, 0x1c61d20c0e966de1ull, 0xce760ab9f658de39ull}},
    {"fx_hit_heavy",
     fxHitHeavy,
     7,
     0,
     0,
     1,
     {0, 5, 10, 15},
     {0xc8ebb862d6fad687ull, 0xb4fbd4a86843e0bfull, 0x77f6082e83d69308ull, 0xb71de99fcbdf7b5eull}},
    {"fx_hit_severe",
     fxHitSevere,
     4,
     0,
     0,
     1,
     {0, 6, 12, 17},
     {0x475bb2dbedd200e5ull, 0x7a656978076e925cull, 0x75a3f2f73987c2f9ull, 0xd4de9287369bf045ull}},
    {"fx_throw",
     fxThrow,
     9,
     0,
     0,
     1,
     {0, 5, 10, 15},
     {0x3ec3f88b2f11ae51ull, 0x39aaf2288a147e81ull, 0xd94b3e69a9a6d5cfull, 0x9e056fe0a684a153ull}},
    {"fx_impact",
     fxImpact,
     3,
     0,
     0,
     1,
     {0, 8, 16, 23},
     {0xdb63e7807025458eull, 0x75abc10954345e3aull, 0x392c49f1980b3bccull, 0xc442b6a9728717d8ull}},
    {"fx_guard_opaque",
     fxGuard,
     6,
     1,
     2,
     0,
     {0, 5, 10, 15},
     {0xd256438abd31bfd6ull, 0x4fd59f26cc3230b5ull, 0xe2f1f2885d2fc28bull, 0x452a9db8cc3e1e89ull}},
    {"fx_guard_translucent",
     fxGuard,
     1,
     0,
     0,
     1,
     {0, 6, 11, 12},
     {0x23c6a31c168bee19ull, 0xcb45f10ec79f7208ull, 0x719302aefade0be2ull, 0xe95456f4274305adull}},
    {"fx_push_guard",
     fxPushGuard,
     8,
     1,
     0,
     1,
     {0, 5, 10, 15},
     {0x0631db8940c85adfull, 0x4d53acf97c0e8e0bull, 0xda61aee0fac0b7fbull, 0xff5e37cdf5412662ull}},
    {"fx_guard_break",
     fxGuardBreak,
     10,
     0,
     0,
     1,
     {0, 10, 20, 31},
     {0x6ed7174d46077165ull, 0x63683adbda8d1225ull, 0xd3f970a49f8d5655ull, 0x0598edea97c55719ull}},
    {"fx_clash",
     fxClash,
     13,
     0,
     0,
     1,
     {0, 8, 16, 23},
     {0x1ba8fa8e40cf868bull, 0xd3a6d245cfe88d11ull, 0xed34e458dcb6c9d4ull, 0x7bb731ba811ee923ull}},
    {"fx_trade",
     fxTrade,
     14,
     0,
     0,
     1,
     {0, 3, 5, 7},
     {0x5dcfbe854e424a80ull, 0x2208efa1a01ee588ull, 0x283f2ebc8805cb56ull, 0x825dbb10fdb49a10ull}},
    {"fx_landing_dust",
     fxLandingDust,
     17,
     0,
     0,
     1,
     {0, 10, 24, 48},
     {0xcfbfcdd4a17863e0ull, 0xe182d71abb1ec7dcull, 0xc200ccded7d32766ull, 0xd4de9287369bf045ull}},
    {"fx_dust",
     fxDust,
     12,
     1,
     0,
     1,
     {0, 10, 24, 48},
     {0xcfbfcdd4a17863e0ull, 0x5ac491af3c57ace0ull, 0x4d2c4ec8d079aa84ull, 0xd4de9287369bf045ull}},
};

// Draws each golden kind at its four ages and checks every frame against its stored hash.
TEST_F(Fx, GoldenFramesOfEveryKind) {
    plat::PaletteEntry palette[256];
    // Palette handed to MatchesGolden with each frame.
    golden::ViewingPalette(palette);
    // The camera sits at pixel (20, -10) for every kind.
    CameraPixelX = 20;
    CameraPixelY = -10;
    for (const THitGolden& g : kHitGoldens) {
        Settings.Translucency = g.translucency;
        for (int32_t i = 0; i < 4; ++i) {
            ClearBackBuffer(fx::kGround);
            // Odd slots are placed behind and even ones in front.
            Place(g.slot, g.kind, 160, 120, g.ages[i], g.side, g.variant, g.slot % 2);
            RunKind(g.slot);
            // Frame names run like fx_hit_light_age4.
            const std::string name = std::string(g.name) + "_age" + std::to_string(g.ages[i]);
            // Fails when the 320 x 240 back buffer doesn't match the stored hash for that frame.
            EXPECT_TRUE(golden::MatchesGolden(name, BackBuffer, 320, 240, palette, g.hashes[i]));
        }
    }
}

}  // namespace
