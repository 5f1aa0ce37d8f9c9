#pragma once
// Dorvan's plain attacks as frame-band tables: standing, crouching and air normals (normals.cpp), the
// throw (throw.cpp), the grab, leap and flips nothing of his enters (dash_attacks.cpp) and the
// round-start pose (pose.cpp). The cancel sets all of them use live here.
#include "fighters/kit/action_def.h"
#include "fighters/kit/cancels.h"

namespace dorvan_normals {

// Nothing open.
inline constexpr kit::Cancels C0 = kit::kClosed;
// Open without contact from group n on (the wind-up rows).
inline constexpr kit::Cancels N2 = kit::N(kit::Groups(2, 7));
inline constexpr kit::Cancels N3 = kit::N(kit::Groups(3, 7));
inline constexpr kit::Cancels N4 = kit::N(kit::Groups(4, 7));
// Open on a guarded or landed hit from group n on (the live rows).
inline constexpr kit::Cancels A3 = kit::GH(kit::Groups(3, 7));
inline constexpr kit::Cancels A4 = kit::GH(kit::Groups(4, 7));
inline constexpr kit::Cancels A5 = kit::GH(kit::Groups(5, 7));
// Open in all three rows from group n on: what a live row turns into once the attack has connected.
// The contact mode lasts only until the next hit resolution, so the none row has to open as well.
inline constexpr kit::Cancels K3 = kit::NGH(kit::Groups(3, 7));
inline constexpr kit::Cancels K4 = kit::NGH(kit::Groups(4, 7));
inline constexpr kit::CancelChoice K3A3 = kit::Contact(A3, K3);
inline constexpr kit::CancelChoice K4A4 = kit::Contact(A4, K4);

}  // namespace dorvan_normals

extern const kit::ActionDef kDorvanJab;              // 1280, also every own number without a move
extern const kit::ActionDef kDorvanNearLK;           // 1281
extern const kit::ActionDef kDorvanFarHK;            // 1282
extern const kit::ActionDef kDorvanStandHP;          // 1283
extern const kit::ActionDef kDorvanNearHK;           // 1284
extern const kit::ActionDef kDorvanFarLK;            // 1285
extern const kit::ActionDef kDorvanStandHPFollowUp;  // 1286
extern const kit::ActionDef kDorvanCrouchLP;         // 1290
extern const kit::ActionDef kDorvanCrouchSpare;      // 1291
extern const kit::ActionDef kDorvanCrouchLK;         // 1292
extern const kit::ActionDef kDorvanCrouchHP;         // 1293
extern const kit::ActionDef kDorvanCrouchHK;         // 1294
extern const kit::ActionDef kDorvanAirLP;            // 1297
extern const kit::ActionDef kDorvanAirHP;            // 1298
extern const kit::ActionDef kDorvanAirHK;            // 1300
extern const kit::ActionDef kDorvanAirLK;            // 1301
extern const kit::ActionDef kDorvanForwardLP;        // 1320
extern const kit::ActionDef kDorvanThrow;            // 1309
extern const kit::ActionDef kDorvanThrowDone;        // 1310
extern const kit::ActionDef kDorvanRunningGrab;      // 1307
extern const kit::ActionDef kDorvanLeapingStrike;    // 1308
extern const kit::ActionDef kDorvanForwardFlip;      // 1318
extern const kit::ActionDef kDorvanBackFlip;         // 1319
extern const kit::ActionDef kDorvanRoundIntro;       // 580
