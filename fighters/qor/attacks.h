#pragma once
// Qor's attacks as frame-band tables: the standing, command and crouching normals (normals.cpp), the air
// attacks (air_attacks.cpp), the dash attacks (dash_attacks.cpp), the throw (throw.cpp), the ground
// specials (specials.cpp, rising_specials.cpp), the supers (supers.cpp), the hidden move (hidden.cpp) and
// the round-start pose (pose.cpp).
#include <cstdint>

#include "fighters/kit/action_def.h"
#include "fighters/kit/attack_data.h"
#include "fighters/kit/cancels.h"
#include "fighters/kit/fields.h"
#include "fighters/kit/motion.h"
#include "framework/record.h"

namespace qor_attacks {

// Before the strike: specials and up open on no contact only (S). Once out: guard and hit (A).
inline constexpr kit::Cancels kS = kit::N(kit::Groups(3, 7));
inline constexpr kit::Cancels kA = kit::GH(kit::Groups(3, 7));

// The hit flash kinds and the one-frame hit-stop of the heavier moves.
constexpr kit::FieldSet Spark(int32_t kind) { return {kit::F::HitSpawnKind, kind}; }
inline constexpr kit::FieldSet kStop = kit::HitStop(1);

// The gauge moves open on no contact (X); once out, on guard and hit (G).
inline constexpr kit::Cancels kX = kit::N(kit::Groups(5, 7));
inline constexpr kit::Cancels kG = kit::GH(kit::Groups(5, 7));
// A special's hit flash runs through the hit-stop it starts.
inline constexpr kit::FieldSet kSparkRuns{kit::F::SpawnRunsInFreeze, 1};

// An attack's bytes, damage and strength written over a live one without switching it on again.
template <const kit::Attack& A>
void Rewrite(int32_t slot) {
    kit::WriteAttack(slot, A);
}

}  // namespace qor_attacks

// normals.cpp
extern const kit::ActionDef kQorFarLP;          // 1327, also every own number without a move
extern const kit::ActionDef kQorNearLP;         // 1280
extern const kit::ActionDef kQorStandLK;        // 1281
extern const kit::ActionDef kQorNearHP;         // 1283
extern const kit::ActionDef kQorFarHP;          // 1286
extern const kit::ActionDef kQorNearHK;         // 1328
extern const kit::ActionDef kQorFarHK;          // 1282
extern const kit::ActionDef kQorForwardLP;      // 1320
extern const kit::ActionDef kQorForwardHP;      // 1287
extern const kit::ActionDef kQorDownForwardHP;  // 1337
extern const kit::ActionDef kQorLoopingStrike;  // 1296
extern const kit::ActionDef kQorCrouchLP;       // 1290
extern const kit::ActionDef kQorCrouchLK;       // 1292
extern const kit::ActionDef kQorCrouchHP;       // 1293
extern const kit::ActionDef kQorCrouchHK;       // 1294
extern const kit::ActionDef kQorCrouchUnused;   // 1291

// air_attacks.cpp
extern const kit::ActionDef kQorAirLP;        // 1297
extern const kit::ActionDef kQorAirHP;        // 1298
extern const kit::ActionDef kQorAirLK;        // 1299
extern const kit::ActionDef kQorAirHK;        // 1300
extern const kit::ActionDef kQorAirUnused;    // 1301
extern const kit::ActionDef kQorAirDive;      // 1348
extern const kit::ActionDef kQorDiveLanding;  // 1349

// dash_attacks.cpp
extern const kit::ActionDef kQorDashHP;      // 1307
extern const kit::ActionDef kQorDashHK;      // 1308
extern const kit::ActionDef kQorDashUnused;  // 1318

// throw.cpp
extern const kit::ActionDef kQorThrow;              // 1309
extern const kit::ActionDef kQorThrowHold;          // 1310
extern const kit::ActionDef kQorUnguardableStrike;  // 1311

// specials.cpp
extern const kit::ActionDef kQorDashStrike;       // 1284
extern const kit::ActionDef kQorDashStrikeHeavy;  // 1295
extern const kit::ActionDef kQorDashStrikeGauge;  // 1285
extern const kit::ActionDef kQorVanish;           // 1350
extern const kit::ActionDef kQorVanishDive;       // 1351
extern const kit::ActionDef kQorVanishGauge;      // 1352
extern const kit::ActionDef kQorVanishBurst;      // 1363

// rising_specials.cpp
extern const kit::ActionDef kQorRisingLP;     // 1338
extern const kit::ActionDef kQorRisingHP;     // 1339
extern const kit::ActionDef kQorRisingGauge;  // 1340
extern const kit::ActionDef kQorDiveUnused;   // 1341
extern const kit::ActionDef kQorDiveHP;       // 1342
extern const kit::ActionDef kQorDiveGauge;    // 1343

// air_specials.cpp
extern const kit::ActionDef kQorAirShotLP;       // 1345
extern const kit::ActionDef kQorAirShotHP;       // 1346
extern const kit::ActionDef kQorFallingShotLP;   // 1369
extern const kit::ActionDef kQorFallingShotHP;   // 1370
extern const kit::ActionDef kQorAirShotGauge;    // 1347
extern const kit::ActionDef kQorAirGrab;         // 1353
extern const kit::ActionDef kQorAirGrabHold;     // 1354
extern const kit::ActionDef kQorAirGrabRelease;  // 1355
extern const kit::ActionDef kQorFlipBack;        // 1361
extern const kit::ActionDef kQorFlipForward;     // 1362

// pose.cpp
extern const kit::ActionDef kQorRoundIntro;  // 580

// supers.cpp
extern const kit::ActionDef kQorRecall;       // 1344
extern const kit::ActionDef kQorClone;        // 1334
extern const kit::ActionDef kQorAirSuper;     // 1356
extern const kit::ActionDef kQorFarSummon;    // 1364
extern const kit::ActionDef kQorRush;         // 1365
extern const kit::ActionDef kQorRushLanding;  // 1366
extern const kit::ActionDef kQorNearSummon;   // 1367
extern const kit::ActionDef kQorTopRise;      // 1357
extern const kit::ActionDef kQorTopDive;      // 1358
extern const kit::ActionDef kQorTopHit;       // 1359
extern const kit::ActionDef kQorTopLanding;   // 1360

// hidden.cpp
extern const kit::ActionDef kQorHiddenMove;  // 1288
