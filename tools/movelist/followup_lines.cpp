#include "tools/movelist/followup_lines.h"

#include <algorithm>
#include <map>

#include "tools/movelist/followup_grid.h"
#include "tools/movelist/followup_merge.h"
#include "tools/movelist/followup_rows.h"
#include "tools/movelist/frames_text.h"
#include "tools/movelist/keypad.h"

namespace movelist {
namespace {

// How a move entered from another was entered in the plays its line comes from, and whether others
// may differ.
std::string WayInText(int32_t fighter, const TSection& section, const TFollowCensus& census, int32_t action) {
    for (const TMoveFacts& m : census.Moves) {
        if (m.Action != action || m.WayIn.empty()) continue;
        std::string text = "from " + MoveName(fighter, section, m.WayInFrom) + " by " + m.WayIn;
        if (m.WaysIn > 1) text += "; entered another way, it may differ";
        return text;
    }
    return "from another move";
}

}  // namespace

namespace {

// What a press starts, as a line names it: "jump", her normals by their own inputs alone (the grid names
// them), else "`LP+LK` → Name".
struct TItem {
    std::string Press;               // "`LP+LK`", "normals `LP` `LK`", "jump"
    std::vector<std::string> Intos;  // "Dash, low lunge grab", or none
    int32_t Place = 0;
    int32_t Kind = 0;  // TItemKind
};

// The kinds a line too long for one is split by.
enum TItemKind : int32_t { kJumpsAndNormals, kDashes, kOtherMoves, kMotionMoves, kItemKinds };
const char* const kKindWords[kItemKinds] = {"jumps and normals", "dashes and steps", "other moves",
                                            "specials and supers"};

constexpr int32_t kLastPlace = 1 << 20;  // after every move of her tables

// A line longer than this goes on in lines by kind, each led by the kind.
constexpr size_t kMostLineWidth = 200;

std::string Quoted(const std::vector<std::string>& inputs) {
    std::vector<std::string> q;
    for (const std::string& i : inputs) q.push_back("`" + i + "`");
    return ListText(q);
}

// The needs a line says in words beside the frames' letters: "HP held", "full jump", "3 presses".
std::string OtherNeeds(const TPartRow& r) {
    const std::string contact = NeedText(r.Contact);
    std::string needs = r.Needs;
    if (!contact.empty() && needs.size() >= contact.size() &&
        needs.compare(needs.size() - contact.size(), contact.size(), contact) == 0) {
        needs.resize(needs.size() - contact.size());
        while (!needs.empty() && (needs.back() == ' ' || needs.back() == ',')) needs.pop_back();
    }
    return needs;
}

std::vector<std::string> Words(const std::string& needs) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < needs.size()) {
        size_t comma = needs.find(", ", at);
        if (comma == std::string::npos) comma = needs.size();
        out.push_back(needs.substr(at, comma - at));
        at = comma + 2;
    }
    return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The press as a player makes it, the buttons held, let go or pressed again in words ("keep `HP` held",
// "let go of `HP`", "`LK` 3 times"); what is left for the frames' parentheses ("full jump", "early").
std::string PressText(const std::string& press, const std::string& input, const std::string& other,
                      std::string* left) {
    std::string out = press;
    left->clear();
    for (const std::string& w : Words(other)) {
        if (EndsWith(w, " held")) {
            const std::string held = w.substr(0, w.size() - 5);
            out = held == input ? "keep " + out + " held" : out + " with `" + held + "` held";
        } else if (EndsWith(w, " let go")) {
            const std::string go = w.substr(0, w.size() - 7);
            out = go == input ? "let go of " + out : out + ", letting go of `" + go + "`";
        } else if (EndsWith(w, " presses")) {
            out.append(" ").append(w, 0, w.find(' ')).append(" times");
        } else {
            *left += (left->empty() ? "" : ", ") + w;
        }
    }
    return out;
}

const TMoveRow* RowOf(const TSection& section, int32_t action) {
    for (const TMoveRow& m : section.Rows) {
        if (m.Action == action) return &m;
    }
    return nullptr;
}

// The input is one of the move's own rows' inputs: the grid's column of that input names it.
bool OwnInput(const TSection& section, int32_t action, const std::string& input) {
    return std::any_of(section.Rows.begin(), section.Rows.end(),
                       [&](const TMoveRow& m) { return m.Action == action && m.Input == input; });
}

// A stick alone ("454", "5656") is a dash or a step; anything else, one of her other moves.
int32_t KindOf(const std::vector<std::string>& inputs) {
    const bool stickOnly = std::all_of(inputs.begin(), inputs.end(), [](const std::string& i) {
        return i.size() >= 2 && i.find_first_not_of("123456789") == std::string::npos;
    });
    return stickOnly ? kDashes : kOtherMoves;
}

// A frames group and its items: "3-5, 6-9c: jump; `LP+LK` → Throw".
struct TGroup {
    std::string Frames;
    std::vector<TItem> Items;
};

std::string ItemsText(const std::vector<TItem>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        out += std::string(i > 0 ? ";" : "") + " " + items[i].Press;
        if (!items[i].Intos.empty()) out += " → " + ListText(items[i].Intos);
    }
    return out;
}

std::string GroupsText(const std::vector<TGroup>& groups) {
    std::string out;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].Items.empty()) continue;
        out +=
            std::string(out.empty() ? "" : ".") + " " + groups[g].Frames + ":" + ItemsText(groups[g].Items);
    }
    return out;
}

