#pragma once
// The round banners' world: the effect fixture's sheets plus marked READY, GO and counter-hit frames and
// the K.O., label, banner and flash-particle pictures, each a distinct mark whose top-left pixel names it.
#include <cstdint>
#include <vector>

#include "framework/record.h"
#include "tests/render/fx_fixture.h"

namespace banner {

inline constexpr int32_t kFirstMark = 130;  // marks of the pictures added to the system sheet

inline std::vector<fx::TCellMark> AddedSystemCells() {
    std::vector<fx::TCellMark> cells;
    for (int32_t f = 0; f < 12; ++f) cells.push_back({0, 944 + 56 * f, 320, 56});  // K.O.
    const fx::TCellMark labels[7] = {{176, 1800, 40, 16}, {176, 1816, 48, 8},  {176, 1824, 48, 8},
                                     {176, 1832, 40, 8},  {224, 1800, 32, 16}, {224, 1816, 32, 8},
                                     {224, 1824, 40, 16}};
    for (const fx::TCellMark& c : labels) cells.push_back(c);
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t c = 0; c < 3; ++c) cells.push_back({72 * c, 1672 + 16 * row, 72, 16});  // banners
    for (int32_t k = 0; k < 16; ++k) cells.push_back({16 * k, 40, 16, 16});  // flash particles
    for (int32_t k = 0; k < 10; ++k) cells.push_back({64 * (k % 5), 2088 + 64 * (k / 5), 64, 64});  // gauge
    return cells;
}

// The mark index of an added system picture by its top-left corner, -1 when there is none.
inline int32_t AddedMark(int32_t left, int32_t top) {
    const std::vector<fx::TCellMark> cells = AddedSystemCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Left == left && cells[i].Top == top) return kFirstMark + static_cast<int32_t>(i);
    return -1;
}

inline std::vector<fx::TCellMark> Frames(int32_t count, int32_t perRow, int32_t width, int32_t height) {
    std::vector<fx::TCellMark> cells;
    for (int32_t k = 0; k < count; ++k)
        cells.push_back({width * (k % perRow), height * (k / perRow), width, height});
    return cells;
}

}  // namespace banner

class BannerWorld : public Fx {
protected:
    void SetUp() override {
        Fx::SetUp();
        std::vector<fx::TCellMark> cells = fx::SystemCells();
        const size_t base = cells.size();
        ASSERT_LE(base, static_cast<size_t>(banner::kFirstMark));
        cells.resize(banner::kFirstMark, fx::TCellMark{0, 0, 0, 0});
        for (const fx::TCellMark& c : banner::AddedSystemCells()) cells.push_back(c);
        system_ = fx::MarkedSheet(2480, cells, 0);
        canvas::Write(SystemSheet, system_);
        canvas::Write(ReadySheet, fx::MarkedSheet(1600, banner::Frames(20, 1, 320, 48), 40));
        canvas::Write(GoSheet, fx::MarkedSheet(1600, banner::Frames(23, 4, 80, 240), 70));
        canvas::Write(CounterSheet, fx::MarkedSheet(2480, banner::Frames(16, 2, 160, 160), 100));
        for (int32_t s = 0; s < 2; ++s) {
            FighterRecords[s].RoundsLost = 0;
            FighterRecords[s].PowerGauge = 0;
            FighterRecords[s].ShockwaveHold = 0;
        }
        FreeEffectSlots(effGameStart);
    }
};
