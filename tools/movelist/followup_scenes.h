#pragma once
// Each follow-up row of a fighter's part played in every scene, not only in those its needs name: on its
// frames and the frame either side, a miss, near before the move connects, after a hit and after a guard
// each give the row's into only where a row (of the same input or a plainer one) admits what the press
// needed then. A `guarded` row that a hit also gives, a `hit` row that a guard gives, a `near` row that
// works on a miss and a frame that no row admits each fail, naming the line and the frame.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

// `plain` is a plainer way of pressing `input`: a part of its buttons (or none) with the stick let go, at
// the same place, or at one the census tries before it.
bool PlainerInput(const std::string& plain, const std::string& input);

// A row's needs admit what a press needed when the game read it: none admits all, near admits the
// opponent near and any contact, contact a hit and a guard.
bool Admits(TContactNeed need, TContactKind kind);

// Appends what is wrong; returns the presses played.
int32_t CheckRowsInEveryScene(const TSection& section, const TFollowCensus& census, TFollowPlayer* player,
                              std::vector<std::string>* problems);

// Each cancel row's frames and the frame either side played in every scene on the floor, each of her
// specials and supers of its kinds entered as the census enters them: on a row's frames some motion of
// each of its kinds comes out at once with what its needs call for, and what comes out anywhere there
// some row admits. Appends what is wrong; returns the motions played.
int32_t CheckCancelsInEveryScene(const TSection& section, TFollowPlayer* player,
                                 std::vector<std::string>* problems);

}  // namespace movelist
