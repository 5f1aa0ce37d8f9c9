#pragma once
// Standing hit reactions: one table of frame bands read by one small runner. Each row gives the
// reaction's length, its push and corner factors, which CommonCells entry each band of frames shows and
// the throw protection it keeps up. DoHitStandLight is also what every common action without a handler
// of its own runs, so a stray number turns into 180 on its first frame.
#include <cstdint>

#include "framework/reaction_core.h"

struct TStandingReaction {
    int32_t Action;
    int32_t Frames;
    bool Repeats;          // the counter wraps to 0 and frame 0 pushes again; never returns to standing
    int32_t PushFactor;    // P
    int32_t CornerFactor;  // E
    int32_t ThrowProtection;
    int32_t BandCount;
    TCellBand Bands[kMaxCellBands];
};

// One frame of a standing reaction. Frame 0 shows its cell, stands the fighter on the floor when it is
// grounded, turns it toward the opponent and pushes. When the counter reaches (or is already past) the
// frame count it wraps to 0 and the fighter returns to actStand, so its stand handler starts at frame 0.
// A counter outside every band keeps the cell already shown.
void RunStandingReaction(int32_t slot, const TStandingReaction& row);

// Row for the action, or nullptr.
const TStandingReaction* FindStandingReaction(int32_t action);

// 180: the light standing hit reaction.
void DoHitStandLight(int32_t slot);
// 181 and 211 never end on their own: pushed again every fourth frame until something else takes over.
void DoHitStandLoop(int32_t slot);
void DoHitStandMedium(int32_t slot);
void DoHitStandHeavy(int32_t slot);
void DoHitStandHeavyLong(int32_t slot);
// 210..231: the same reactions to mid and low attacks, with their own pictures.
void DoHitStandLowLight(int32_t slot);
void DoHitStandLowLoop(int32_t slot);
void DoHitStandLowMedium(int32_t slot);
void DoHitStandLowHeavy(int32_t slot);
void DoHitStandLowHeavyLong(int32_t slot);
