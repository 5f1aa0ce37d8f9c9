// Stand-ins for qev's objects, which come later: an object kind frees its object on its first call, as
// the default kind does.
#include "fighters/kit/kit.h"
#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/constants.h"
#include "framework/record.h"

void QevFreeObject(int32_t slot, int32_t index) {
    if ((slot != 0 && slot != 1) || !IsObjectIndex(index)) return;
    TFighterObject& o = FighterRecords[slot].Objects[index];
    o.AttackLevel = 1;
    o.AttackOff = 1;
    o.HurtOff = 1;
    o.Live = 0;
    o.Sheet = 1;
    o.Cell = 0;
    o.Frame = static_cast<int32_t>(static_cast<uint32_t>(o.Frame) + 1u);
}
