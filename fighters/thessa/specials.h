#pragma once
// Thessa's special moves as frame-band tables, and the glitter stream her rising specials and gauge
// moves share.
#include <cstdint>

#include "fighters/kit/action_def.h"
#include "fighters/thessa/thessa.h"

// The glitter stream: a kind-22 request on fixed frames of a move. Handed to the kit as a move's
// schedule, so a frame whose own row asks for another object loses its glitter. Moves that loop it run
// it over ActionFrame mod kThessaGlitterCycle.
inline constexpr kit::ScheduledSpawn kThessaGlitterStream[] = {
    {kit::Frame(0), {thkGlitter, 3200, -800}},    {kit::Frame(2), {thkGlitter, 3000, -1400}},
    {kit::Frame(4), {thkGlitter, 2800, -2000}},   {kit::Frame(6), {thkGlitter, 2400, -2400}},
    {kit::Frame(8), {thkGlitter, 0, -2800}},      {kit::Frame(10), {thkGlitter, -800, -2400}},
    {kit::Frame(12), {thkGlitter, -1600, -2400}}, {kit::Frame(16), {thkGlitter, -1600, -2000}},
};
inline constexpr int32_t kThessaGlitterCycle = 20;

// The slowdown factor of her air moves, the same extended-precision 0.8 her jumps use.
inline constexpr long double kThessaAirSlowdown = 0.8L;

extern const kit::ActionDef kThessaRisingLight;     // 1284
extern const kit::ActionDef kThessaRisingHeavy;     // 1295
extern const kit::ActionDef kThessaDiveLight;       // 1302
extern const kit::ActionDef kThessaDiveHeavy;       // 1303
extern const kit::ActionDef kThessaAirDiveLight;    // 1312
extern const kit::ActionDef kThessaAirDiveHeavy;    // 1313
extern const kit::ActionDef kThessaShotReturning;   // 1315
extern const kit::ActionDef kThessaShotDetonating;  // 1316
extern const kit::ActionDef kThessaDashStrike;      // 1318
extern const kit::ActionDef kThessaLungeLight;      // 1321
extern const kit::ActionDef kThessaLungeHeavy;      // 1322
extern const kit::ActionDef kThessaDashSlam;        // 1307
extern const kit::ActionDef kThessaDashKick;        // 1308
extern const kit::ActionDef kThessaLowGrab;         // 1337
extern const kit::ActionDef kThessaGrabFollowUp;    // 1338
