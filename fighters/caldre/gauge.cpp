// Caldre's extra gauge: the longest remaining life of her live satellites, as a bar out of 300 frames
// under a six-letter label, hidden while none lives. It only stores; the HUD draws it.
#include <climits>
#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/kit/motion.h"
#include "framework/record.h"

namespace {

constexpr int32_t kSatelliteLife = 300;
constexpr int32_t kGaugeColour = 231;
constexpr int32_t kBarStyle = 0;
// Letter glyphs of the label, ended by -1.
constexpr int32_t kLabel[] = {12, 4, 19, 4, 14, 17, -1};

// A satellite's frames left: every frame counts, and so does every frame its attack spent off. Kept in
// range for counters some other code drove far below 0.
int32_t Remaining(const TFighterObject& o) {
    const int64_t left = static_cast<int64_t>(kSatelliteLife) - o.Frame - o.Work1;
    return left > INT32_MAX ? INT32_MAX : static_cast<int32_t>(left);
}

}  // namespace

void CaldreGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::ResetExtraGauge(r, kSatelliteLife, kGaugeColour, kBarStyle);
    int32_t i = 0;
    for (int32_t glyph : kLabel) r.ExtraGaugeLabel[i++] = glyph;
    for (const TFighterObject& o : r.Objects) {
        if (o.Live == 0 || (o.Kind != cdkSatelliteFirst && o.Kind != cdkSatelliteSecond)) continue;
        if (Remaining(o) > r.ExtraGaugeValue) r.ExtraGaugeValue = Remaining(o);
    }
    if (r.ExtraGaugeValue > 0) r.ExtraGaugeVisible = 1;
}
