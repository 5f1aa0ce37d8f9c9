#pragma once
// How far a move connects: the same try played from a range of distances, coarsely first and then to the
// pixel at both ends of what it reaches.
#include <cstdint>

#include "tools/reach/reach_fight.h"

namespace reach {

// The distances tried, pixels between the anchors: from bodies pressed together to beyond every move
// but the longest lunges.
inline constexpr int32_t kNearestTried = 10;
inline constexpr int32_t kFarthestTried = 200;

struct TReach {
    bool Any = false;      // a contact from some distance
    int32_t Nearest = 0;   // the nearest and the farthest starting distance with a contact
    int32_t Farthest = 0;  // (contacts between them are assumed, apart from the coarse steps' gaps)
    TOutcome AtFarthest;   // the try from the farthest distance, with its pictures
    TOutcome AtNearest;
};

// Whether an outcome counts: any contact, or only a catch (not guarded), as the caller asks.
using TCounts = bool (*)(const TOutcome&);
bool AnyContact(const TOutcome& o);
bool Caught(const TOutcome& o);

// base.Distance is ignored; every try keeps its pictures.
TReach FindReach(TTry base, TCounts counts = AnyContact, int32_t from = kNearestTried,
                 int32_t to = kFarthestTried);

}  // namespace reach
