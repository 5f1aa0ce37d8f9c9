/*
 * Fills the sine, cosine, slope and random tables once at start-up and zeroes them on every
 * registered reset. The lookups mask an angle to its low 10 bits. FixedAngle reads SlopeAngleTable
 * for the octant's smaller-to-larger leg ratio and mirrors or offsets the result into the full
 * turn.
 */
#include "framework/math_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/float_convert.h"
#include "framework/random.h"
#include "platform/reset.h"

int16_t SinTable[kMathTableLength];
int16_t CosTable[kMathTableLength];
int16_t SlopeAngleTable[kMathTableLength];
int16_t RandomTable[kMathTableLength];

namespace {

void ResetMathTables() {
    std::memset(SinTable, 0, sizeof SinTable);
    std::memset(CosTable, 0, sizeof CosTable);
    std::memset(SlopeAngleTable, 0, sizeof SlopeAngleTable);
    std::memset(RandomTable, 0, sizeof RandomTable);
}
TORVE_REGISTER_RESET(ResetMathTables);

// The tables were made with these approximations of pi; their values depend on them.
constexpr long double kTrigPi = 3.14159265L;
constexpr long double kSlopePi = 3.141592L;
constexpr int32_t kSlopeSteps = 128;  // an eighth of a turn

// For each of the 129 steps of the first eighth turn, the tangent scaled by 1024 marks how far
// that step reaches. Entries up to that mark take the step, and entries past the last mark get
// 128.
void BuildSlopeTable() {
    int32_t bound = 0;
    for (int32_t j = 0; j <= kSlopeSteps; ++j) {
        const long double a = j * kSlopePi / 512;
        const int64_t t = TruncFloat(std::sin(a) / std::cos(a) * 1024);
        // Each bound entry is written twice; the larger angle stays.
        if (t >= bound) {
            const int64_t last = std::min<int64_t>(t, kMathTableLength - 1);
            for (int64_t k = bound; k <= last; ++k) SlopeAngleTable[k] = static_cast<int16_t>(j);
            bound = static_cast<int32_t>(last);
        }
    }
    for (int32_t k = bound; k < kMathTableLength; ++k) SlopeAngleTable[k] = kSlopeSteps;
}

}  // namespace

TTunnelTableSource InitMathTables() {
    // Seeding first makes RandomTable the same on every start.
    RandSeed = 25;
    for (int32_t i = 0; i < kMathTableLength; ++i) {
        const long double a = i / 512.0L * kTrigPi;
        SinTable[i] = static_cast<int16_t>(TruncFloat(std::sin(a) * 1024));
        CosTable[i] = static_cast<int16_t>(TruncFloat(std::cos(a) * 1024));
        RandomTable[i] = static_cast<int16_t>(RandInt(10000));
    }
    BuildSlopeTable();
    return LoadTunnelTables();
}

// Negative angles wrap: -1 & 1023 reads entry 1023.
int16_t FixedSin(int16_t angle) { return SinTable[angle & (kAngleSteps - 1)]; }

int16_t FixedCos(int16_t angle) { return CosTable[angle & (kAngleSteps - 1)]; }

int16_t RandomTableValue(int16_t index) { return RandomTable[index & (kAngleSteps - 1)]; }

int16_t FixedAngle(int16_t dx16, int16_t dy16) {
    const int32_t dx = dx16;
    const int32_t dy = dy16;
    const int16_t* const s = SlopeAngleTable;
    // The smaller leg over the larger never exceeds 1024, so every index stays inside the table.
    if (dx == 0 && dy == 0) return 0;
    // Example: (100, 50) reads s[512], the step for a slope of one half. When dy is the larger
    // leg, the ratio is taken the other way and mirrored about 256.
    if (dx > 0 && dy > 0) {
        return static_cast<int16_t>(dy < dx ? s[dy * 1024 / dx] : 256 - s[dx * 1024 / dy]);
    }
    if (dx > 0) {
        const int32_t ady = -dy;
        // With dy at or below 0, the result falls between 768 and 1024.
        return static_cast<int16_t>(ady < dx ? 1024 - s[ady * 1024 / dx] : 768 + s[dx * 1024 / ady]);
    }
    const int32_t adx = -dx;
    if (dy > 0) {
        return static_cast<int16_t>(dy < adx ? 512 - s[dy * 1024 / adx] : 256 + s[adx * 1024 / dy]);
    }
    const int32_t ady = -dy;
    return static_cast<int16_t>(ady < adx ? 512 + s[ady * 1024 / adx] : 768 - s[adx * 1024 / ady]);
}
