#include "tools/reach/reach_cpu.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "framework/constants.h"
#include "tools/reach/reach_fight.h"

namespace reach {
namespace {

constexpr int32_t kNearest = 8;
constexpr int32_t kStep = 8;
// Seeds asked at every distance: enough that a draw of one in a hundred comes up several times.
constexpr int32_t kSeeds = 384;

uint32_t SeedOf(int32_t k) { return static_cast<uint32_t>(k) * 2654435761u + 12345u; }

// The distances asked: every step from pressed together to where she stops walking in, and that one.
std::vector<int32_t> Distances(int32_t range) {
    std::vector<int32_t> d;
    for (int32_t at = kNearest; at < range; at += kStep) d.push_back(at);
    d.push_back(std::max(range, kNearest));
    return d;
}

int32_t Started(int32_t distance, uint32_t seed) {
    TTry t;
    t.Distance = distance;
    t.Computer = true;
    t.Seed = seed;
    t.Frames = 1;
    const int32_t a = Try(t).Started;
    return a >= actOwnBase ? a : 0;
}

// Moves the end of a band from `inside` toward `outside` (neighbouring coarse distances) to the last
// distance at which the seed still starts the action.
int32_t Edge(int32_t action, uint32_t seed, int32_t inside, int32_t outside) {
    while (std::abs(outside - inside) > 1) {
        const int32_t mid = (inside + outside) / 2;
        if (Started(mid, seed) == action) {
            inside = mid;
        } else {
            outside = mid;
        }
    }
    return inside;
}

struct TBand {
    bool Anywhere = false;
    int32_t From = 1 << 30;
    int32_t To = -1;
};

}  // namespace

std::vector<TComputerPick> ComputerPicks(int32_t range) {
    const std::vector<int32_t> at = Distances(range);
    const auto distances = static_cast<int32_t>(at.size());
    auto distanceOf = [&](int32_t i) { return at[static_cast<size_t>(i)]; };
    // started[seed][distance]
    std::vector<std::vector<int32_t>> started(kSeeds, std::vector<int32_t>(at.size()));
    for (int32_t i = 0; i < distances; ++i) {
        for (int32_t k = 0; k < kSeeds; ++k) {
            started[static_cast<size_t>(k)][static_cast<size_t>(i)] = Started(distanceOf(i), SeedOf(k));
        }
    }
    std::map<int32_t, TBand> bands;
    for (int32_t k = 0; k < kSeeds; ++k) {
        const auto& row = started[static_cast<size_t>(k)];
        std::map<int32_t, std::pair<int32_t, int32_t>> seen;  // action -> first and last distance index
        for (int32_t i = 0; i < distances; ++i) {
            const int32_t a = row[static_cast<size_t>(i)];
            if (a == 0) continue;
            auto [it, fresh] = seen.try_emplace(a, i, i);
            if (!fresh) it->second.second = i;
        }
        for (const auto& [action, span] : seen) {
            TBand& band = bands[action];
            const int32_t count = static_cast<int32_t>(std::count(row.begin(), row.end(), action));
            if (count == distances) {
                band.Anywhere = true;
                continue;
            }
            if (band.Anywhere) continue;
            const uint32_t seed = SeedOf(k);
            int32_t from = distanceOf(span.first);
            int32_t to = distanceOf(span.second);
            if (span.first > 0) from = Edge(action, seed, from, distanceOf(span.first - 1));
            if (span.second < distances - 1) to = Edge(action, seed, to, distanceOf(span.second + 1));
            band.From = std::min(band.From, from);
            band.To = std::max(band.To, to);
        }
    }
    std::vector<TComputerPick> picks;
    for (const auto& [action, band] : bands) {
        if (!band.Anywhere && band.To >= 0) picks.push_back(TComputerPick{action, band.From, band.To});
    }
    return picks;
}

}  // namespace reach
