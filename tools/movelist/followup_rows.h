#pragma once
// The follow-up and cancel rows the census gives, as the move list writes them and the check compares
// them, with the names and words the tables use.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

// A move's name as her move tables (or her table of moves entered from others) write it, else as
// fighter_dump prints it.
std::string MoveName(int32_t fighter, const TSection& section, int32_t action);

// "", "contact", "hit", "guarded".
const char* NeedText(TContactNeed n);

// A cancel row as the census finds it: the frames on which one of her motion moves of a class (pressed as
// a player enters it) comes out at once, the classes alike on the same frames grouped, by need: where
// the move misses, near, and what a contact adds (on a hit and a guard, a hit only, a guard only).
struct TCancelFind {
    int32_t From = 0;
    uint8_t Classes = 0;
    std::vector<int32_t> Frames;
    TContactNeed Contact = TContactNeed::None;
    bool operator<(const TCancelFind& o) const {
        return std::tie(From, Contact, Frames, Classes) < std::tie(o.From, o.Contact, o.Frames, o.Classes);
    }
};
std::vector<TCancelFind> CancelFinds(const TFollowCensus& census);

// "specials, supers".
std::string ClassText(uint8_t classes);

// A follow-up as the check compares it: what is pressed, from and into what, with which need.
struct TFollowKey {
    int32_t From = 0;
    std::string Input;
    bool Held = false;
    int32_t Into = 0;
    TContactNeed Contact = TContactNeed::None;
    bool FullJump = false;
    bool Early = false;
    bool operator<(const TFollowKey& o) const {
        return std::tie(From, Input, Held, Into, Contact, FullJump, Early) <
               std::tie(o.From, o.Input, o.Held, o.Into, o.Contact, o.FullJump, o.Early);
    }
};

// Its needs cell: "LP held", "full jump, contact".
std::string NeedsOf(const TFollowKey& k);

// The rows the census gives, keyed, with their frames.
std::map<TFollowKey, std::vector<int32_t>> CensusRows(const TFollowCensus& census);

// A row the census cannot find itself, written by hand: a motion, a mash, a release, or buttons held
// other than the move's own (the check tells the held rows apart: the census finds those of her own).
bool IsHandRow(const TFollowRow& r);

}  // namespace movelist
