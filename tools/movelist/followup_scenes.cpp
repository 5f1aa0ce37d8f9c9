#include "tools/movelist/followup_scenes.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "tools/movelist/followup_rows.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

// The stick digit of an input ('5': let go) and its buttons.
void InputParts(const std::string& input, char* stick, std::string* buttons) {
    const bool digit = !input.empty() && input[0] >= '1' && input[0] <= '9';
    *stick = digit ? input[0] : '5';
    *buttons = digit ? input.substr(1) : input;
}

// A row the census could write itself: one press, not a motion, nothing held.
bool SinglePress(const TFollowRow& r) { return !IsHandRow(r); }

// What a press needed, as the list says it after "it starts ... ".
const char* KindSaid(TContactKind k) {
    switch (k) {
        case kNoContact: return "on a miss";
        case kNearContact: return "near, before it connects";
        case kHitContact: return "after a hit";
        case kGuardContact: return "after a guard";
        case kContactKinds: break;
    }
    return "";
}

// The need a frame calls for, from what each scene gave on it (the weakest that holds).
const char* NeedCalledFor(const std::set<TContactKind>& kinds) {
    if (kinds.count(kNoContact) != 0) return "no need";
    if (kinds.count(kNearContact) != 0) return "near";
    const bool hit = kinds.count(kHitContact) != 0, guard = kinds.count(kGuardContact) != 0;
    return hit && guard ? "contact" : hit ? "hit" : "guarded";
}

}  // namespace

bool PlainerInput(const std::string& plain, const std::string& input) {
    static const std::string kOrder = "526483197";  // the order the census tries sticks in
    char ps = '5', is = '5';
    std::string pb, ib;
    InputParts(plain, &ps, &pb);
    InputParts(input, &is, &ib);
    if (plain == input) return false;
    // Its buttons are among the input's.
    size_t at = 0;
    while (at < pb.size()) {
        size_t plus = pb.find('+', at);
        if (plus == std::string::npos) plus = pb.size();
        const std::string b = pb.substr(at, plus - at);
        if (ib != b && ib.find(b + "+") != 0 &&
            (ib.size() < b.size() + 1 || ib.compare(ib.size() - b.size() - 1, b.size() + 1, "+" + b) != 0))
            return false;
        at = plus + 1;
    }
    return ps == '5' || ps == is || kOrder.find(ps) < kOrder.find(is);
}

bool Admits(TContactNeed need, TContactKind kind) {
    switch (need) {
        case TContactNeed::None: return true;
        case TContactNeed::Near: return kind != kNoContact;
        case TContactNeed::Contact: return kind == kHitContact || kind == kGuardContact;
        case TContactNeed::Hit: return kind == kHitContact;
        case TContactNeed::Guarded: return kind == kGuardContact;
    }
    return false;
}

