#pragma once
// Obel's attacks as frame-band tables: the standing normals (normals.cpp), the crouching, command and air
// normals (crouch_air_normals.cpp), and the dash attacks, the throws and the round-start pose
// (dash_throws.cpp). The attack helpers and cancel sets the three share live here.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fighters/kit/action_def.h"
#include "fighters/kit/attack_data.h"
#include "fighters/kit/cancels.h"

namespace obel_attacks {

// His own voice slot 0, the sound of his specials' strikes and shots.
inline constexpr int32_t kVoice = 0;

// An attack with the same reaction code against all six defenders.
using kit::Same;

// Before an attack goes out: the none row open from the given group on.
inline constexpr kit::Cancels kFrom2 = kit::N(kit::Groups(2, 7));
inline constexpr kit::Cancels kFrom3 = kit::N(kit::Groups(3, 7));
inline constexpr kit::Cancels kFrom4 = kit::N(kit::Groups(4, 7));
// Guard and hit rows open from the given group on.
inline constexpr kit::Cancels kGH3 = kit::GH(kit::Groups(3, 7));
inline constexpr kit::Cancels kGH4 = kit::GH(kit::Groups(4, 7));
// A live attack's set, widened to every row once it has connected (AttackOff back at 1).
inline constexpr kit::CancelChoice kLive4 = kit::C(kit::Groups(4, 7));
inline constexpr kit::CancelChoice kLive3 = kit::C(kit::Groups(3, 7));

// The |dx| under which a light kick press takes the near light kick.
inline constexpr int32_t kNearKickReach = 2400;
bool NearKick(int32_t slot);
bool FarKick(int32_t slot);

// The restatement of a live attack's bytes on its later frames: codes and class only, never switched on
// again, so a contact that ended it stays ended.
template <const kit::Attack& A>
void Restate(int32_t slot) {
    kit::WriteAttackBytes(slot, A);
}

// One row per frame of a move, each built by `each` from its frame: for moves whose frames differ in more
// ways than bands say well.
template <size_t Length, class Each>
constexpr std::array<kit::ActionRow, Length> PerFrame(Each each) {
    std::array<kit::ActionRow, Length> rows{};
    for (size_t f = 0; f < Length; ++f) rows[f] = each(static_cast<int32_t>(f));
    return rows;
}

// Adds a field write to the first free place of a row's extras.
constexpr void AddExtra(kit::ActionRow& row, kit::FieldSet field) {
    for (kit::FieldSet& e : row.Extras) {
        if (e.Which == kit::Field::None) {
            e = field;
            return;
        }
    }
}

}  // namespace obel_attacks

// normals.cpp
extern const kit::ActionDef kObelJab;        // 1280, also every own number without a move
extern const kit::ActionDef kObelJab2;       // 1286
extern const kit::ActionDef kObelForwardLP;  // 1285
extern const kit::ActionDef kObelFarLK;      // 1281
extern const kit::ActionDef kObelNearLK;     // 1304
extern const kit::ActionDef kObelNearHP;     // 1283
extern const kit::ActionDef kObelFarHP;      // 1284
extern const kit::ActionDef kObelFarHK;      // 1282
extern const kit::ActionDef kObelNearHK;     // 1295
extern const kit::ActionDef kObelFarHKHeld;  // 1356

// crouch_air_normals.cpp
extern const kit::ActionDef kObelCrouchLP;         // 1290
extern const kit::ActionDef kObelCrouchLK;         // 1292
extern const kit::ActionDef kObelCrouchHP;         // 1293
extern const kit::ActionDef kObelSweep;            // 1294
extern const kit::ActionDef kObelCrouchForwardLP;  // 1314
extern const kit::ActionDef kObelAirLP;            // 1297
extern const kit::ActionDef kObelAirHP;            // 1298
extern const kit::ActionDef kObelAirLK;            // 1299
extern const kit::ActionDef kObelAirHK;            // 1300
extern const kit::ActionDef kObelAirBackHP;        // 1313

// dash_throws.cpp
extern const kit::ActionDef kObelDashLP;      // 1318
extern const kit::ActionDef kObelDashLK;      // 1319
extern const kit::ActionDef kObelDashHK;      // 1308
extern const kit::ActionDef kObelDashHP;      // 1307
extern const kit::ActionDef kObelThrow;       // 1309
extern const kit::ActionDef kObelThrowSlam;   // 1310
extern const kit::ActionDef kObelGrab2;       // 1312
extern const kit::ActionDef kObelGrab2Throw;  // 1311
extern const kit::ActionDef kObelRoundIntro;  // 580

// specials.cpp
extern const kit::ActionDef kObelPowerUp;         // 1347
extern const kit::ActionDef kObelPose;            // 1351
extern const kit::ActionDef kObelCommandGrab;     // 1340
extern const kit::ActionDef kObelLift;            // 1341
extern const kit::ActionDef kObelBackStepStrike;  // 1315
extern const kit::ActionDef kObelDashStrike;      // 1355
extern const kit::ActionDef kObelRush;            // 1350
extern const kit::ActionDef kObelFollowUpRush;    // 1352
extern const kit::ActionDef kObelShortRush;       // 1301
extern const kit::ActionDef kObelLongRush;        // 1302
extern const kit::ActionDef kObelGaugeRush;       // 1303

// air_specials.cpp
extern const kit::ActionDef kObelSpinStart;       // 1348
extern const kit::ActionDef kObelSpin;            // 1328
extern const kit::ActionDef kObelHeavySpinStart;  // 1349
extern const kit::ActionDef kObelHeavySpin;       // 1329
extern const kit::ActionDef kObelGaugeSpin;       // 1330
extern const kit::ActionDef kObelAirDiveLK;       // 1334
extern const kit::ActionDef kObelAirDiveHK;       // 1335
extern const kit::ActionDef kObelAirDiveTwin;     // 1353
extern const kit::ActionDef kObelAirDiveEx2;      // 1354
extern const kit::ActionDef kObelAirKickEx;       // 1336
extern const kit::ActionDef kObelAirKickExLK;     // 1337
extern const kit::ActionDef kObelAirKickExHK;     // 1338
extern const kit::ActionDef kObelRebound;         // 1339
extern const kit::ActionDef kObelAirShot;         // 1325
extern const kit::ActionDef kObelAirStream;       // 1326
extern const kit::ActionDef kObelAirShotEx;       // 1327

// special_chain.cpp
extern const kit::ActionDef kObelShot;        // 1320
extern const kit::ActionDef kObelCharge;      // 1321
extern const kit::ActionDef kObelShotEx;      // 1322
extern const kit::ActionDef kObelRelease1;    // 1342
extern const kit::ActionDef kObelRelease2;    // 1343
extern const kit::ActionDef kObelRelease3;    // 1344
extern const kit::ActionDef kObelRelease4;    // 1345
extern const kit::ActionDef kObelRelease5;    // 1346
extern const kit::ActionDef kObelAirSuperLP;  // 1323
extern const kit::ActionDef kObelAirSuperHP;  // 1316

// supers.cpp
extern const kit::ActionDef kObelDownDownLP;  // 1287
extern const kit::ActionDef kObelDownDownHP;  // 1288
extern const kit::ActionDef kObelDownDownEx;  // 1289
extern const kit::ActionDef kObelRushLP;      // 1296
extern const kit::ActionDef kObelRushHP;      // 1291
extern const kit::ActionDef kObelMaxSuper;    // 1331
extern const kit::ActionDef kObelFlight;      // 1332
extern const kit::ActionDef kObelTopSuper;    // 1333
