/*
 * Checks a fighter section's follow-up, cancel and free-from tables against a follow-up census,
 * and formats the results, the census draft and row tries as text. CheckFollowUps first compares
 * written rows with CensusRows by key. It then replays rows through one TFollowPlayer, passes the
 * every-scene checks to CheckRowsInEveryScene and CheckCancelsInEveryScene, and finally compares
 * cancel rows and free-from cells. Every problem is appended as text to one TFollowCheck, which
 * FormatFollowCheck prints. For --try, a row is read by wrapping it in a one-section document,
 * with bare P and K split into light and heavy rows before each is played on every frame, jump and
 * scene.
 */
#include "tools/movelist/followup_check.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "framework/constants.h"
#include "tools/movelist/census.h"
#include "tools/movelist/followup_part.h"
#include "tools/movelist/followup_rows.h"
#include "tools/movelist/followup_scenes.h"
#include "tools/movelist/frames_text.h"
#include "tools/movelist/row_player.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

// Her own actions that her tables name.
bool Named(const TSection& section, int32_t action) {
    // Actions below actOwnBase are not her own and count as named without a lookup.
    if (action < actOwnBase) return true;
    for (const TMoveRow& r : section.Rows) {
        if (r.Action == action) return true;
    }
    for (const TOtherMove& m : section.Others) {
        if (m.Action == action) return true;
    }
    return false;
}

}  // namespace

TFollowCheck CheckFollowUps(int32_t fighter, const TSection& section) {
    // Takes the census itself, then runs the same checks as the three-argument form.
    return CheckFollowUps(fighter, section, TakeFollowCensus(fighter, section));
}

