#pragma once
// Thessa's normal attacks as frame-band tables: standing, crouching and air normals, the lunge with its
// follow-up blow, and the second stage of her top supers.
#include "fighters/kit/action_def.h"

extern const kit::ActionDef kThessaJab;              // 1280, also every own number without a move
extern const kit::ActionDef kThessaStandLK;          // 1281
extern const kit::ActionDef kThessaStandHK;          // 1282
extern const kit::ActionDef kThessaCloseHP;          // 1283
extern const kit::ActionDef kThessaFarHP;            // 1286
extern const kit::ActionDef kThessaLunge;            // 1287
extern const kit::ActionDef kThessaTopSuperFinish;   // 1289
extern const kit::ActionDef kThessaCrouchLP;         // 1290
extern const kit::ActionDef kThessaCrouchLPForward;  // 1291
extern const kit::ActionDef kThessaCrouchLK;         // 1292
extern const kit::ActionDef kThessaCrouchHP;         // 1293
extern const kit::ActionDef kThessaSweep;            // 1294
extern const kit::ActionDef kThessaLungeFollowUp;    // 1296
extern const kit::ActionDef kThessaAirLP;            // 1297
extern const kit::ActionDef kThessaAirHP;            // 1298
extern const kit::ActionDef kThessaAirLK;            // 1299
extern const kit::ActionDef kThessaAirHK;            // 1300
extern const kit::ActionDef kThessaAirLPSecond;      // 1301
extern const kit::ActionDef kThessaBackLP;           // 1320
