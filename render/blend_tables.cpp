#include "render/blend_tables.h"

#include <algorithm>
#include <cstring>

#include "framework/float_convert.h"
#include "platform/reset.h"
#include "render/devices.h"

uint8_t BlendTables[kBlendTableCount][256][256];
uint8_t BlendRgb[256][3];
uint8_t BlendTablesReady = 0;
uint8_t BlendKeepsUnderZero = 0;

namespace {

void ResetBlendTables() {
    std::memset(BlendTables, 0, sizeof BlendTables);
    std::memset(BlendRgb, 0, sizeof BlendRgb);
    BlendTablesReady = 0;
    BlendKeepsUnderZero = 0;
}
TORVE_REGISTER_RESET(ResetBlendTables);

// More than any real distance (3 x 255^2 = 195,075), so the search always finds an entry.
constexpr int32_t kNoDistance = 196608;
constexpr int32_t kCandidateCount = kBlendLastCandidate - kBlendFirstCandidate + 1;
// Padded to a multiple of the vector width; the padding entry can never win.
constexpr int32_t kPaddedCount = 192;
constexpr int32_t kFarAway = 4096;

using TTable = uint8_t[256][256];

struct TCandidates {
    int32_t Red[kPaddedCount];
    int32_t Green[kPaddedCount];
    int32_t Blue[kPaddedCount];
};

// Distances first (a loop the compiler vectorises), then the first entry with the smallest one: the
// same answer as a scan that keeps the lower index on ties.
uint8_t SearchNearest(const TCandidates& c, int32_t r, int32_t g, int32_t b) {
    int32_t distance[kPaddedCount];
    int32_t best = kNoDistance;
    for (int32_t i = 0; i < kPaddedCount; ++i) {
        const int32_t dr = c.Red[i] - r;
        const int32_t dg = c.Green[i] - g;
        const int32_t db = c.Blue[i] - b;
        distance[i] = dr * dr + dg * dg + db * db;
        best = std::min(best, distance[i]);
    }
    int32_t i = 0;
    while (distance[i] != best) ++i;
    return static_cast<uint8_t>(kBlendFirstCandidate + i);
}

void LoadCandidates(TCandidates* c, const uint8_t (*rgb)[3]) {
    for (int32_t i = 0; i < kPaddedCount; ++i) {
        const bool real = i < kCandidateCount;
        const uint8_t* e = rgb[kBlendFirstCandidate + (real ? i : 0)];
        c->Red[i] = real ? e[0] : kFarAway;
        c->Green[i] = real ? e[1] : kFarAway;
        c->Blue[i] = real ? e[2] : kFarAway;
    }
}

// Mixes of one colour pair, per channel, in signed 16-bit with their caps and floors.
struct TMix {
    int16_t Red;
    int16_t Green;
    int16_t Blue;
};

int16_t CapAt255(int32_t v) { return static_cast<int16_t>(std::min(v, 255)); }
int16_t Clamp0To255(int32_t v) { return static_cast<int16_t>(std::clamp(v, 0, 255)); }
int16_t Scaled(double factor, uint8_t channel) { return static_cast<int16_t>(TruncFloat(factor * channel)); }

TMix AddMix(const uint8_t* d, const uint8_t* s) {
    return {CapAt255(d[0] + Scaled(0.95, s[0])), CapAt255(d[1] + Scaled(0.8, s[1])),
            CapAt255(d[2] + Scaled(0.9, s[2]))};
}
TMix AverageMix(const uint8_t* d, const uint8_t* s) {
    return {static_cast<int16_t>((d[0] + s[0]) / 2), static_cast<int16_t>((d[1] + s[1]) / 2),
            static_cast<int16_t>((d[2] + s[2]) / 2)};
}
TMix BurnMix(const uint8_t* d, const uint8_t* s) {
    return {static_cast<int16_t>(std::max(d[0] + s[0] - 255, 0)),
            static_cast<int16_t>(std::max(d[1] + s[1] - 255, 0)),
            static_cast<int16_t>(std::max(d[2] + s[2] - 255, 0))};
}
// a is the colour of the smaller index of the pair.
TMix LightMix(const uint8_t* a, const uint8_t* b) {
    return {Clamp0To255(a[0] + 2 * b[0] - 256), Clamp0To255(a[1] + 2 * b[1] - 256),
            Clamp0To255(a[2] + 2 * b[2] - 256)};
}

using TMixFn = TMix (*)(const uint8_t*, const uint8_t*);

// Many pairs mix to the same colour (every floored or capped channel, repeated palette entries); the
// search is a pure function of the colour, so its answers are remembered.
struct TSearchCache {
    static constexpr uint32_t kSize = 8192;
    uint32_t Key[kSize];  // colour + 1; 0 is empty
    uint8_t Index[kSize];
};

uint8_t NearestCached(const TCandidates& c, TSearchCache* cache, const TMix& m) {
    const uint32_t colour = (static_cast<uint32_t>(m.Red) << 16) | (static_cast<uint32_t>(m.Green) << 8) |
                            static_cast<uint32_t>(m.Blue);
    const uint32_t slot = (colour * 2654435761u) >> 19;
    if (cache->Key[slot] == colour + 1) return cache->Index[slot];
    const uint8_t index = SearchNearest(c, m.Red, m.Green, m.Blue);
    cache->Key[slot] = colour + 1;
    cache->Index[slot] = index;
    return index;
}

void FillAllPairs(TTable& table, const TCandidates& c, TSearchCache* cache, TMixFn mix) {
    for (int32_t d = 0; d < 256; ++d) {
        for (int32_t s = 0; s < 256; ++s)
            table[d][s] = NearestCached(c, cache, mix(BlendRgb[d], BlendRgb[s]));
    }
}

// For mixes that do not depend on the order of the pair: the upper triangle, mirrored below.
void FillSymmetric(TTable& table, const TCandidates& c, TSearchCache* cache, TMixFn mix) {
    for (int32_t d = 0; d < 256; ++d) {
        for (int32_t s = d; s < 256; ++s)
            table[d][s] = NearestCached(c, cache, mix(BlendRgb[d], BlendRgb[s]));
    }
    for (int32_t d = 0; d < 256; ++d) {
        for (int32_t s = d + 1; s < 256; ++s) table[s][d] = table[d][s];
    }
}

void KeepDestinationUnderZero(TTable& table) {
    for (int32_t k = 0; k < 256; ++k) table[k][0] = static_cast<uint8_t>(k);
}

}  // namespace

