#pragma once
// Lintra's normals and throw as frame-band tables (normals.cpp, air_normals.cpp, throw.cpp) and the cancel
// sets the normals share. The crouching unused normal and the forward punch and overhead are named in
// lintra_shared.h, since another fighter's setup installs them too.
#include <array>
#include <cstddef>
#include <cstdint>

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

// The gun drawn with a step in, frames 0-13: the low shot and the barrage's start open alike.
inline constexpr size_t kGunDrawRowCount = 6;
inline constexpr kit::ActionRow kGunDrawRows[kGunDrawRowCount] = {
    {.At = kit::Frames(0, 3), .Cell = 170, .Off = true},
    {.At = kit::Frames(4, 6), .Cell = 181},
    {.At = kit::Frame(7), .Cell = 182, .Motion = {{kit::F::StepX, 800}}},
    {.At = kit::Frames(8, 9), .Cell = 182},
    {.At = kit::Frames(10, 12), .Cell = 183},
    {.At = kit::Frame(13), .Cell = 184},
};
// The draw, then the move's own rows from frame 14.
template <size_t N>
constexpr std::array<kit::ActionRow, kGunDrawRowCount + N> AfterGunDraw(const kit::ActionRow (&rest)[N]) {
    std::array<kit::ActionRow, kGunDrawRowCount + N> rows{};
    for (size_t i = 0; i < kGunDrawRowCount; ++i) rows[i] = kGunDrawRows[i];
    for (size_t i = 0; i < N; ++i) rows[kGunDrawRowCount + i] = rest[i];
    return rows;
}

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
// One shot spent from the stock, by the gun shots and each shot of the barrage.
void LintraSpendStock(int32_t slot);

// supers.cpp: each pays one stock of the gauge on its flash frame
extern const kit::ActionDef kLintraFlurry;        // 1326
extern const kit::ActionDef kLintraBarrageStart;  // 1328
extern const kit::ActionDef kLintraBarrage;       // 1329, seven shots from the stock
extern const kit::ActionDef kLintraAirSuper;      // 1335