TFollowCheck CheckFollowUps(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    TFollowCheck check;
    check.Name = section.Name;
    auto problem = [&check](const std::string& p) { check.Problems.push_back(p); };
    // A missing table is reported but the checks go on; with no rows, the loops below simply find
    // nothing written.
    if (!section.HasFollowTable) problem("no follow-up table (| from | input | frames | into | needs |)");
    if (!section.HasCancelTable) problem("no cancel table (| from | cancels | frames | needs |)");
    // Every row the census gives is written with its frames, and nothing else but what is written by
    // hand.
    const std::map<TFollowKey, std::vector<int32_t>> found = CensusRows(census);
    // The pointers point into section.Follows, which outlives this map.
    std::map<TFollowKey, const TFollowRow*> written;
    for (const TFollowRow& r : section.Follows) {
        const TFollowKey k{r.From, r.Input, r.Held, r.Into, r.Contact, r.FullJump, r.Early};
        // A hand row the census does not produce is left out of the key comparison and is never
        // put in written, so two such rows are not flagged as duplicates here.
        if (IsHandRow(r) && found.count(k) == 0) continue;
        if (written.count(k) != 0) {
            // written[k] is the earlier row with the same key, so the message names both lines.
            problem(reach::Text("line %d: a second row for %s at line %d", r.Line, r.Input.c_str(),
                                written[k]->Line));
            continue;
        }
        written[k] = &r;
        const auto f = found.find(k);
        // A key the census lacks is reported with its needs appended after a comma when NeedsOf
        // gives any; a key it has must list exactly the census's frames.
        if (f == found.end())
            problem(reach::Text("line %d: the census finds no %d → %d by %s%s%s", r.Line, r.From, r.Into,
                                r.Input.c_str(), NeedsOf(k).empty() ? "" : ", ", NeedsOf(k).c_str()));
        else if (f->second != r.Frames)
            problem(reach::Text("line %d: %s from %d into %d on frames %s, the census finds %s", r.Line,
                                r.Input.c_str(), r.From, r.Into, FramesText(r.Frames).c_str(),
                                FramesText(f->second).c_str()));
    }
    // Any census key no written row claimed is reported as MISSING, in key order since found is a
    // std::map.
    for (const auto& [k, frames] : found) {
        if (written.count(k) != 0) continue;
        const std::string needs = NeedsOf(k);
        problem(reach::Text("MISSING %d → %d: %s at %s%s%s", k.From, k.Into, k.Input.c_str(),
                            FramesText(frames).c_str(), needs.empty() ? "" : ", ", needs.c_str()));
    }
    // Every row played as written in the census's play of the scene its needs name: at the first and the
    // last of its frames it starts its into, and just before and just after them it does not (where no
    // other row of it says so).
    TFollowPlayer player(fighter, section, census);
    // Rows counts every follow-up row, including ones that fail below.
    for (const TFollowRow& r : section.Follows) {
        ++check.Rows;
        TFollowHow how;
        how.Held = r.Held;
        how.LetGo = r.LetGo;
        how.Presses = r.Presses;
        const int32_t jump = JumpOf(r.FullJump, r.Early);
        bool failed = false;
        // Only the two end frames are played; the first failure reports once and stops the row.
        for (const int32_t frame : {r.Frames.front(), r.Frames.back()}) {
            std::string why;
            const int32_t into = player.Play(r.From, r.Contact, jump, r.Input, how, frame, r.Into, &why);
            if (into == r.Into) continue;
            // A negative result means the player could not play the row at all, and why holds its
            // reason.
            if (into < 0)
                problem(reach::Text("line %d: %s", r.Line, why.c_str()));
            else
                problem(reach::Text("line %d: %s at frame %d of %d started %d, not %d", r.Line,
                                    r.Input.c_str(), frame, r.From, into, r.Into));
            failed = true;
            break;
        }
        // Only hand rows that passed at both ends and are not held-button rows are probed on
        // either side.
        if (failed || r.Held || !IsHandRow(r)) continue;
        // A hand row just before and just after its frames, in the scenes its needs name (the census's
        // rows are played in every scene below).
        for (const int32_t frame : {r.Frames.front() - 1, r.Frames.back() + 1}) {
            // Frames before kFirstFollowFrame are never probed, so a row beginning there is only
            // probed one frame past its end.
            if (frame < kFirstFollowFrame) continue;
            // A neighbouring frame is allowed when another row with the same from, into and held
            // flag lists it, with the same input or one that PlainerInput accepts against this
            // one.
            const bool listed =
                std::any_of(section.Follows.begin(), section.Follows.end(), [&](const TFollowRow& o) {
                    return o.From == r.From && o.Into == r.Into && o.Held == r.Held &&
                           (o.Input == r.Input || PlainerInput(o.Input, r.Input)) &&
                           std::find(o.Frames.begin(), o.Frames.end(), frame) != o.Frames.end();
                });
            std::string why;
            // The probe is only played when no row covers the frame, and it is a problem only if
            // it starts the same into.
            if (!listed && player.Play(r.From, r.Contact, jump, r.Input, how, frame, r.Into, &why) == r.Into)
                problem(reach::Text("line %d: %s at frame %d of %d starts %d too", r.Line, r.Input.c_str(),
                                    frame, r.From, r.Into));
        }
    }
    // ... and in every scene: what each gives on the rows' frames and either side, some row admits.
    CheckRowsInEveryScene(section, census, &player, &check.Problems);
    // Every move in her tables has a name.
    for (const TFollowRow& r : section.Follows) {
        for (const int32_t a : {r.From, r.Into}) {
            if (!Named(section, a))
                problem(
                    reach::Text("line %d: %d has no name in her move tables or her moves entered from others",
                                r.Line, a));
        }
    }
    // The cancel rows are the census's, and each cancels into one of her motion moves at its ends.
    std::vector<TCancelFind> cancels = CancelFinds(census);
    // Both lists are sorted with TCancelFind's ordering so each can be searched in the other with
    // binary_search.
    std::sort(cancels.begin(), cancels.end());
    std::vector<TCancelFind> listed;
    for (const TCancelRow& r : section.Cancels)
        listed.push_back(TCancelFind{r.From, r.Classes, r.Frames, r.Contact});
    std::sort(listed.begin(), listed.end());
    for (const TCancelFind& f : cancels) {
        // A census cancel no row writes with exactly the same from, kinds, frames and contact is
        // MISSING.
        if (!std::binary_search(listed.begin(), listed.end(), f))
            problem(reach::Text("MISSING cancel | %d | %s | %s | %s |", f.From, ClassText(f.Classes).c_str(),
                                FramesText(f.Frames).c_str(), NeedText(f.Contact)));
    }
    for (const TCancelRow& r : section.Cancels) {
        const TCancelFind w{r.From, r.Classes, r.Frames, r.Contact};
        // A cancel row must match a census find in all four fields; only rows that match are
        // counted in Cancels.
        if (!std::binary_search(cancels.begin(), cancels.end(), w)) {
            problem(reach::Text("line %d: the census finds no cancel | %d | %s | %s | %s |", r.Line, r.From,
                                ClassText(r.Classes).c_str(), FramesText(r.Frames).c_str(),
                                NeedText(r.Contact)));
            continue;
        }
        // (The census played one of her specials or supers out of it on each of the row's frames.)
        ++check.Cancels;
    }
    // ... and played again in every scene, at the rows' ends and either side.
    CheckCancelsInEveryScene(section, &player, &check.Problems);
    // Each move's "free from".
    auto measuredFree = [&census](int32_t action) {
        // An action the census has no facts for measures as 0, which freeText shows as "-".
        for (const TMoveFacts& m : census.Moves) {
            if (m.Action == action) return FreeFromOf(m);
        }
        return 0;
    };
    auto freeText = [](int32_t f) { return f == 0 ? std::string("-") : std::to_string(f); };
    bool column = true;
    for (const TMoveRow& r : section.Rows) {
        // A negative FreeFrom marks a row read from a table without the column; that row is
        // skipped and the missing column is reported once after the loop.
        if (r.FreeFrom < 0) {
            column = false;
            continue;
        }
        const int32_t measured = measuredFree(r.Action);
        if (r.FreeFrom != measured)
            problem(reach::Text("line %d: free from %s, the census finds %s", r.Line,
                                freeText(r.FreeFrom).c_str(), freeText(measured).c_str()));
    }
    // Moves entered from others are always compared, with no column test.
    for (const TOtherMove& m : section.Others) {
        const int32_t measured = measuredFree(m.Action);
        if (m.FreeFrom != measured)
            problem(reach::Text("line %d: free from %s, the census finds %s", m.Line,
                                freeText(m.FreeFrom).c_str(), freeText(measured).c_str()));
    }
    if (!column) problem("a move table without the \"free from\" column");
    return check;
}

