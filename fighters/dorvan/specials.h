#pragma once
// Dorvan's special moves and their gauge versions (specials.cpp) and his super moves (supers.cpp) as
// frame-band tables.
#include <array>
#include <cstdint>

#include "fighters/kit/action_def.h"
#include "framework/constants.h"

// What a gauge version of a special costs, and a super.
inline constexpr int32_t kDorvanExCost = 8000;
inline constexpr int32_t kDorvanSuperCost = 10000;

namespace dorvan_moves {

// One reaction code against every defender.
using kit::Same;

// Pays the cost from the gauge and starts the flash; the row that calls it sets SuperFlashLevel.
void PayAndFlash(int32_t slot, int32_t cost);

}  // namespace dorvan_moves

extern const kit::ActionDef kDorvanShotLK;         // 1302
extern const kit::ActionDef kDorvanShotHK;         // 1303
extern const kit::ActionDef kDorvanShotEx;         // 1304
extern const kit::ActionDef kDorvanAirShotLK;      // 1321
extern const kit::ActionDef kDorvanAirShotHK;      // 1322
extern const kit::ActionDef kDorvanAirShotEx;      // 1323
extern const kit::ActionDef kDorvanHopLK;          // 1325
extern const kit::ActionDef kDorvanHopHK;          // 1326
extern const kit::ActionDef kDorvanHopEx;          // 1327
extern const kit::ActionDef kDorvanDashStrikeLP;   // 1312
extern const kit::ActionDef kDorvanDashStrikeHP;   // 1313
extern const kit::ActionDef kDorvanDashStrikeEx;   // 1314
extern const kit::ActionDef kDorvanDiveLK;         // 1344
extern const kit::ActionDef kDorvanDiveHK;         // 1345
extern const kit::ActionDef kDorvanDiveRebound;    // 1346
extern const kit::ActionDef kDorvanDiveLanding;    // 1347
extern const kit::ActionDef kDorvanCommandAttack;  // 1348

extern const kit::ActionDef kDorvanFanSuperLP;     // 1328
extern const kit::ActionDef kDorvanFanLP;          // 1329
extern const kit::ActionDef kDorvanFanRecovery;    // 1330
extern const kit::ActionDef kDorvanAirSuper;       // 1331
extern const kit::ActionDef kDorvanAirSuperThrow;  // 1332
extern const kit::ActionDef kDorvanAirSuperFall;   // 1333
extern const kit::ActionDef kDorvanFanSuperHP;     // 1334
extern const kit::ActionDef kDorvanFanHP;          // 1335
extern const kit::ActionDef kDorvanTopSuperLP;     // 1336
extern const kit::ActionDef kDorvanTopLeapLP;      // 1337
extern const kit::ActionDef kDorvanTopGrab;        // 1338
extern const kit::ActionDef kDorvanTopHold;        // 1339
extern const kit::ActionDef kDorvanTopSlam;        // 1340
extern const kit::ActionDef kDorvanTopRecovery;    // 1341
extern const kit::ActionDef kDorvanTopSuperHP;     // 1342
extern const kit::ActionDef kDorvanTopLeapHP;      // 1343
extern const kit::ActionDef kDorvanGrabSuper;      // 1349
extern const kit::ActionDef kDorvanGrabHold;       // 1350
extern const kit::ActionDef kDorvanGrabSlam;       // 1351
extern const kit::ActionDef kDorvanGrabRecovery;   // 1352

// The hop back that closes his dive's rebound and his grab supers: two cells in turn every two frames, the
// kick up and back on frame 0, the given set open from frame 1 on.
inline constexpr int32_t kDorvanHopBackCells[] = {162, 163};
constexpr std::array<kit::ActionRow, 2> DorvanHopBackRows(int32_t impulseX, int32_t velocityY,
                                                          kit::Cancels open) {
    using kit::F;
    return {kit::ActionRow{.At = kit::Frame(0),
                           .CellLoop = kDorvanHopBackCells,
                           .LoopFrames = 2,
                           .Off = true,
                           .Motion = {{F::VelocityX, 0},
                                      {F::ImpulseX, impulseX},
                                      {F::VelocityY, velocityY},
                                      {F::Posture, psAirLocked}}},
            kit::ActionRow{.At = kit::FramesFrom(1),
                           .CellLoop = kDorvanHopBackCells,
                           .LoopFrames = 2,
                           .Off = true,
                           .Cancel = open}};
}
