#pragma once
// The pictures two fighters showed at a contact, drawn by the game's own sprite drawing, and how near
// the striking part came to the other's drawn body: the boxes decide a hit, the pictures show it.
#include <cstdint>

#include "tools/reach/reach_fight.h"

namespace reach {

struct TPictureMeasure {
    bool Drawn = false;       // both pictures could be drawn
    int32_t Gap = 1 << 20;    // empty pixels between the striking part and her picture, rounded (0: touching)
    int32_t MeetHeight = 0;   // the lowest place above the floor where they come that near
    int32_t OpponentTop = 0;  // how high above the floor her picture reaches
};

// The striking part is what the attacker drew inside her attack boxes, widened by a few pixels (the whole
// picture when both boxes are empty). Needs the display devices and the pair loaded.
TPictureMeasure MeasurePictures(const TShown& attacker, const TShown& opponent);

}  // namespace reach
