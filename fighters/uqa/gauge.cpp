// uqa's extra gauge: the count of her live target markers, shown as stock dots and digits under a
// six-letter label. It only stores; the HUD draws it.
#include "fighters/kit/motion.h"
#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/record.h"

namespace {

constexpr int32_t kMarkerGaugeMax = 36;
constexpr int32_t kMarkerGaugeColour = 231;
constexpr int32_t kStockStyle = 1;
// Letter glyphs of the label, ended by -1.
constexpr int32_t kLabel[] = {11, 14, 2, 10, 14, 13, -1};

}  // namespace

void UqaGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::ResetExtraGauge(r, kMarkerGaugeMax, kMarkerGaugeColour, kStockStyle);
    int32_t i = 0;
    for (int32_t glyph : kLabel) r.ExtraGaugeLabel[i++] = glyph;
    for (const TFighterObject& o : r.Objects) {
        if (o.Live != 0 && o.Kind == uqkMarker) ++r.ExtraGaugeValue;
    }
    r.ExtraGaugeVisible = 1;
}
