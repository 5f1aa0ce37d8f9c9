#pragma once
// What qev's specials, supers and throws share: the spinning cell cycles, the cancel sets of his gauge
// moves, the per-frame attack write, the periodic re-arm of his spinning attacks and the gauge payment
// with its flash.
#include <cstdint>

#include "fighters/kit/action_def.h"
#include "fighters/kit/attack_data.h"
#include "fighters/kit/cancels.h"
#include "fighters/qev/normals.h"

namespace qev_moves {

// Rolling and spinning cells: 159..166 in turn; the short spin uses the first four.
inline constexpr int32_t kRoll[] = {159, 160, 161, 162, 163, 164, 165, 166};
inline constexpr int32_t kSpin[] = {159, 160, 161, 162};
// The tuck before a spin, 303..309.
inline constexpr int32_t kTuck[] = {303, 304, 305, 306, 307, 308, 309};
// The fall after a rising spin alternates 172 and 173 every three frames.
inline constexpr int32_t kFall[] = {172, 173};

// Open from the ex group on after contact only; the same open without contact as well.
inline constexpr kit::Cancels kAfterContact = kit::GH(qev_normals::kFromEx);
inline constexpr kit::Cancels kOpen = kit::NGH(qev_normals::kFromEx);
inline constexpr kit::Cancels kExWindUp = kit::N(qev_normals::kFromEx);
inline constexpr kit::Cancels kSupersOnly = kit::N(kit::Groups(6, 7));

// Hit (AttackOff := 0) and sound 7 on every frame from `from` on whose number is a multiple of `period`.
void Rearm(int32_t slot, int32_t period, int32_t from);

// Pays `cost` from the gauge and starts the super flash of `level`.
void PayAndFlash(int32_t slot, int32_t cost, int32_t level);

}  // namespace qev_moves

// The defs of his specials (specials.cpp), air specials (air_specials.cpp), supers (supers.cpp), throws,
// super chain and round-start pose (throws.cpp), by number.
extern const kit::ActionDef kQevRollLightStart;   // 1325
extern const kit::ActionDef kQevRollLight;        // 1326
extern const kit::ActionDef kQevRollHeavyStart;   // 1327
extern const kit::ActionDef kQevRollHeavy;        // 1328
extern const kit::ActionDef kQevRollLeap;         // 1329
extern const kit::ActionDef kQevRollSlide;        // 1330
extern const kit::ActionDef kQevRollEx;           // 1331
extern const kit::ActionDef kQevRollGuarded;      // 1332
extern const kit::ActionDef kQevRollDone;         // 1333
extern const kit::ActionDef kQevSpinLight;        // 1334
extern const kit::ActionDef kQevSpinHeavy;        // 1335
extern const kit::ActionDef kQevSpinEx;           // 1336
extern const kit::ActionDef kQevShotLight;        // 1341
extern const kit::ActionDef kQevShotHeavy;        // 1342
extern const kit::ActionDef kQevShotEx;           // 1343
extern const kit::ActionDef kQevAirSpinHang;      // 1337
extern const kit::ActionDef kQevAirSpinSink;      // 1338
extern const kit::ActionDef kQevAirSpiral;        // 1339
extern const kit::ActionDef kQevAirTumble;        // 1340
extern const kit::ActionDef kQevAirSpinHop;       // 1345
extern const kit::ActionDef kQevAirSpinDive;      // 1346
extern const kit::ActionDef kQevAirDive;          // 1347
extern const kit::ActionDef kQevAirDiveBounce;    // 1348
extern const kit::ActionDef kQevMaxSuperLight;    // 1286
extern const kit::ActionDef kQevMaxSuperHeavy;    // 1287
extern const kit::ActionDef kQevSuperLK;          // 1288
extern const kit::ActionDef kQevSuperHK;          // 1289
extern const kit::ActionDef kQevAirDiveSuper;     // 1296
extern const kit::ActionDef kQevTopSuper;         // 1353
extern const kit::ActionDef kQevAirSuperSpare;    // 1354
extern const kit::ActionDef kQevAirSuperLK;       // 1355
extern const kit::ActionDef kQevAirSuperHK;       // 1356
extern const kit::ActionDef kQevThrow;            // 1309
extern const kit::ActionDef kQevThrowHold;        // 1310
extern const kit::ActionDef kQevThrowToss;        // 1311
extern const kit::ActionDef kQevAirThrow;         // 1312
extern const kit::ActionDef kQevAirThrowHold;     // 1313
extern const kit::ActionDef kQevAirThrowSlam;     // 1314
extern const kit::ActionDef kQevSuperChain;       // 1349
extern const kit::ActionDef kQevSuperChainSlide;  // 1350
extern const kit::ActionDef kQevSuperChainHold;   // 1351
extern const kit::ActionDef kQevSuperChainThrow;  // 1352
extern const kit::ActionDef kQevRoundIntro;       // 580