std::string FormatFollowCheck(const TFollowCheck& check) {
    std::string out;
    for (const std::string& p : check.Problems) out += "  " + p + "\n";
    // The summary follows the problems and gives both counts whether or not the check passed.
    out += reach::Text("%s follow-ups: %s (%d rows, %d cancel rows)\n", check.Name.c_str(),
                       check.Ok() ? "ok" : "FAILED", check.Rows, check.Cancels);
    // A failed check adds a line naming the command that rewrites the section.
    if (!check.Ok())
        out += reach::Text(
            "  (where the game changed: build/tools/move_list --write docs/moves.md %s, then read "
            "the diff)\n",
            check.Name.c_str());
    return out;
}

std::string FormatFollowCensus(int32_t fighter, const TSection& section, const TFollowCensus& census) {
    std::string out = FormatFollowPart(fighter, section, census);
    out += "\nfree from (as played; near hit, guarded, missing):\n";
    for (const TMoveFacts& m : census.Moves) {
        // A move with no line of its own in the tables shows as "from another move". The temporary
        // string's c_str stays alive until the whole Text call ends.
        out += reach::Text("%d %s: %d  (%d, %d, %d)\n", m.Action,
                           m.Line > 0 ? ("line " + std::to_string(m.Line)).c_str() : "from another move",
                           FreeFromOf(m), m.FreeFrom[kHitNear], m.FreeFrom[kGuardedNear], m.FreeFrom[kMiss]);
    }
    // The counts are cast to long long to match %lld.
    out += reach::Text("\n%lld tries, %lld frames\n", static_cast<long long>(census.Tries),
                       static_cast<long long>(census.Frames));
    return out;
}

namespace {

TMoveDoc TryRowDoc(const TSection& section, const std::string& row) {
    // Builds a one-section document: a heading with the section name's lowercase first letter made
    // capital, a follow-up table header, then the row. Errors are tagged with "--try".
    return ReadMoveDoc(
        "## " + std::string(1, static_cast<char>(section.Name[0] - 'a' + 'A')) + section.Name.substr(1) +
            "\n\n| from | input | frames | into | needs |\n|---|---|---|---|---|\n" + row + "\n",
        "--try");
}

}  // namespace

namespace {

// A row whose input names `P` or `K` (either punch, either kick) as one row per button: "6426P" is tried
// as 6426LP and as 6426HP.
std::vector<std::string> EachButtonOf(const std::string& row) {
    // A work list: the row at i is replaced by its light and heavy forms and i is examined again,
    // so "P+K" becomes LP+LK, LP+HK, HP+LK and HP+HK. A P or K already after L or H is left alone,
    // which ends the expansion.
    std::vector<std::string> rows{row};
    for (size_t i = 0; i < rows.size();) {
        const std::string& r = rows[i];
        size_t at = std::string::npos;
        for (size_t k = 0; k < r.size(); ++k) {
            if ((r[k] == 'P' || r[k] == 'K') && (k == 0 || (r[k - 1] != 'L' && r[k - 1] != 'H'))) {
                at = k;
                break;
            }
        }
        if (at == std::string::npos) {
            ++i;
            continue;
        }
        const std::string light = r.substr(0, at) + "L" + r.substr(at),
                          heavy = r.substr(0, at) + "H" + r.substr(at);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i), {light, heavy});
    }
    return rows;
}

}  // namespace

std::string UnreadFollowRow(const TSection& section, const std::string& row) {
    const std::vector<std::string> rows = EachButtonOf(row);
    // With several button forms, the first one that cannot be read is reported; each form has no
    // bare P or K left, so the recursion stops one level down.
    if (rows.size() > 1) {
        for (const std::string& one : rows) {
            const std::string unread = UnreadFollowRow(section, one);
            if (!unread.empty()) return unread;
        }
        return "";
    }
    const TMoveDoc doc = TryRowDoc(section, row);
    // An empty result means the row parsed into a table row; otherwise, the first error (or "no
    // row") is reported.
    if (!doc.Errors.empty() || doc.Sections.empty() || doc.Sections[0].Follows.empty())
        return "cannot read the row: " + (doc.Errors.empty() ? std::string("no row") : doc.Errors[0]) + "\n";
    return "";
}

