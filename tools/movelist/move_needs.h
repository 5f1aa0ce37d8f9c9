#pragma once
// A row's needs, the comma-separated items of its needs cell: the distance it is played at, the gauge,
// the opponent, the moment in the air, and what the game asks besides. Every item has one exact meaning
// that the row player keeps; an item it does not know is an error.
#include <cstdint>
#include <string>
#include <vector>

namespace movelist {

struct TNeeds {
    // Distance between the anchors, pixels: at least MinPx (beyond it when MinOpen), below MaxPx (-1: no
    // bound). The game measures in hundredths: "over 48 px" refuses 48.00 and takes 48.01.
    int32_t MinPx = -1;
    int32_t MaxPx = -1;
    bool MinOpen = false;
    int32_t Gauge = -1;       // points of power gauge she must have (10,000 show as 1.00)
    int32_t GaugeBelow = -1;  // ... or must stay below
    // What the move takes from the gauge (-1: nothing), and what it takes instead when it connects or, a
    // stance, when struck (-1: the same whatever happens): the row player measures one or the other.
    int32_t Cost = -1;
    int32_t CostIf = -1;
    std::string CostIfWhat;  // "if it connects", "if struck"
    bool OpponentAttacking = false;
    bool Guarding = false;
    bool Rising = false, Falling = false, Low = false, High = false;
    bool HeldJump = false;
    bool Crouching = false;
    bool LifeMark = false;           // her life ceiling at the mark of her hidden move
    int32_t Presses = 1;             // the last stroke's buttons pressed this many times in a row
    uint16_t Held = 0;               // pad buttons kept down from their first press to the end
    std::vector<std::string> Notes;  // "not while ...": for players; she plays with nothing of hers out
};

// The items of a needs cell, or false with the item that cannot be read.
bool ReadNeeds(const std::string& text, TNeeds* needs, std::string* error);

// Each kind of item as the move list's intro writes it ("under N px", "gauge X.XX", ...).
std::vector<std::string> NeedsForms();

// "1.00" for 10,000 points.
std::string GaugeText(int32_t points);

}  // namespace movelist
