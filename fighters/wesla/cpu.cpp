// Wesla's computer player: lintra's body (lintra_shared.h) with wesla's few differences. She never taps
// toward a far opponent (she only walks in), her low draws inject a back quarter circle without a button,
// and her close throw is her own motion.
#include <cstdint>

#include "fighters/lintra/lintra_shared.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/input_history.h"

namespace {

constexpr int32_t kLowBack[] = {inpDownPress, inpDown | inpBack, inpBackOnly};
constexpr int32_t kCloseThrow[] = {inpDown, inpBack, inpDown | inpBack, inpForwardOnly, inpHP};

constexpr TLintraCpuTable kWeslaCpuTable{
    .TapsTowardWhenFar = false,
    .FirstBandLow = kLowBack,
    .SecondBandLow = kLowBack,
    .CloseThrow = kCloseThrow,
};

}  // namespace

void WeslaCpuThink(int32_t slot) { LintraCpuBody(slot, kWeslaCpuTable); }
