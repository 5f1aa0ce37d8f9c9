// Fenwyn's extra gauge and damage percentages, recomputed on every logic frame from her live objects, the
// stocks she has gained and her action: the power-up's time left while it runs, the countdown of the
// exhaustion after it, and the percentages both change. It only stores; the HUD draws it.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/kit/motion.h"
#include "framework/record.h"

namespace {

constexpr int32_t kPowerUpFrames = 560;
constexpr int32_t kPowerUpGaugeMax = 600;
constexpr int32_t kGaugeColour = 231;
constexpr int32_t kExhaustedFrames = 160;
constexpr int32_t kExhaustedColour = 204;  // alternating with the next colour every frame
constexpr int32_t kDealtCap = 138;
constexpr int32_t kTakenFloor = 33;
constexpr int32_t kExhaustedTaken = 145;
// Glyphs of the HUD's small font (A..Z are 0..25), each label ended by -1.
constexpr int32_t kPowerUpLabel[] = {15, 14, 22, 4, 17, 20, 15, -1};        // POWERUP
constexpr int32_t kExhaustedLabel[] = {4, 23, 7, 0, 20, 18, 19, 4, 3, -1};  // EXHAUSTED

void SetLabel(TFighterRecord& r, std::span<const int32_t> glyphs) {
    std::copy(glyphs.begin(), glyphs.end(), r.ExtraGaugeLabel);
}

// The power-up's time left: the longest of her live power-up objects still in their time.
int32_t PowerUpLeft(const TFighterRecord& r) {
    int64_t left = 0;
    for (const TFighterObject& o : r.Objects) {
        if (o.Live != 0 && o.Kind == fwkPowerUp)
            left = std::max<int64_t>(left, kPowerUpFrames - int64_t{o.Frame});
    }
    return static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
}

}  // namespace

void FenwynGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::ResetExtraGauge(r, kPowerUpGaugeMax, kGaugeColour, 0);
    SetLabel(r, kPowerUpLabel);
    r.ExtraGaugeValue = PowerUpLeft(r);
    // Stocks are few; the wide product keeps a garbage count from overflowing before the cap and floor.
    const int64_t stocks2 = 2 * static_cast<int64_t>(r.StocksGained);
    int64_t dealt = 100 + stocks2;
    int64_t taken = 120 - stocks2;
    if (r.ExtraGaugeValue > 0) {
        r.ExtraGaugeVisible = 1;
        dealt += 20;
        taken -= 40;
    }
    r.DamageDealtPercent = static_cast<int32_t>(std::min<int64_t>(dealt, kDealtCap));
    r.DamageTakenPercent = static_cast<int32_t>(std::max<int64_t>(taken, kTakenFloor));
    if (r.Action == fwnPowerUpEndLanding) {
        r.DamageTakenPercent = kExhaustedTaken;
        r.ExtraGaugeVisible = 1;
        r.ExtraGaugeValue = static_cast<int32_t>(kExhaustedFrames - static_cast<int64_t>(r.ActionFrame));
        r.ExtraGaugeMax = kExhaustedFrames;
        r.ExtraGaugeColour = kExhaustedColour + r.ActionFrame % 2;
        r.ExtraGaugeStyle = 0;
        SetLabel(r, kExhaustedLabel);
    }
}
