#include "tools/movelist/followup_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "tools/movelist/census.h"
#include "tools/movelist/frames_text.h"
#include "tools/movelist/row_player.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

// A move's name as her move table writes it, else as fighter_dump prints it.
std::string MoveName(int32_t fighter, const TSection& section, int32_t action) {
    for (const TMoveRow& r : section.Rows) {
        if (r.Action == action) return r.Move;
    }
    const std::string name = ActionName(fighter, action);
    return name.empty() ? std::to_string(action) : name;
}

const char* const* const kClassNames = kCancelClassNames;

TScene SceneOf(TContactNeed n) {
    switch (n) {
        case TContactNeed::None: return kAsPlayed;
        case TContactNeed::Contact:
        case TContactNeed::Hit: return kHitNear;
        case TContactNeed::Guarded: return kGuardedNear;
    }
    return kAsPlayed;
}

const char* NeedText(TContactNeed n) {
    switch (n) {
        case TContactNeed::None: return "";
        case TContactNeed::Contact: return "contact";
        case TContactNeed::Hit: return "hit";
        case TContactNeed::Guarded: return "guarded";
    }
    return "";
}

// The cancel rows as the census finds them, in the order of her moves: the classes open on the same
// frames grouped, where the row plays and (where different) when it hits.
struct TCancelFind {
    int32_t From = 0;
    uint8_t Classes = 0;
    std::vector<int32_t> Frames;
    TContactNeed Contact = TContactNeed::None;
    bool operator<(const TCancelFind& o) const {
        return std::tie(From, Contact, Frames, Classes) < std::tie(o.From, o.Contact, o.Frames, o.Classes);
    }
};

std::vector<TCancelFind> CancelFinds(const TFollowCensus& census) {
    std::vector<TCancelFind> out;
    for (const TMoveFacts& m : census.Moves) {
        for (const int32_t s : {int32_t{kAsPlayed}, int32_t{kHitNear}}) {
            if (!m.Played[s]) continue;
            std::map<std::vector<int32_t>, uint8_t> byFrames;
            for (int32_t c = 0; c < kCancelClasses; ++c) {
                if (m.Open[s][c].empty()) continue;
                if (s == kHitNear && m.Played[kAsPlayed] && m.Open[kAsPlayed][c] == m.Open[s][c]) continue;
                byFrames[m.Open[s][c]] |= static_cast<uint8_t>(1u << c);
            }
            for (const auto& [frames, classes] : byFrames) {
                out.push_back(TCancelFind{m.Action, classes, frames,
                                          s == kHitNear ? TContactNeed::Hit : TContactNeed::None});
            }
        }
    }
    return out;
}

std::string ClassText(uint8_t classes) {
    std::string names;
    for (int32_t c = 0; c < kCancelClasses; ++c) {
        if ((classes & (1u << c)) == 0) continue;
        if (!names.empty()) names += ", ";
        names += kClassNames[c];
    }
    return names;
}

const TMoveRow* RowOf(const TSection& section, int32_t action) {
    for (const TMoveRow& r : section.Rows) {
        if (r.Action == action && FollowsRow(r)) return &r;
    }
    return nullptr;
}

}  // namespace

TFollowCheck CheckFollowUps(int32_t fighter, const TSection& section) {
    return CheckFollowUps(fighter, section, TakeFollowCensus(fighter, section));
}