std::string FormatFollowTry(int32_t fighter, const TSection& section, const TFollowCensus& census,
                            const std::string& row) {
    const std::string unread = UnreadFollowRow(section, row);
    if (!unread.empty()) return unread;
    // UnreadFollowRow has already read every form, so each TryRowDoc below yields at least one
    // follow-up row.
    const std::vector<std::string> rows = EachButtonOf(row);
    if (rows.size() > 1) {
        std::string out;
        for (const std::string& one : rows) {
            const TMoveDoc doc = TryRowDoc(section, one);
            // Each form's output is headed by its input as read, e.g. "6426LP:".
            out += doc.Sections[0].Follows[0].Input + ":\n" + FormatFollowTry(fighter, section, census, one);
        }
        return out;
    }
    const TMoveDoc doc = TryRowDoc(section, row);
    TFollowPlayer player(fighter, section, census);
    std::string out;
    for (const TFollowRow& r : doc.Sections[0].Follows) {
        TFollowHow how;
        how.Held = r.Held;
        how.LetGo = r.LetGo;
        how.Presses = r.Presses;
        // jumpSaid's four texts go by the jump index, from no jump mark to "full jump, early".
        for (int32_t jump = 0; jump < kJumpKinds; ++jump) {
            const char* jumpSaid[] = {"", ", full jump", ", early", ", full jump, early"};
            for (const TScene scene : {kMiss, kHitNear, kGuardedNear}) {
                // By what the press needed when the game read it; presses acted on later than the next
                // frame, and presses nothing of hers reads that start it all the same, apart.
                std::vector<int32_t> byKind[kContactKinds], later, unread;
                std::string why;
                bool none = false;
                // (Frame 1 is the move's own press: only a button kept from it is given there.)
                for (int32_t f = how.Held ? 1 : 2; f <= (how.Held ? 1 : kMostFollowFrames); ++f) {
                    TContactKind seen = kNoContact;
                    TPressTiming timing;
                    const int32_t into =
                        player.PlayIn(r.From, scene, jump, r.Input, how, f, &why, &seen, &timing);
                    // "is not before" ends this scene's frames early; "no play" drops the whole
                    // scene line.
                    if (into < 0 && why.find("is not before") != std::string::npos) break;
                    if (into < 0 && why.find("no play") != std::string::npos) {
                        none = true;
                        break;
                    }
                    // A start that nothing of hers reads is recorded before the into test, so such
                    // frames are listed even when the play itself started something else.
                    if (timing.Unread == r.Into) unread.push_back(f);
                    if (into != r.Into) continue;
                    // Frames that start the into are grouped by the contact seen when the press
                    // was read.
                    byKind[seen].push_back(f);
                    if (timing.Later) later.push_back(f);
                }
                if (none) continue;
                auto said = [](const std::vector<int32_t>& frames) {
                    return frames.empty() ? std::string("-") : FramesText(frames);
                };
                // The miss scene reports only its no-contact frames.
                if (scene == kMiss) {
                    out += reach::Text("miss%s: %s", jumpSaid[jump], said(byKind[kNoContact]).c_str());
                } else {
                    out += reach::Text("%s%s: %s before it connects",
                                       scene == kHitNear ? "hit near" : "guarded near", jumpSaid[jump],
                                       said(byKind[kNearContact]).c_str());
                    // (A play meant to hit may be guarded where no hit comes about: said as it was.)
                    const bool hits = scene == kHitNear;
                    // In the hit scene, "after a hit" is always written, and "after a guard" only
                    // when some guarded frames came up; the guarded scene does the reverse. A
                    // hit-near play that was only guarded therefore shows both parts, the hit part
                    // as "-".
                    if (!byKind[kHitContact].empty() || (hits && byKind[kGuardContact].empty()))
                        out += reach::Text(", %s after a hit", said(byKind[kHitContact]).c_str());
                    if (!byKind[kGuardContact].empty() || (!hits && byKind[kHitContact].empty()))
                        out += reach::Text(", %s after a guard", said(byKind[kGuardContact]).c_str());
                }
                // Frames where the press was acted on later than the next frame are listed apart,
                // after the contact parts.
                if (!later.empty())
                    out += reach::Text("; kept and out later than the next frame: %s", said(later).c_str());
                if (!unread.empty())
                    out += reach::Text("; where nothing of hers reads a press, it starts all the same: %s",
                                       said(unread).c_str());
                out += "\n";
            }
        }
    }
    return out;
}

}  // namespace movelist
