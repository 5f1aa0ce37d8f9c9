// Lintra's round-start pose (wesla's too): the match reset puts her in it once a match. It never attacks
// or opens a cancel, fills her stock of shots from its first frame, and hands over to the stand at 60 with
// the counter running on.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;

namespace {

// Every match starts with a full stock; between rounds it keeps what is left.
void FillStock(int32_t slot) { FighterRecords[slot].WorkVars[kLintraStockVar] = kLintraFullStock; }

constexpr int32_t kSettleLoop[] = {172, 173};
constexpr FieldSet kSettled[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};

// Frame 8 has no row: it keeps cell 171.
constexpr ActionRow kPoseRows[] = {
    {.At = Frames(0, 7), .Cell = 171},
    {.At = Frames(9, 11), .Cell = 172, .Extras = {kSettled[0], kSettled[1]}},
    {.At = Frames(12, 59), .CellLoop = kSettleLoop, .LoopFrames = 3, .Extras = {kSettled[0], kSettled[1]}},
};

}  // namespace

const ActionDef kLintraRoundIntroDef{.Name = "round-start pose",
                                     .AttackLevel = 0,
                                     .AttackOffEveryFrame = true,
                                     .Fixed = KIT_HOOK(FillStock),
                                     .Rows = kPoseRows,
                                     .End = GoesTo(60, actStand)};
