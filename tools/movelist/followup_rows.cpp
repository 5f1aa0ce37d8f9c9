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

namespace {

std::vector<int32_t> Minus(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

std::vector<int32_t> Both(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

}  // namespace

// Plain: the frames open where the move misses (where it cannot miss, as its row plays it); then what a
// contact adds: on a hit and on a guard (contact), on a hit only, on a guard only.
std::vector<TCancelFind> CancelFinds(const TFollowCensus& census) {
    std::vector<TCancelFind> out;
    for (const TMoveFacts& m : census.Moves) {
        const int32_t plainScene = m.Played[kMiss] ? kMiss : kAsPlayed;
        std::map<std::pair<TContactNeed, std::vector<int32_t>>, uint8_t> byFrames;
        for (int32_t c = 0; c < kCancelClasses; ++c) {
            const std::vector<int32_t> none;
            const std::vector<int32_t>& plain = m.Played[plainScene] ? m.Open[plainScene][c] : none;
            const std::vector<int32_t> hit = m.Played[kHitNear] ? Minus(m.Open[kHitNear][c], plain) : none;
            const std::vector<int32_t> guard =
                m.Played[kGuardedNear] ? Minus(m.Open[kGuardedNear][c], plain) : none;
            const std::pair<TContactNeed, std::vector<int32_t>> parts[] = {
                {TContactNeed::None, plain},
                {TContactNeed::Contact, Both(hit, guard)},
                {TContactNeed::Hit, Minus(hit, guard)},
                {TContactNeed::Guarded, Minus(guard, hit)},
            };
            for (const auto& part : parts) {
                if (!part.second.empty()) byFrames[part] |= static_cast<uint8_t>(1u << c);
            }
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

std::vector<std::string> QuirkNotes(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::vector<std::string> notes;
    for (const TFollowFind& f : census.Finds) {
        if (f.Quirk == TFollowQuirk::None) continue;
        std::string when;
        for (const TFollowRange& r : RangesOf(f)) {
            TFollowKey k{f.From, f.Input, false, f.Into, r.Contact, r.FullJump, r.Early};
            const std::string needs = NeedsOf(k);
            if (!when.empty()) when += "; ";
            when += FramesText(r.Frames);
            if (!needs.empty()) when += " (" + needs + ")";
        }
        const std::string from = MoveName(fighter, section, f.From) + " (" + std::to_string(f.From) + ")";
        const std::string into = MoveName(fighter, section, f.Into) + " (" + std::to_string(f.Into) + ")";
        if (f.Quirk == TFollowQuirk::Release) {
            notes.push_back("- " + from + ": letting go of " +
                            DirectionWord(f.Input.empty() ? '5' : f.Input[0]) + ", with no button, on " +
                            when + " starts " + into + ".");
        } else {
            notes.push_back("- " + from + ": `" + f.Input + "` on " + when +
                            " is read with the move's own `" + ButtonNames(f.OwnButtons) +
                            "`, still fresh: it starts " + into + ".");
        }
    }
    return notes;
}

// A row the census cannot find itself, written by hand: a motion, a mash, a release, or buttons held
// other than the move's own.
bool IsHandRow(const TFollowRow& r) {
    size_t digits = 0;
    while (digits < r.Input.size() && r.Input[digits] >= '1' && r.Input[digits] <= '9') ++digits;
    return digits >= 2 || r.Presses > 1 || r.LetGo || r.Held;
}

}  // namespace movelist
