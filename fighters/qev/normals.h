#pragma once
// Qev's plain attacks as frame-band tables: the standing and air normals (normals.cpp), the crouching
// normals, the sliding attack and the dash attacks (crouch_dash.cpp). The cancel sets and attack helpers
// both files use live here.
#include <cstdint>

#include "fighters/kit/action_def.h"
#include "fighters/kit/attack_data.h"
#include "fighters/kit/cancels.h"
#include "framework/constants.h"

namespace qev_normals {

// Group spans his moves open: from the command normals, from jumps and dashes, from specials and from
// the gauge moves on up to the top super.
inline constexpr kit::GroupMask kFromCommand = kit::Groups(cgCommand, cgMaxSuper);
inline constexpr kit::GroupMask kFromJump = kit::Groups(cgJumpDash, cgMaxSuper);
inline constexpr kit::GroupMask kFromSpecial = kit::Groups(cgSpecial, cgMaxSuper);
inline constexpr kit::GroupMask kFromEx = kit::Groups(cgEx, cgMaxSuper);

// The wind-up rows: open from jumps on without contact, before the attack goes out.
inline constexpr kit::Cancels kWindUp = kit::N(kFromJump);
// A light attack while live: guard and hit rows open from jumps on; once it has connected the none row
// opens from jumps on and the guard and hit rows narrow to specials and up.
inline constexpr kit::CancelChoice kLightContact =
    kit::Contact(kit::GH(kFromJump), kit::N(kFromJump) | kit::GH(kFromSpecial));

// Reaction codes in the order standing, crouching, airborne, then the same three as counter hits.
constexpr kit::Attack Hit(uint8_t cls, uint8_t s, uint8_t c, uint8_t a, uint8_t cs, uint8_t cc, uint8_t ca,
                          int32_t damage, int32_t strength) {
    return kit::Attack{cls, {s, c, a, cs, cc, ca}, damage, strength};
}
using kit::Same;

}  // namespace qev_normals

extern const kit::ActionDef kQevJab;        // 1280, also every own number without a move
extern const kit::ActionDef kQevStandLK;    // 1281
extern const kit::ActionDef kQevStandHK;    // 1282 and 1295
extern const kit::ActionDef kQevCloseHP;    // 1283
extern const kit::ActionDef kQevFarHP;      // 1284
extern const kit::ActionDef kQevForwardLP;  // 1285
extern const kit::ActionDef kQevAirLP;      // 1297
extern const kit::ActionDef kQevAirHP;      // 1298
extern const kit::ActionDef kQevAirLK;      // 1299
extern const kit::ActionDef kQevAirHK;      // 1300
extern const kit::ActionDef kQevCrouchLP;   // 1290
extern const kit::ActionDef kQevCrouchLK;   // 1292
extern const kit::ActionDef kQevCrouchHP;   // 1293
extern const kit::ActionDef kQevCrouchHK;   // 1294
extern const kit::ActionDef kQevSlide;      // 1344
extern const kit::ActionDef kQevDashLP;     // 1318
extern const kit::ActionDef kQevDashLK;     // 1319
extern const kit::ActionDef kQevDashHP;     // 1307
extern const kit::ActionDef kQevDashHK;     // 1308
