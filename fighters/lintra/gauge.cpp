// Lintra's extra gauge: her stock of shots (WorkVars[0]) as stock dots under a four-letter label. It only
// stores; the HUD draws it.
#include "fighters/kit/motion.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "framework/record.h"

namespace {

constexpr int32_t kStockGaugeMax = 15;
constexpr int32_t kStockGaugeColour = 231;
constexpr int32_t kStockStyle = 1;
// "AMMO" in letter glyphs, ended by -1; the entries after the end are left as they are.
constexpr int32_t kLabel[] = {0, 12, 12, 14, -1};

}  // namespace

void LintraGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::ResetExtraGauge(r, kStockGaugeMax, kStockGaugeColour, kStockStyle);
    int32_t i = 0;
    for (int32_t glyph : kLabel) r.ExtraGaugeLabel[i++] = glyph;
    const int32_t stock = r.WorkVars[kLintraStockVar];
    r.ExtraGaugeValue = stock < 0 ? 0 : stock;
    r.ExtraGaugeVisible = 1;
}
