// Obel's extra gauge: the time his power-up timer (kind 38) has left, as a bar under a seven-letter
// label; with two timers alive the one with more time left. It only stores; the HUD draws it.
#include <climits>
#include <cstdint>

#include "fighters/kit/motion.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "framework/record.h"

namespace {

constexpr int32_t kTimerColour = 231;
constexpr int32_t kBarStyle = 0;
// "POWERUP" in the HUD's small font (A is glyph 0), ended by -1.
constexpr int32_t kLabel[] = {15, 14, 22, 4, 17, 20, 15, -1};

}  // namespace

void ObelGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::ResetExtraGauge(r, obkPowerUpLife, kTimerColour, kBarStyle);
    int32_t i = 0;
    for (int32_t glyph : kLabel) r.ExtraGaugeLabel[i++] = glyph;
    for (const TFighterObject& o : r.Objects) {
        if (o.Live == 0 || o.Kind != obkPowerUp) continue;
        // In 64 bits: a counter driven far below 0 would overflow the difference.
        const int64_t left = static_cast<int64_t>(obkPowerUpLife) - o.Frame;
        if (left > r.ExtraGaugeValue)
            r.ExtraGaugeValue = left > INT32_MAX ? INT32_MAX : static_cast<int32_t>(left);
    }
    if (r.ExtraGaugeValue > 0) r.ExtraGaugeVisible = 1;
}
