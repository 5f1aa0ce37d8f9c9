#include "tools/movelist/followup_lines.h"

#include <algorithm>
#include <map>

#include "tools/movelist/followup_grid.h"
#include "tools/movelist/followup_merge.h"
#include "tools/movelist/followup_rows.h"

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

// What a press starts, as a line names it: "jump", her normals by their inputs alone (the grid names
// them), else "`LP+LK` → Name".
struct TItem {
    std::string Press;               // "`LP+LK`", "normals `LP` `LK`", "jump"
    std::vector<std::string> Intos;  // "Dash, low lunge grab", or none
    int32_t Place = 0;
};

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

const TMoveRow* RowOf(const TSection& section, int32_t action) {
    for (const TMoveRow& m : section.Rows) {
        if (m.Action == action) return &m;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> FollowLines(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    const std::vector<const TMoveRow*> normals = GridRows(section);
    auto isNormal = [&normals](int32_t a) {
        return std::any_of(normals.begin(), normals.end(), [a](const TMoveRow* m) { return m->Action == a; });
    };
    // Each move's rows the grid leaves out, in her tables' order.
    std::vector<int32_t> froms;
    std::map<int32_t, std::vector<TPartRow>> byFrom;
    for (const TPartRow& r : PartRows(section, census)) {
        if (InGrid(section, r)) continue;
        if (byFrom.count(r.From) == 0) froms.push_back(r.From);
        byFrom[r.From].push_back(r);
    }
    std::vector<std::string> lines;
    for (const int32_t from : froms) {
        // A press's frames with what they need, one text per press and move: "3-5, 6-9c (HP held)".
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
        // input alone, after her jumps.
        std::vector<std::pair<int32_t, std::string>> order;
        std::map<std::string, std::vector<TItem>> byFrames;
        for (const TPress& p : presses) {
            std::string frames = MarkedFrames(p.Parts);
            if (!p.Other.empty()) frames += " (" + p.Other + ")";
            if (byFrames.count(frames) == 0) {
                int32_t first = p.Parts[0].Frames[0];
                for (const TNeedFrames& f : p.Parts) first = std::min(first, f.Frames[0]);
                order.emplace_back(first, frames);
            }
            std::vector<TItem>& items = byFrames[frames];
            const bool jump = IsJump(p.Intos[0]);
            const bool normal = !jump && p.Other.empty() && p.Intos.size() == 1 && isNormal(p.Intos[0]);
            if (jump) {
                items.push_back({p.Inputs.size() == 3 ? "jump" : "jump " + Quoted(p.Inputs), {}, -1});
                continue;
            }
            if (normal) {
                auto group =
                    std::find_if(items.begin(), items.end(), [](const TItem& i) { return i.Place == 0; });
                if (group == items.end()) {
                    items.push_back({"normals", {}, 0});
                    group = items.end() - 1;
                }
                for (const std::string& i : p.Inputs) {
                    const std::string q = " `" + i + "`";
                    if (group->Press.find(q) == std::string::npos) group->Press += q;
                }
                continue;
            }
            // (One press that starts one move or another, as the two stand: one item.)
            const std::string press = Quoted(p.Inputs);
            TPartRow named;
            named.Intos = p.Intos;
            const std::string into = IntoName(fighter, section, named);
            auto same = std::find_if(items.begin(), items.end(),
                                     [&press](const TItem& i) { return i.Press == press; });
            if (same == items.end())
                items.push_back({press, {into}, 1 + Place(section, p.Intos[0])});
            else if (std::find(same->Intos.begin(), same->Intos.end(), into) == same->Intos.end())
                same->Intos.push_back(into);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const TMoveRow* row = RowOf(section, from);
        std::string line =
            "- **" + MoveName(fighter, section, from) + "** (" +
            (row != nullptr ? "`" + row->Input + "`" : WayInText(fighter, section, census, from)) + ")" +
            (isNormal(from) ? ", besides the chains:" : ":");
        // Frames groups are sentences and their items parts of one: names may hold commas.
        for (size_t g = 0; g < order.size(); ++g) {
            std::vector<TItem>& items = byFrames[order[g].second];
            std::stable_sort(items.begin(), items.end(),
                             [](const TItem& a, const TItem& b) { return a.Place < b.Place; });
            line += std::string(g > 0 ? "." : "") + " " + order[g].second + ":";
            for (size_t i = 0; i < items.size(); ++i) {
                line += std::string(i > 0 ? ";" : "") + " " + items[i].Press;
                if (!items[i].Intos.empty()) line += " → " + ListText(items[i].Intos);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace movelist