size_t Width(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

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

// A note longer than this goes on in a line for each group of motions.
constexpr size_t kLongestMotionLine = 200;

}  // namespace

std::vector<std::string> FollowLines(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    const std::vector<const TMoveRow*> normals = GridRows(section);
    auto isNormal = [&normals](int32_t a) {
        return std::any_of(normals.begin(), normals.end(), [a](const TMoveRow* m) { return m->Action == a; });
    };
    // Each move's rows the grid leaves out, in her tables' order; a row of one move for each input, one row
    // for each.
    std::vector<int32_t> froms;
    std::map<int32_t, std::vector<TPartRow>> byFrom;
    for (const TPartRow& r : PartRows(section, census)) {
        if (InGrid(section, r)) continue;
        if (byFrom.count(r.From) == 0) froms.push_back(r.From);
        if (r.Intos.size() > 1 && !IsJump(r.Intos[0])) {
            for (size_t i = 0; i < r.Inputs.size(); ++i) {
                TPartRow one = r;
                one.Inputs = {r.Inputs[i]};
                one.Intos = {r.Intos[i]};
                byFrom[r.From].push_back(one);
            }
            continue;
        }
        byFrom[r.From].push_back(r);
    }
    // The motion moves out of a move the grid does not hold, by their kinds (as her cancel table has them).
    std::map<int32_t, std::vector<TCancelFind>> cancelsOf;
    for (const TCancelFind& c : CancelFinds(census)) {
        if (isNormal(c.From)) continue;
        if (byFrom.count(c.From) == 0 && cancelsOf.count(c.From) == 0) froms.push_back(c.From);
        cancelsOf[c.From].push_back(c);
    }
    std::stable_sort(froms.begin(), froms.end(),
                     [&section](int32_t a, int32_t b) { return Place(section, a) < Place(section, b); });
    std::vector<std::string> lines;
    for (const int32_t from : froms) {
        // A press's frames with what they need, one text per press and move: "3-5, 6-9c (full jump)".
        struct TPress {
            std::vector<std::string> Inputs;
            std::vector<int32_t> Intos;
            std::string Other;
            std::vector<TNeedFrames> Parts;
        };
        std::vector<TPress> presses;
        for (const TPartRow& r : byFrom[from]) {
            const std::string other = OtherNeeds(r);
            auto same = std::find_if(presses.begin(), presses.end(), [&](const TPress& p) {
                return p.Inputs == r.Inputs && p.Intos == r.Intos && p.Other == other;
            });
            if (same == presses.end()) {
                presses.push_back({r.Inputs, r.Intos, other, {}});
                same = presses.end() - 1;
            }
            same->Parts.push_back({r.Frames, r.Contact});
        }
        // Presses on the same frames together, the frames in the order they come; a normal reached by its
        // own input alone, after her jumps.
        std::vector<std::pair<int32_t, std::string>> order;
        std::map<std::string, std::vector<TItem>> byFrames;
        for (const TPress& p : presses) {
            std::string left;
            const std::string press =
                PressText(Quoted(p.Inputs), p.Inputs.size() == 1 ? p.Inputs[0] : "", p.Other, &left);
            std::string frames = MarkedFrames(p.Parts);
            if (!left.empty()) frames += " (" + left + ")";
            if (byFrames.count(frames) == 0) {
                int32_t first = p.Parts[0].Frames[0];
                for (const TNeedFrames& f : p.Parts) first = std::min(first, f.Frames[0]);
                order.emplace_back(first, frames);
            }
            std::vector<TItem>& items = byFrames[frames];
            const bool jump = IsJump(p.Intos[0]);
            const bool own = std::all_of(p.Inputs.begin(), p.Inputs.end(), [&](const std::string& i) {
                return OwnInput(section, p.Intos[0], i);
            });
            const bool normal =
                !jump && p.Other.empty() && p.Intos.size() == 1 && isNormal(p.Intos[0]) && own;
            if (jump) {
                items.push_back(
                    {p.Inputs.size() == 3 ? "jump" : "jump " + Quoted(p.Inputs), {}, -1, kJumpsAndNormals});
                continue;
            }
            if (normal) {
                auto group =
                    std::find_if(items.begin(), items.end(), [](const TItem& i) { return i.Place == 0; });
                if (group == items.end()) {
                    items.push_back({"normals", {}, 0, kJumpsAndNormals});
                    group = items.end() - 1;
                }
                for (const std::string& i : p.Inputs) {
                    const std::string q = " `" + i + "`";
                    if (group->Press.find(q) == std::string::npos) group->Press += q;
                }
                continue;
            }
            // (One press that starts one move or another, as the two stand: one item.)
            TPartRow named;
            named.Intos = p.Intos;
            const std::string into = IntoName(fighter, section, named);
            const int32_t kind = isNormal(p.Intos[0]) ? kJumpsAndNormals : KindOf(p.Inputs);
            auto same = std::find_if(items.begin(), items.end(),
                                     [&press](const TItem& i) { return i.Press == press; });
            if (same == items.end())
                items.push_back({press, {into}, 1 + Place(section, p.Intos[0]), kind});
            else if (std::find(same->Intos.begin(), same->Intos.end(), into) == same->Intos.end())
                same->Intos.push_back(into);
        }
        for (const TCancelFind& c : cancelsOf[from]) {
            const std::string frames = MarkedFrames({TNeedFrames{c.Frames, c.Contact}});
            if (byFrames.count(frames) == 0) order.emplace_back(c.Frames[0], frames);
            byFrames[frames].push_back({ClassText(c.Classes), {}, kLastPlace, kMotionMoves});
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<TGroup> groups;
        for (const auto& [first, frames] : order) {
            std::vector<TItem> items = byFrames[frames];
            std::stable_sort(items.begin(), items.end(),
                             [](const TItem& a, const TItem& b) { return a.Place < b.Place; });
            groups.push_back({frames, items});
        }
        const TMoveRow* row = RowOf(section, from);
        const std::string head =
            "- **" + MoveName(fighter, section, from) + "** (" +
            (row != nullptr ? "`" + row->Input + "`" : WayInText(fighter, section, census, from)) + ")" +
            (isNormal(from) ? ", besides the chains:" : ":");
        // Frames groups are sentences and their items parts of one: names may hold commas.
        const std::string line = head + GroupsText(groups);
        if (Width(line) <= kMostLineWidth) {
            lines.push_back(line);
            continue;
        }
        // Too long for one look: a line for each kind, each as long as it may be.
        lines.push_back(head);
        for (int32_t kind = 0; kind < kItemKinds; ++kind) {
            const std::string lead = std::string("  - ") + kKindWords[kind] + ":";
            std::vector<TGroup> part;
            for (const TGroup& g : groups) {
                TGroup only{g.Frames, {}};
                for (const TItem& i : g.Items) {
                    if (i.Kind == kind) only.Items.push_back(i);
                }
                if (only.Items.empty()) continue;
                std::vector<TGroup> more = part;
                more.push_back(only);
                if (!part.empty() && Width(lead + GroupsText(more)) > kMostLineWidth) {
                    lines.push_back(lead + GroupsText(part));
                    part.clear();
                }
                part.push_back(only);
            }
            if (!part.empty()) lines.push_back(lead + GroupsText(part));
        }
    }
    return lines;
}

std::vector<std::string> QuirkLines(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::vector<std::string> notes;
    for (const TFollowFind& f : census.Finds) {
        if (f.Quirk == TFollowQuirk::None) continue;
        std::vector<TNeedFrames> parts;
        std::string jumps;
        for (const TFollowRange& r : RangesOf(f)) {
            parts.push_back({r.Frames, r.Contact});
            if (r.FullJump && jumps.find("full jump") == std::string::npos) jumps += " (full jump)";
            if (r.Early && jumps.find("early") == std::string::npos) jumps += " (early)";
        }
        const std::string when = MarkedFrames(parts) + jumps;
        const std::string from = MoveName(fighter, section, f.From) + " (" + std::to_string(f.From) + ")" +
                                 (f.Way.empty() ? "" : " pressed as `" + f.Way + "`");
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

std::vector<std::string> MotionLines(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::vector<std::string> notes;
    std::vector<TCancelFind> rows = CancelFinds(census);
    std::sort(rows.begin(), rows.end());
    for (const TMoveFacts& m : census.Moves) {
        // The motions that leave out some of a row's frames, by the frames they leave out ("4, 10-11c").
        std::vector<std::pair<std::string, std::vector<std::string>>> leftOut;
        for (const TMotionFrames& f : m.Motions) {
            std::vector<TNeedFrames> parts;
            for (const TCancelFind& r : rows) {
                if (r.From != m.Action || (r.Classes & (1u << f.Class)) == 0) continue;
                const std::vector<int32_t> missing =
                    Minus(r.Frames, WorksUnder(f, r.Contact, m.MotionMissPlayed));
                if (!missing.empty()) parts.push_back({missing, r.Contact});
            }
            if (parts.empty()) continue;
            const std::string frames = MarkedFrames(parts);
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
        if (line.size() + 1 <= kLongestMotionLine) {
            notes.push_back(line + ".");
            continue;
        }
        notes.push_back(head);
        for (const std::string& part : parts) notes.push_back("  - " + part + ".");
    }
    return notes;
}

}  // namespace movelist
