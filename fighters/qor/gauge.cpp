// Qor's item gauge: WorkVars[1] as a bar up to 2048 under a ten-letter label, and the damage it adds both
// ways: the fuller the gauge, the harder qor hits and is hit. It rewrites every field on every call.
#include "fighters/kit/motion.h"
#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "framework/record.h"

namespace {

constexpr int32_t kItemGaugeColour = 231;
constexpr int32_t kBarStyle = 0;
// "POWERGAUGE" in letter glyphs, ended by -1.
constexpr int32_t kLabel[] = {15, 14, 22, 4, 17, 6, 0, 20, 6, 4, -1};

}  // namespace

void QorGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::ResetExtraGauge(r, kQorItemMax, kItemGaugeColour, kBarStyle);
    int32_t i = 0;
    for (int32_t glyph : kLabel) r.ExtraGaugeLabel[i++] = glyph;
    const int32_t items = r.WorkVars[kQorItemVar];
    r.ExtraGaugeValue = items < 1 ? 0 : (items > kQorItemMax ? kQorItemMax : items);
    r.ExtraGaugeVisible = 1;
    r.DamageDealtPercent = r.ExtraGaugeValue / 100 + 100;
    r.DamageTakenPercent = r.ExtraGaugeValue / 100 + 100;
}
