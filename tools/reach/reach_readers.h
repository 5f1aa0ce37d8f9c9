#pragma once
// Which of her own actions a button starts at which distance, as her readers choose: each button pressed
// standing, crouching and with forward or back held, the opponent placed at distances from pressed
// together to far, and the distances where the choice changes found to the pixel.
#include <cstdint>
#include <vector>

#include "tools/reach/reach_fight.h"

namespace reach {

struct TButtonInput {
    const char* Name;  // "HP", "d+HP", "f+HP"
    uint16_t Hold;     // directions held with it (as facing right)
    uint16_t Button;
};

// The eight button normals first (standing LP, HP, LK, HK, then crouching), then the buttons with
// forward or back held.
inline constexpr int32_t kButtonNormals = 8;
extern const TButtonInput kButtonInputs[16];

// Where a reader splits an input: from Distance on (the distance the reader saw when the button went
// down) it starts Far, below it Near.
struct TSplit {
    int32_t Distance = 0;
    int32_t Near = 0;
    int32_t Far = 0;
};

struct TButtonMap {
    TButtonInput Input{};
    std::vector<int32_t> Actions;  // each action it starts somewhere, nearest distance first
    std::vector<TSplit> Splits;
};

// The distances the readers are asked at, pixels.
inline constexpr int32_t kReaderNearest = 4;
inline constexpr int32_t kReaderFarthest = 200;

// Every input of kButtonInputs on the loaded pair (side 0 the fighter).
std::vector<TButtonMap> MapButtons();

}  // namespace reach
