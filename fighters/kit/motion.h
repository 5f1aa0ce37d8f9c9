#pragma once
// Small pieces every fighter's movement handlers use: the frame counter's step, cycling through a cell
// table, the facing test, real factors, the idles' straight cancel writes and the gauge hook's stores.
#include <cstdint>

#include "fighters/kit/cancels.h"
#include "framework/float_convert.h"
#include "framework/record.h"

namespace kit {

// Wraps instead of overflowing for a counter that runs without end.
inline int32_t WrapAdd(int32_t v, int32_t d) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
}
inline void AdvanceFrame(TFighterRecord& r) { r.ActionFrame = WrapAdd(r.ActionFrame, 1); }

// v mod n kept in 0..n-1, so a counter driven below 0 still picks a cell of the table.
inline int32_t Cycle(int32_t v, int32_t n) {
    const int32_t m = v % n;
    return m < 0 ? m + n : m;
}
// (frame div step) mod count, the cell of a loop that shows each cell for step frames.
inline int32_t CycleIndex(int32_t frame, int32_t step, int32_t count) { return Cycle(frame / step, count); }

// Facing away from the opponent: facing right with the opponent to the left, or the other way round.
// Equal positions are never wrong.
inline bool FacesWrongWay(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    const int32_t oppX = FighterRecords[OpponentSlot(slot)].X;
    return (r.FacingRight != 0 && oppX < r.X) || (r.FacingRight == 0 && oppX > r.X);
}

// trunc(v x factor) with the factor in extended precision.
inline int32_t Scaled(int32_t v, long double factor) {
    return static_cast<int32_t>(TruncFloat(static_cast<long double>(v) * factor));
}

// The idles' cancel write: the eight no-contact bytes straight from the mask; the guard and hit rows keep
// what the last move left.
inline void OpenOnNone(TFighterRecord& r, GroupMask groups) {
    for (int32_t g = 0; g < cgCount; ++g) r.CancelOnNone[g] = (groups >> g) & 1u ? 1 : 0;
}
inline constexpr GroupMask kAllButMove = Groups(cgNormal, cgCount - 1);

// The gauge hook's first stores: nothing shown, value 0, and the gauge's size and looks.
inline void ResetExtraGauge(TFighterRecord& r, int32_t max, int32_t colour, int32_t style) {
    r.ExtraGaugeVisible = 0;
    r.ExtraGaugeValue = 0;
    r.ExtraGaugeMax = max;
    r.ExtraGaugeColour = colour;
    r.ExtraGaugeStyle = style;
}

}  // namespace kit