TFollowCheck CheckFollowUps(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    TFollowCheck check;
    check.Name = section.Name;
    auto problem = [&check](const std::string& p) { check.Problems.push_back(p); };
    if (!section.HasFollowTable) problem("no follow-up table (| from | input | frames | into | needs |)");
    if (!section.HasCancelTable) problem("no cancel table (| from | cancels | frames | needs |)");
    // Every (from, into) the census finds has a row.
    std::set<std::pair<int32_t, int32_t>> listed;
    for (const TFollowRow& r : section.Follows) listed.emplace(r.From, r.Into);
    for (const TFollowFind& f : census.Finds) {
        if (listed.count({f.From, f.Into}) != 0) continue;
        const std::string needs = f.Held ? f.Input + " held" : SceneNeeds(f);
        problem(reach::Text("MISSING %d → %d: %s at %s%s%s", f.From, f.Into, f.Input.c_str(),
                            FramesText(SceneFrames(f)).c_str(), needs.empty() ? "" : ", ", needs.c_str()));
        listed.emplace(f.From, f.Into);
    }
    // Every row's input starts its into at the first and the last of its frames.
    TFollowPlayer player(fighter, section);
    for (const TFollowRow& r : section.Follows) {
        const TMoveRow* from = RowOf(section, r.From);
        if (from == nullptr) {
            problem(
                reach::Text("line %d: %d is no move of her list that the census follows", r.Line, r.From));
            continue;
        }
        ++check.Rows;
        // What the census played already needs no second play: the same input starting the same move on
        // both frames in the row's scene.
        const TScene scene = SceneOf(r.Contact);
        const bool seen = std::any_of(census.Finds.begin(), census.Finds.end(), [&](const TFollowFind& f) {
            const std::vector<int32_t>& frames = f.Frames[scene];
            return f.From == r.From && f.Into == r.Into && f.Input == r.Input && f.Held == r.Held &&
                   std::binary_search(frames.begin(), frames.end(), r.Frames.front()) &&
                   std::binary_search(frames.begin(), frames.end(), r.Frames.back());
        });
        if (seen) continue;
        for (const int32_t frame : {r.Frames.front(), r.Frames.back()}) {
            std::string why;
            const int32_t into = player.Play(*from, scene, r.Input, r.Held, frame, &why);
            if (into == r.Into) continue;
            if (into < 0)
                problem(reach::Text("line %d: %s", r.Line, why.c_str()));
            else
                problem(reach::Text("line %d: %s at frame %d of %d started %d, not %d", r.Line,
                                    r.Input.c_str(), frame, r.From, into, r.Into));
            break;
        }
    }
    // The cancel rows are the census's, and each cancels into one of her motion moves at its ends.
    std::vector<TCancelFind> found = CancelFinds(census);
    std::sort(found.begin(), found.end());
    std::vector<TCancelFind> written;
    for (const TCancelRow& r : section.Cancels)
        written.push_back(TCancelFind{r.From, r.Classes, r.Frames, r.Contact});
    std::sort(written.begin(), written.end());
    for (const TCancelFind& f : found) {
        if (!std::binary_search(written.begin(), written.end(), f))
            problem(reach::Text("MISSING cancel | %d | %s | %s | %s |", f.From, ClassText(f.Classes).c_str(),
                                FramesText(f.Frames).c_str(), NeedText(f.Contact)));
    }
    for (const TCancelRow& r : section.Cancels) {
        const TCancelFind w{r.From, r.Classes, r.Frames, r.Contact};
        if (!std::binary_search(found.begin(), found.end(), w)) {
            problem(reach::Text("line %d: the census finds no cancel | %d | %s | %s | %s |", r.Line, r.From,
                                ClassText(r.Classes).c_str(), FramesText(r.Frames).c_str(),
                                NeedText(r.Contact)));
            continue;
        }
        // (The census played one of her specials or supers out of it on each of the row's frames.)
        ++check.Cancels;
    }
    // Each move's "free from".
    bool column = true;
    for (const TMoveRow& r : section.Rows) {
        if (r.FreeFrom < 0) {
            column = false;
            continue;
        }
        int32_t measured = 0;
        for (const TMoveFacts& m : census.Moves) {
            if (m.Action == r.Action) measured = m.Played[kAsPlayed] ? m.FreeFrom[kAsPlayed] : 0;
        }
        if (r.FreeFrom != measured)
            problem(reach::Text("line %d: free from %s, the census finds %s", r.Line,
                                r.FreeFrom == 0 ? "-" : std::to_string(r.FreeFrom).c_str(),
                                measured == 0 ? "-" : std::to_string(measured).c_str()));
    }
    if (!column) problem("a move table without the \"free from\" column");
    return check;
}

std::string FormatFollowCheck(const TFollowCheck& check) {
    std::string out;
    for (const std::string& p : check.Problems) out += "  " + p + "\n";
    out += reach::Text("%s follow-ups: %s (%d rows, %d cancel rows)\n", check.Name.c_str(),
                       check.Ok() ? "ok" : "FAILED", check.Rows, check.Cancels);
    return out;
}

std::string FormatFollowCensus(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::string out;
    out += "| from | input | frames | into | needs | chain |\n|---|---|---|---|---|---|\n";
    for (const TFollowFind& f : census.Finds) {
        const std::string needs = f.Held ? f.Input + " held" : SceneNeeds(f);
        std::string needsText = needs;
        if (f.Held && !SceneNeeds(f).empty()) needsText += ", " + SceneNeeds(f);
        out += reach::Text("| %d | %s | %s | %d | %s | %s → %s |\n", f.From, f.Input.c_str(),
                           FramesText(SceneFrames(f)).c_str(), f.Into, needsText.c_str(),
                           MoveName(fighter, section, f.From).c_str(),
                           MoveName(fighter, section, f.Into).c_str());
    }
    out += "\n| from | cancels | frames | needs |\n|---|---|---|---|\n";
    for (const TCancelFind& f : CancelFinds(census)) {
        out += reach::Text("| %d | %s | %s | %s |\n", f.From, ClassText(f.Classes).c_str(),
                           FramesText(f.Frames).c_str(), NeedText(f.Contact));
    }
    out += "\nfree from (as played):\n";
    for (const TMoveFacts& m : census.Moves) {
        out += reach::Text("%d line %d: %d  (near hit %d, guarded %d)\n", m.Action, m.Line,
                           m.FreeFrom[kAsPlayed], m.FreeFrom[kHitNear], m.FreeFrom[kGuardedNear]);
    }
    out += reach::Text("\n%lld tries, %lld frames\n", static_cast<long long>(census.Tries),
                       static_cast<long long>(census.Frames));
    return out;
}

}  // namespace movelist
