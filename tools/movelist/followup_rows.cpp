#include "tools/movelist/followup_rows.h"

#include <algorithm>
#include <iterator>

#include "tools/movelist/census.h"
#include "tools/movelist/frames_text.h"
#include "tools/movelist/keypad.h"
#include "tools/reach/reach_fight.h"

namespace movelist {

// A move's name as her move table writes it, else as fighter_dump prints it.
std::string MoveName(int32_t fighter, const TSection& section, int32_t action) {
    for (const TMoveRow& r : section.Rows) {
        if (r.Action == action) return r.Move;
    }
    for (const TOtherMove& m : section.Others) {
        if (m.Action == action) return m.Move;
    }
    const std::string name = ActionName(fighter, action);
    return name.empty() ? std::to_string(action) : name;
}

const char* NeedText(TContactNeed n) {
    switch (n) {
        case TContactNeed::None: return "";
        case TContactNeed::Contact: return "contact";
        case TContactNeed::Hit: return "hit";
        case TContactNeed::Guarded: return "guarded";
        case TContactNeed::Near: return "near";
    }
    return "";
}

namespace {}  // namespace

// Per class, the frames on which one of her motion moves of it comes out at once, by need; the classes
// alike on the same frames grouped.
std::vector<TCancelFind> CancelFinds(const TFollowCensus& census) {
    std::vector<TCancelFind> out;
    for (const TMoveFacts& m : census.Moves) {
        std::map<std::pair<TContactNeed, std::vector<int32_t>>, uint8_t> byFrames;
        for (int32_t c = 0; c < kCancelClasses; ++c) {
            // (The kind's motions as one find on the floor: its rows as a follow-up's.)
            TFollowFind all;
            all.MissPlayed[kHopOrFloor] = m.MotionMissPlayed;
            auto& kinds = all.Frames[kHopOrFloor];
            for (const TMotionFrames& f : m.Motions) {
                if (f.Class != c) continue;
                for (int32_t k = 0; k < kContactKinds; ++k) kinds[k] = Either(kinds[k], f.Frames[k]);
            }
            for (const TFollowRange& r : RangesOf(all))
                byFrames[{r.Contact, r.Frames}] |= static_cast<uint8_t>(1u << c);
        }
        for (const auto& [key, classes] : byFrames)
            out.push_back(TCancelFind{m.Action, classes, key.second, key.first});
    }
    return out;
}

std::string ClassText(uint8_t classes) {
    std::string names;
    for (int32_t c = 0; c < kCancelClasses; ++c) {
        if ((classes & (1u << c)) == 0) continue;
        if (!names.empty()) names += ", ";
        names += kCancelClassNames[c];
    }
    return names;
}

std::string NeedsOf(const TFollowKey& k) {
    std::string needs = k.Held ? k.Input + " held" : "";
    auto add = [&needs](const std::string& w) {
        if (w.empty()) return;
        needs += (needs.empty() ? "" : ", ") + w;
    };
    add(k.FullJump ? "full jump" : "");
    add(k.Early ? "early" : "");
    add(NeedText(k.Contact));
    return needs;
}

// The rows the census gives, keyed.
std::map<TFollowKey, std::vector<int32_t>> CensusRows(const TFollowCensus& census) {
    std::map<TFollowKey, std::vector<int32_t>> rows;
    for (const TFollowFind& f : census.Finds) {
        if (f.Quirk != TFollowQuirk::None) continue;
        for (const TFollowRange& r : RangesOf(f)) {
            rows[TFollowKey{f.From, f.Input, f.Held, f.Into, r.Contact, r.FullJump, r.Early}] = r.Frames;
        }
    }
    return rows;
}

// A row the census cannot find itself, written by hand: a motion, a mash, a release, or buttons held
// other than the move's own.
bool IsHandRow(const TFollowRow& r) {
    size_t digits = 0;
    while (digits < r.Input.size() && r.Input[digits] >= '1' && r.Input[digits] <= '9') ++digits;
    return digits >= 2 || r.Presses > 1 || r.LetGo || r.Held;
}

}  // namespace movelist
