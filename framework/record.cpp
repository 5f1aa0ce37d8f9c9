#include "framework/record.h"

#include <functional>
#include <new>

#include "framework/safe_handlers.h"
#include "platform/reset.h"

TFighterRecord FighterRecords[kFighterSlots];

namespace {

// Program start: all four records zero, yet every handler slot callable so a stray dispatch before a
// fighter is loaded does no harm.
void ResetFighterRecords() {
    for (int32_t slot = 0; slot < kFighterSlots; ++slot) {
        // Value-initialisation in place zeroes every field without a 390 KB temporary.
        new (&FighterRecords[slot]) TFighterRecord();
        InstallSafeHandlers(slot);
    }
}

TORVE_REGISTER_RESET(ResetFighterRecords);

}  // namespace

bool PointsIntoFighterRecords(const void* p) {
    const auto* bytes = static_cast<const unsigned char*>(p);
    const auto* first = reinterpret_cast<const unsigned char*>(&FighterRecords[0]);
    const auto* end = reinterpret_cast<const unsigned char*>(&FighterRecords[kFighterSlots]);
    return bytes != nullptr && std::less_equal<>()(first, bytes) && std::less<>()(bytes, end);
}

TShortString* VictoryQuoteCell(TFighterRecord& r, int32_t quote, int32_t line) {
    if (quote < 0 || quote >= kVictoryQuotes || line < 0 || line >= kVictoryQuoteLines) return nullptr;
    return &r.VictoryQuotes[quote * kVictoryQuoteLines + line];
}

std::string_view VictoryQuoteLine(const TFighterRecord& r, int32_t quote, int32_t line) {
    if (quote < 0 || quote >= kVictoryQuotes || line < 0 || line >= kVictoryQuoteLines) return {};
    return ShortStringView(r.VictoryQuotes[quote * kVictoryQuoteLines + line]);
}
