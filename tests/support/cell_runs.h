#pragma once
// Expected pictures of a reaction written as runs: "entry 0 for 4 frames, then entry 1 for 8 ...".
#include <cstdint>
#include <vector>

#include "tools/testfighter/test_fighter.h"

// A run of frames showing one CommonCells entry.
struct TRun {
    int32_t Entry;
    int32_t Frames;
};

// The entry shown on frame `frame` of the runs, or -1 past their end.
inline int32_t EntryAt(const std::vector<TRun>& runs, int32_t frame) {
    for (const TRun& run : runs) {
        if (frame < run.Frames) return run.Entry;
        frame -= run.Frames;
    }
    return -1;
}

inline int32_t Length(const std::vector<TRun>& runs) {
    int32_t n = 0;
    for (const TRun& run : runs) n += run.Frames;
    return n;
}

// The test fighter shows CommonCells entry n as cell base + n.
inline int32_t CellOf(int32_t entry) { return kTestCommonCellBase + entry; }
