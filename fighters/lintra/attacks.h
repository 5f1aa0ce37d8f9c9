#pragma once
// Lintra's normals and throw as frame-band tables (normals.cpp, air_normals.cpp, throw.cpp) and the cancel
// sets the normals share. The crouching unused normal and the forward punch and overhead are named in
// lintra_shared.h, since another fighter's setup installs them too.
#include "fighters/kit/action_def.h"
#include "fighters/kit/cancels.h"

namespace lintra_attacks {

// A: everything closed (the kit's kClosed).
// B, C: open without contact from group 2 or 3 on (the wind-up rows).
inline constexpr kit::Cancels kSetB = kit::N(kit::Groups(2, 7));
inline constexpr kit::Cancels kSetC = kit::N(kit::Groups(3, 7));
// D: open on a guarded or landed hit from group 3 on (the live rows).
inline constexpr kit::Cancels kSetD = kit::GH(kit::Groups(3, 7));
// E: after contact, from group 3 without contact, from 4 on a guarded or landed hit.
inline constexpr kit::Cancels kSetE = kit::N(kit::Groups(3, 7)) | kit::GH(kit::Groups(4, 7));
// F: open on a guarded or landed hit from group 4 on.
inline constexpr kit::Cancels kSetF = kit::GH(kit::Groups(4, 7));

}  // namespace lintra_attacks

extern const kit::ActionDef kLintraStandLP;   // 1280, also every own number without a move
extern const kit::ActionDef kLintraStandLK;   // 1281
extern const kit::ActionDef kLintraStandHK;   // 1282
extern const kit::ActionDef kLintraStandHP;   // 1283
extern const kit::ActionDef kLintraCrouchLP;  // 1290
extern const kit::ActionDef kLintraCrouchLK;  // 1292
extern const kit::ActionDef kLintraCrouchHP;  // 1293
extern const kit::ActionDef kLintraCrouchHK;  // 1294

// air_normals.cpp
extern const kit::ActionDef kLintraAirLP;         // 1297
extern const kit::ActionDef kLintraRisingAirHP;   // 1298
extern const kit::ActionDef kLintraDiveKick;      // 1299
extern const kit::ActionDef kLintraAirHK;         // 1300, 1301
extern const kit::ActionDef kLintraFallingAirHP;  // 1302

// throw.cpp
extern const kit::ActionDef kLintraGrab;         // 1309, 1312
extern const kit::ActionDef kLintraGrabHold;     // 1310, the swinging hold and launch
extern const kit::ActionDef kLintraThrowFinish;  // 1311, entered by nothing

// specials.cpp: the stock is WorkVars[0]; each gun shot spends one on its firing frame
extern const kit::ActionDef kLintraDashingStrike;  // 1320
extern const kit::ActionDef kLintraLungingStrike;  // 1321
extern const kit::ActionDef kLintraFlatShot;       // 1322
extern const kit::ActionDef kLintraLowShot;        // 1323
extern const kit::ActionDef kLintraFollowShot;     // 1327
extern const kit::ActionDef kLintraAirThrowLong;   // 1330
extern const kit::ActionDef kLintraAirThrowSteep;  // 1331
extern const kit::ActionDef kLintraHopLong;        // 1332
extern const kit::ActionDef kLintraHopSteep;       // 1333
extern const kit::ActionDef kLintraReload;         // 1334