uint8_t NearestPaletteIndex(uint8_t R, uint8_t G, uint8_t B) {
    uint8_t rgb[256][3];
    for (int32_t i = 0; i < 256; ++i) {
        rgb[i][0] = MasterPalette[i].red;
        rgb[i][1] = MasterPalette[i].green;
        rgb[i][2] = MasterPalette[i].blue;
    }
    TCandidates c;
    LoadCandidates(&c, rgb);
    return SearchNearest(c, R, G, B);
}

uint8_t BlendTableForFlags(uint8_t Flags) {
    if (Flags & bfLight) return 3;
    if (Flags & bfBurn) return 2;
    if (Flags & bfAverage) return 1;
    if (Flags & bfAdd) return 0;
    return kBlendMinTable;
}

void BuildBlendTables(uint8_t Flags) {
    std::memset(BlendTables, 0, 4 * sizeof(TTable));
    BlendTablesReady = 0;
    for (int32_t i = 0; i < 256; ++i) {
        BlendRgb[i][0] = MasterPalette[i].red;
        BlendRgb[i][1] = MasterPalette[i].green;
        BlendRgb[i][2] = MasterPalette[i].blue;
    }

    TCandidates candidates;
    TSearchCache cache;
    LoadCandidates(&candidates, BlendRgb);
    std::memset(cache.Key, 0, sizeof cache.Key);

    struct TBuild {
        uint8_t Flag;
        bool Symmetric;  // averaging is symmetric by nature; burn and light are defined that way
        TMixFn Mix;
    };
    const TBuild builds[4] = {{bfAdd, false, AddMix},
                              {bfAverage, true, AverageMix},
                              {bfBurn, true, BurnMix},
                              {bfLight, true, LightMix}};
    for (int32_t t = 0; t < 4; ++t) {
        if (Flags & builds[t].Flag) {
            if (builds[t].Symmetric) {
                FillSymmetric(BlendTables[t], candidates, &cache, builds[t].Mix);
            } else {
                FillAllPairs(BlendTables[t], candidates, &cache, builds[t].Mix);
            }
            BlendTablesReady = 1;
        }
        KeepDestinationUnderZero(BlendTables[t]);
    }

    for (int32_t d = 0; d < 256; ++d) {
        for (int32_t s = 0; s < 256; ++s)
            BlendTables[kBlendMinTable][d][s] = static_cast<uint8_t>(std::min(d, s));
    }
    KeepDestinationUnderZero(BlendTables[kBlendMinTable]);
    BlendKeepsUnderZero = 1;
}

void FillBlendTables(uint8_t Index) {
    std::memset(BlendTables, Index, sizeof BlendTables);
    BlendKeepsUnderZero = 0;
}
