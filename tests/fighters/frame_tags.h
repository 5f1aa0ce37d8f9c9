#pragma once
// Counting the round loop's freeze frames in a fighter test: while a FrameTags lives, every tagged frame
// the loop reports (hit-stop, super freeze ...) is kept, so a test can count what a move stopped.
//
//   fighter_test::FrameTags tags;
//   StepSandboxFrame();
//   EXPECT_EQ(tags.Count(TFrameTag::SuperFreeze), 21);
#include <cstdint>
#include <vector>

#include "engine/frame_observer.h"

namespace fighter_test {

class FrameTags {
public:
    FrameTags() {
        Seen().clear();
        FrameObserver = Record;
    }
    ~FrameTags() { FrameObserver = nullptr; }
    FrameTags(const FrameTags&) = delete;
    FrameTags& operator=(const FrameTags&) = delete;

    void Clear() { Seen().clear(); }
    int32_t Count(TFrameTag tag) const {
        int32_t n = 0;
        for (const TFrameTag t : Seen()) n += t == tag;
        return n;
    }

private:
    static std::vector<TFrameTag>& Seen() {
        static std::vector<TFrameTag> seen;
        return seen;
    }
    static void Record(TFrameTag tag) { Seen().push_back(tag); }
};

}  // namespace fighter_test
