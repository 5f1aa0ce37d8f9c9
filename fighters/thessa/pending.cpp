// Stand-in for the moves that are still to come: the action closes every group, keeps the attack off and
// returns to standing.
#include "fighters/thessa/movement_parts.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/record.h"

void ThessaPendingAction(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    SetCancels(slot, kAllClosed);
    r.AttackOff = 1;
    r.NextAction = actStand;
}