int32_t CheckRowsInEveryScene(const TSection& section, const TFollowCensus& census, TFollowPlayer* player,
                              std::vector<std::string>* problems) {
    const std::vector<TFollowRow>& rows = section.Follows;
    // A frame a row of this input (or a plainer one) admits, in this jump or a plainer one (a full jump's
    // rows hold only what a hop does not give), or a quirk note tells.
    auto covered = [&](const TFollowRow& r, int32_t jump, int32_t frame, TContactKind kind) {
        for (const TFollowRow& o : rows) {
            if (o.From != r.From || o.Into != r.Into || o.Held || o.LetGo || o.Presses != 1) continue;
            if (o.Input != r.Input && !PlainerInput(o.Input, r.Input)) continue;
            if (JumpOf(o.FullJump, o.Early) > jump || !Admits(o.Contact, kind)) continue;
            if (std::find(o.Frames.begin(), o.Frames.end(), frame) != o.Frames.end()) return true;
        }
        for (const TFollowFind& f : census.Finds) {
            if (f.Quirk == TFollowQuirk::None || f.From != r.From || f.Into != r.Into) continue;
            if (f.Input != r.Input && !PlainerInput(f.Input, r.Input)) continue;
            for (const auto& byJump : f.Frames) {
                for (const auto& frames : byJump) {
                    if (std::find(frames.begin(), frames.end(), frame) != frames.end()) return true;
                }
            }
        }
        return false;
    };
    // Rows in the order of their plays (a move, a jump, a scene), so that each play is saved once.
    std::vector<const TFollowRow*> order;
    for (const TFollowRow& r : rows) {
        if (SinglePress(r) && !r.Frames.empty()) order.push_back(&r);
    }
    std::stable_sort(order.begin(), order.end(), [](const TFollowRow* a, const TFollowRow* b) {
        return std::make_tuple(a->From, JumpOf(a->FullJump, a->Early)) <
               std::make_tuple(b->From, JumpOf(b->FullJump, b->Early));
    });
    // What each frame of a row gave, and what of it no row admits.
    struct TGave {
        std::set<TContactKind> Kinds, Unadmitted;
    };
    std::map<std::pair<const TFollowRow*, int32_t>, TGave> gave;
    int32_t presses = 0;
    const TFollowHow how;
    for (size_t lo = 0; lo < order.size();) {
        size_t hi = lo;
        const int32_t from = order[lo]->From;
        const int32_t jump = JumpOf(order[lo]->FullJump, order[lo]->Early);
        while (hi < order.size() && order[hi]->From == from &&
               JumpOf(order[hi]->FullJump, order[hi]->Early) == jump)
            ++hi;
        // Each input and into once (its rows of other needs share its frames), on every frame the
        // census tries.
        std::vector<const TFollowRow*> firsts;
        for (size_t i = lo; i < hi; ++i) {
            const bool seen = std::any_of(firsts.begin(), firsts.end(), [&](const TFollowRow* f) {
                return f->Input == order[i]->Input && f->Into == order[i]->Into;
            });
            if (!seen) firsts.push_back(order[i]);
        }
        for (const TScene scene : {kMiss, kHitNear, kGuardedNear}) {
            for (const TFollowRow* first : firsts) {
                const TFollowRow& r = *first;
                for (int32_t frame = kFirstFollowFrame;; ++frame) {
                    std::string why;
                    TContactKind kind = kNoContact;
                    ++presses;
                    const int32_t into = player->PlayIn(from, scene, jump, r.Input, how, frame, &why, &kind);
                    // (No such play, or past the frames of the move.)
                    if (into < 0) break;
                    if (into != r.Into) continue;
                    TGave& g = gave[{&r, frame}];
                    g.Kinds.insert(kind);
                    if (!covered(r, jump, frame, kind)) g.Unadmitted.insert(kind);
                }
            }
        }
        lo = hi;
    }
    // One line per stretch of a row's frames alike: what the scenes gave there that no row admits, and
    // the need the frames call for.
    for (auto it = gave.begin(); it != gave.end();) {
        const TFollowRow& r = *it->first.first;
        if (it->second.Unadmitted.empty()) {
            ++it;
            continue;
        }
        const int32_t first = it->first.second;
        int32_t last = first;
        auto next = std::next(it);
        while (next != gave.end() && next->first.first == &r && next->first.second == last + 1 &&
               next->second.Kinds == it->second.Kinds && next->second.Unadmitted == it->second.Unadmitted) {
            last = next->first.second;
            ++next;
        }
        std::string kinds;
        for (const TContactKind k : it->second.Unadmitted)
            kinds += (kinds.empty() ? "" : ", ") + std::string(KindSaid(k));
        const std::string frames =
            first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
        // (Named by the row of those frames where there is one.)
        int32_t line = r.Line;
        for (const TFollowRow& o : rows) {
            if (o.From == r.From && o.Input == r.Input && o.Into == r.Into && SinglePress(o) &&
                std::find(o.Frames.begin(), o.Frames.end(), first) != o.Frames.end())
                line = o.Line;
        }
        problems->push_back(
            reach::Text("line %d: %s on %s of %d starts %d %s too, which no row of it admits "
                        "(there: %s)",
                        line, r.Input.c_str(), frames.c_str(), r.From, r.Into, kinds.c_str(),
                        NeedCalledFor(it->second.Kinds)));
        it = next;
    }
    return presses;
}

