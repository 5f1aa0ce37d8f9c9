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

// The frames a motion comes out on under a need (its own plainer frames count: a press that works on
// a miss works near too).
std::vector<int32_t> WorksUnder(const TMotionFrames& m, TContactNeed need, bool missPlayed) {
    const auto& k = m.Frames;
    const std::vector<int32_t> plain = missPlayed ? k[kNoContact] : Either(k[kNoContact], k[kNearContact]);
    const std::vector<int32_t> sooner = Either(plain, k[kNearContact]);
    switch (need) {
        case TContactNeed::None: return plain;
        case TContactNeed::Near: return sooner;
        case TContactNeed::Contact: return Either(sooner, Both(k[kHitContact], k[kGuardContact]));
        case TContactNeed::Hit: return Either(sooner, k[kHitContact]);
        case TContactNeed::Guarded: return Either(sooner, k[kGuardContact]);
    }
    return {};
}

}  // namespace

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

// A note longer than this goes on in a line for each group of motions.
constexpr size_t kLongestNote = 200;

std::vector<std::string> MotionNotes(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::vector<std::string> notes;
    std::vector<TCancelFind> rows = CancelFinds(census);
    std::sort(rows.begin(), rows.end());
    for (const TMoveFacts& m : census.Moves) {
        // The motions that leave out some of a row's frames, by the frames they leave out ("4, 10-11c").
        std::vector<std::pair<std::string, std::vector<std::string>>> leftOut;
        for (const TMotionFrames& f : m.Motions) {
            std::string frames;
            for (const TCancelFind& r : rows) {
                if (r.From != m.Action || (r.Classes & (1u << f.Class)) == 0) continue;
                const std::vector<int32_t> missing =
                    Minus(r.Frames, WorksUnder(f, r.Contact, m.MotionMissPlayed));
                if (missing.empty()) continue;
                const char* mark = r.Contact == TContactNeed::Contact   ? "c"
                                   : r.Contact == TContactNeed::Hit     ? "h"
                                   : r.Contact == TContactNeed::Guarded ? "g"
                                   : r.Contact == TContactNeed::Near    ? "n"
                                                                        : "";
                // (The letter after each stretch, as the grid writes them.)
                const std::string all = FramesText(missing);
                std::string text;
                size_t from = 0;
                while (from <= all.size()) {
                    size_t comma = all.find(", ", from);
                    if (comma == std::string::npos) comma = all.size();
                    text += (text.empty() ? "" : ", ") + all.substr(from, comma - from) + mark;
                    from = comma + 2;
                }
                frames += (frames.empty() ? "" : ", ") + text;
            }
            if (frames.empty()) continue;
            auto same = std::find_if(leftOut.begin(), leftOut.end(),
                                     [&](const auto& l) { return l.first == frames; });
            if (same == leftOut.end()) {
                leftOut.push_back({frames, {}});
                same = leftOut.end() - 1;
            }
            same->second.push_back("`" + f.Input + "`");
        }
        if (leftOut.empty()) continue;
        const std::string head =
            "- " + MoveName(fighter, section, m.Action) + " (" + std::to_string(m.Action) + "):";
        std::vector<std::string> parts;
        for (const auto& [frames, inputs] : leftOut) {
            std::string who;
            for (size_t i = 0; i < inputs.size(); ++i)
                who += (i == 0 ? "" : i + 1 == inputs.size() ? " and " : ", ") + inputs[i];
            parts.push_back(who + " not on " + frames);
        }
        std::string line = head;
        for (size_t g = 0; g < parts.size(); ++g) line += (g == 0 ? " " : "; ") + parts[g];
        // (Too long for one look: a line for each group of motions.)
        if (line.size() + 1 <= kLongestNote) {
            notes.push_back(line + ".");
            continue;
        }
        notes.push_back(head);
        for (const std::string& part : parts) notes.push_back("  - " + part + ".");
    }
    return notes;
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
