#pragma once
// Byte snapshots of whole fighter records, kept in static storage (a record is far too large for the
// stack and cannot be copied as an object).
#include <cstring>

#include "framework/record.h"

class RecordSnapshot {
public:
    void Take(int32_t slot) {
        slot_ = slot;
        std::memcpy(bytes_[slot], static_cast<const void*>(&FighterRecords[slot]), sizeof(TFighterRecord));
    }
    // True when the record still holds exactly the bytes taken.
    bool Unchanged() const {
        return std::memcmp(bytes_[slot_], static_cast<const void*>(&FighterRecords[slot_]),
                           sizeof(TFighterRecord)) == 0;
    }

private:
    int32_t slot_ = 0;
    // One buffer per slot, so snapshots of different slots can be held at once.
    static inline unsigned char bytes_[kFighterSlots][sizeof(TFighterRecord)];
};