int32_t CheckCancelsInEveryScene(const TSection& section, TFollowPlayer* player,
                                 std::vector<std::string>* problems) {
    const std::vector<TCancelMotion> motions = player->CancelMotions();
    // Each move's rows' ends and the frame either side.
    std::map<int32_t, std::set<int32_t>> framesOf;
    for (const TCancelRow& r : section.Cancels) {
        if (r.Frames.empty()) continue;
        for (const int32_t f : {r.Frames.front() - 1, r.Frames.front(), r.Frames.back(), r.Frames.back() + 1})
            framesOf[r.From].insert(f);
    }
    // What the first motion of a kind that comes out needed, by move, kind and frame.
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::set<TContactKind>> gave;
    int32_t played = 0;
    for (const auto& [from, frames] : framesOf) {
        for (const TScene scene : {kMiss, kHitNear, kGuardedNear}) {
            for (const int32_t frame : frames) {
                for (int32_t c = 0; c < kCancelClasses; ++c) {
                    for (const TCancelMotion& m : motions) {
                        if (m.Class != c) continue;
                        TContactKind kind = kNoContact;
                        ++played;
                        const int32_t into = player->PlayCancel(from, scene, m.Input, frame, &kind);
                        if (into != m.Action) continue;
                        gave[{from, c, frame}].insert(kind);
                        break;
                    }
                }
            }
        }
    }
    auto rowsAdmit = [&section](int32_t from, int32_t c, int32_t frame, TContactKind kind) {
        return std::any_of(section.Cancels.begin(), section.Cancels.end(), [&](const TCancelRow& r) {
            return r.From == from && (r.Classes & (1u << c)) != 0 && Admits(r.Contact, kind) &&
                   std::find(r.Frames.begin(), r.Frames.end(), frame) != r.Frames.end();
        });
    };
    for (const auto& [key, kinds] : gave) {
        const auto& [from, c, frame] = key;
        for (const TContactKind k : kinds) {
            if (rowsAdmit(from, c, frame, k)) continue;
            problems->push_back(
                reach::Text("cancels of %d: %s come out on frame %d %s too, which no cancel row "
                            "admits",
                            from, kCancelClassNames[c], frame, KindSaid(k)));
        }
    }
    // A row's ends: each of its kinds comes out there, as its needs call for.
    for (const TCancelRow& r : section.Cancels) {
        if (r.Frames.empty()) continue;
        for (const int32_t frame : {r.Frames.front(), r.Frames.back()}) {
            for (int32_t c = 0; c < kCancelClasses; ++c) {
                if ((r.Classes & (1u << c)) == 0) continue;
                const auto found = gave.find({r.From, c, frame});
                const std::set<TContactKind> kinds =
                    found == gave.end() ? std::set<TContactKind>{} : found->second;
                bool holds = false;
                switch (r.Contact) {
                    case TContactNeed::None:
                        holds = kinds.count(kNoContact) != 0 || kinds.count(kNearContact) != 0;
                        break;
                    case TContactNeed::Near: holds = kinds.count(kNearContact) != 0; break;
                    case TContactNeed::Contact:
                        holds = kinds.count(kHitContact) != 0 && kinds.count(kGuardContact) != 0;
                        break;
                    case TContactNeed::Hit: holds = kinds.count(kHitContact) != 0; break;
                    case TContactNeed::Guarded: holds = kinds.count(kGuardContact) != 0; break;
                }
                if (!holds)
                    problems->push_back(reach::Text(
                        "line %d: no %s come out at once on frame %d of %d%s%s", r.Line, kCancelClassNames[c],
                        frame, r.From, r.Contact == TContactNeed::None ? "" : ", ", NeedText(r.Contact)));
            }
        }
    }
    return played;
}

}  // namespace movelist
