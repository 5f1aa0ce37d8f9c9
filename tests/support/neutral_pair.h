#pragma once
// Two fighters loaded anew and set to the plain figures of a worked contact, for contact tests that run the
// resolvers on a prepared scene: full bars, every percent 100, no rage, combo, swing, armour, counter
// window, reaction request or object, both standing on the floor facing each other.
#include <cstdint>

// What differs between the tests that use the pair.
struct TNeutralFigures {
    int32_t Action = 1;
    int32_t ActionFrame = 0;
    int32_t X[2] = {10000, 13000};  // side 0 faces right, side 1 left
    int32_t Y = 20000;
    int32_t Cell = 0;  // a cell with hurt and push boxes and no attack
    int32_t PowerGauge = 2000;
};

// Loads a side (0 or 1); false when the load failed.
using TSideLoader = bool (*)(int32_t slot);

// Loads side 0 then side 1 (false at the first failed load, the rest left undone), then the scene's start:
// math tables, effect slots freed as a start of play frees them, damage rate 100, the first hit already
// awarded, neither real nor training mode, palette changes allowed, round time 1000, no hit-stop request;
// then each side's figures.
bool NeutralPair(TSideLoader load, const TNeutralFigures& figures);
