#pragma once
// Byte ranges of a fighter record, for tests that check a routine wrote nothing outside its fields: the
// ranges every fighter's setup owns, a readers' allowance, and the count of stray bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "framework/constants.h"
#include "framework/record.h"

struct TRecordRange {
    size_t Offset;
    size_t Size;
};

// What every fighter's setup writes, with her own count of kind limits (from kind 1) and quote cells.
inline std::vector<TRecordRange> SetupRanges(size_t limitKinds, size_t quoteCells) {
    using R = TFighterRecord;
    static_assert(offsetof(R, CpuDashMargin) == offsetof(R, CpuRange) + 4);
    static_assert(offsetof(R, EffectSheetHeight) == offsetof(R, SpriteSheetHeight) + 4);
    static_assert(offsetof(R, GaugeHook) == offsetof(R, GroundReader) + 4 * sizeof(TActionHandler));
    std::vector<TRecordRange> f = {
        {offsetof(R, CharacterId), sizeof(int32_t)},
        {offsetof(R, PushVelocityRef), sizeof(int32_t*)},
        {offsetof(R, PushStrengthRef), sizeof(int32_t*)},
        {offsetof(R, ActionHandlers) + sizeof(TActionHandler) * actOwnBase,
         sizeof(TActionHandler) * actOwnCount},
        {offsetof(R, ObjectKindHandlers), sizeof(TObjectHandler) * kObjectKinds},
        {offsetof(R, ObjectKindLimits) + 1, limitKinds},
        {offsetof(R, GroundReader), sizeof(TActionHandler) * 5},  // the five controller slots in a row
        {offsetof(R, AirDrag), sizeof(int32_t) * 3},              // AirDrag, GroundFriction, SpeedPercent
        {offsetof(R, DamageDealtPercent), sizeof(int32_t) * 2},
        {offsetof(R, RoundRecoveryBonus), sizeof(int32_t) * 2},
        {offsetof(R, SwingRate), sizeof(int32_t) * 2},
        {offsetof(R, GuardMaxGainOnCrush), sizeof(int32_t)},
        {offsetof(R, StockDamageBonus), sizeof(int32_t) * 2},
        {offsetof(R, GravityGrowth), sizeof(double)},
        {offsetof(R, ImpactDamage), sizeof(int32_t)},
        {offsetof(R, CpuRange), sizeof(int32_t) * 2},
        {offsetof(R, SpriteSheetName), sizeof(TShortString) * (6 + 2 * kAssetNameSlots)},
        {offsetof(R, SpriteSheetHeight), sizeof(int32_t) * 2},
        {offsetof(R, VictoryQuotes), sizeof(TShortString) * quoteCells},
        {offsetof(R, VictoryQuoteCount), sizeof(uint8_t)},
    };
    for (int32_t a :
         {1, 20, 30, 10, 31, 32, 40, 41, 42, 80, 81, 60, 50, 70, 71, 450, 700, 480, 490, 580, 590, 600}) {
        f.push_back({offsetof(R, ActionHandlers) + sizeof(TActionHandler) * static_cast<size_t>(a),
                     sizeof(TActionHandler)});
    }
    return f;
}

// What a command reader may write: Action, ActionFrame and GuardState.
inline std::vector<TRecordRange> ReaderRanges() {
    return {
        {offsetof(TFighterRecord, Action), sizeof(int32_t)},
        {offsetof(TFighterRecord, ActionFrame), sizeof(int32_t)},
        {offsetof(TFighterRecord, GuardState), sizeof(uint8_t)},
    };
}

// A byte image of a record (in static storage: a record is far too large for the stack).
struct TRecordImage {
    unsigned char Bytes[sizeof(TFighterRecord)];
    void Take(const TFighterRecord& r) { std::memcpy(Bytes, static_cast<const void*>(&r), sizeof Bytes); }
};

// The bytes of r outside the ranges that differ from the image; the first eight are reported as failures.
inline size_t StrayBytes(const TRecordImage& before, const TFighterRecord& r,
                         const std::vector<TRecordRange>& ranges) {
    std::vector<bool> owned(sizeof(TFighterRecord), false);
    for (const TRecordRange& f : ranges) {
        for (size_t i = f.Offset; i < f.Offset + f.Size && i < owned.size(); ++i) owned[i] = true;
    }
    const auto* after = reinterpret_cast<const unsigned char*>(&r);
    size_t stray = 0;
    for (size_t i = 0; i < sizeof(TFighterRecord); ++i) {
        if (!owned[i] && after[i] != before.Bytes[i] && stray++ < 8)
            ADD_FAILURE() << "byte " << i << " changed";
    }
    return stray;
}
