#pragma once
// Where a fighter's ground strikes are meant to connect, learned from her census
// (tools/assets/cell_census.h): the distances her readers choose each button's move at (a near version up to
// the split, a far one from it to 10 px beyond), the distance her computer player walks in to before it
// strikes, and how far she has moved by the frame the attack is on. A cell a strike shows while its attack is
// on must reach the nearest body among the fighters standing that far away, and low enough to meet the lowest
// of them crouching; a grab reaches as far as a grab is entered from. The pictures are posed to these aims.
#include <array>
#include <cstdint>

#include "framework/data_records.h"
#include "tools/assets/cell_census.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/layout.h"

namespace assetkit {

// What a cell's strike must reach: its attack box's front edge at least Reach pixels ahead of her anchor,
// the striking fist or foot's centre at most Height and at least Lowest pixels above the floor (0: free).
struct TStrikeAim {
    bool Aimed = false;
    int32_t Reach = 0;
    int32_t Height = 0;
    int32_t Lowest = 0;
    // How far she lunged in the one frame before the cell strikes, when that is further than any step
    // (pixels): her blow streaks the whole way, and meets whoever she passed.
    int32_t Trail = 0;
};
using TStrikeAims = std::array<TStrikeAim, kFigureCells>;

// How far in front of her anchor a standing fighter's body begins, the nearest of the roster's; how high
// the lowest and the highest crouch of the roster reach, and the lowest standing fighter (pixels).
int32_t NearestStandingFront();
// The same, of the parts of the bodies between `low` and `high` pixels above the floor.
int32_t StandingFrontAt(int32_t low, int32_t high);
int32_t LowestCrouchTop();
int32_t HighestCrouchTop();
int32_t LowestStandingTop();

// The aims of a fighter's own cells from her census (with the definition's calls) and character number.
TStrikeAims AimStrikes(const TCensus& census, int32_t character, const TBuild& build);
// Computed once per fighter and kept.
const TStrikeAims& OwnStrikeAims(const TFighterArt& art);

// The box a strike's limb is drawn into for an aim: open towards the front and the floor, so the limb
// goes at least as far and as low as the aim asks and otherwise where the move takes it.
TBox AimBox(const TBuild& build, const TStrikeAim& aim);
// Whether a strike box is open in that way (kFreeStrike is).
bool IsOpenStrike(const TBox& box);

}  // namespace assetkit
