#include "framework/common_actions.h"

#include <iterator>

#include "framework/stand_reactions.h"

namespace {

constexpr TCommonActionRow kCommonActions[] = {
    {actHitStandLight, DoHitStandLight},
};

}  // namespace

void InstallCommonActionDefaults(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    for (int32_t a = 0; a < actOwnBase; ++a) r.ActionHandlers[a] = DoHitStandLight;
}

void InstallDefaultActions(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    InstallCommonActionDefaults(slot);
    TFighterRecord& r = FighterRecords[slot];
    for (const TCommonActionRow& row : kCommonActions) {
        if (row.Action >= 0 && row.Action < actOwnBase) r.ActionHandlers[row.Action] = row.Handler;
    }
}

const TCommonActionRow* CommonActionTable() { return kCommonActions; }

int32_t CommonActionTableSize() { return static_cast<int32_t>(std::size(kCommonActions)); }
