#pragma once
// What the frame-rate meter may read at the end of each frame of a whole game run on the virtual clock:
// a screen entered reads 0 until it has run a whole second, then the frames of each whole second; a
// fight keeps the reading it found, through its freezes and pauses; nothing reads part of a second.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame_observer.h"

namespace meter_rule {

struct TMeterFrame {
    TFrameTag Tag;
    uint64_t EndMs;
    int32_t Meter;
};

inline bool IsFight(TFrameTag tag) {
    switch (tag) {
        case TFrameTag::Round:
        case TFrameTag::HitStop:
        case TFrameTag::SuperFreeze:
        case TFrameTag::KoWhite:
        case TFrameTag::KoTunnel:
        case TFrameTag::KoDawn:
        case TFrameTag::Pause:
        case TFrameTag::Wipe: return true;
        default: return false;
    }
}

// The loop changes that enter a screen (rather than go back to one from a screen or fight it opened).
inline bool EntersScreen(TFrameTag from, TFrameTag to) {
    using T = TFrameTag;
    const struct {
        T From, To;
    } entries[] = {
        {T::Loading, T::Title},      {T::Title, T::VersusSelect},   {T::VersusSelect, T::ColorSelect},
        {T::Title, T::Config},       {T::Config, T::PaletteEditor}, {T::Config, T::EffectTest},
        {T::Title, T::ArcadeSelect}, {T::ArcadeSelect, T::Versus},  {T::Round, T::Win},
        {T::Wipe, T::Win},           {T::Win, T::Versus},
    };
    for (const auto& e : entries)
        if (e.From == from && e.To == to) return true;
    return false;
}

// Checks every frame; returns how many screen entries ran past their first whole second.
inline int32_t CheckMeter(const std::vector<TMeterFrame>& frames, int32_t speed) {
    const uint64_t period = 1000 / speed + 1;
    int32_t enteredSeconds = 0;
    size_t runStart = 0;
    bool entry = false;
    bool counted = false;
    for (size_t k = 0; k < frames.size(); ++k) {
        const TMeterFrame& f = frames[k];
        const std::string where = std::string(FrameTagName(f.Tag)) + " frame " + std::to_string(k);
        const bool inRange = f.Meter >= speed && f.Meter <= speed + 2;
        if (k == 0 || f.Tag != frames[k - 1].Tag) {
            runStart = k;
            entry = k > 0 && EntersScreen(frames[k - 1].Tag, f.Tag);
            counted = false;
            // A fight starts on the reading it found.
            if (k > 0 && IsFight(f.Tag) && !IsFight(frames[k - 1].Tag)) {
                EXPECT_EQ(f.Meter, frames[k - 1].Meter) << where;
            }
        }
        const uint64_t intoRun = f.EndMs - frames[runStart].EndMs;
        if (entry && intoRun < 1000) {
            EXPECT_EQ(f.Meter, 0) << where << ", " << intoRun << " ms into the screen";
            continue;
        }
        if (entry && intoRun >= 1000 + 2 * period) {
            EXPECT_TRUE(inRange) << where << " reads " << f.Meter << ", " << intoRun << " ms into the screen";
            if (!counted) ++enteredSeconds;
            counted = true;
            continue;
        }
        // Elsewhere: a whole second's count, or the reading the frame before had (none at the start).
        const int32_t before = k > 0 ? frames[k - 1].Meter : 0;
        EXPECT_TRUE(inRange || f.Meter == before) << where << " reads " << f.Meter;
    }
    return enteredSeconds;
}

}  // namespace meter_rule
