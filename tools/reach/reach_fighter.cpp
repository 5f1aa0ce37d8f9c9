/*
 * Builds a fighter's reach table. MeasureFighter loads her pair and maps her buttons and her
 * computer player's picks. It then gathers rows: button normals and their distance versions,
 * direction splits, picks not yet listed, and floor-entered actions whose solo play shows an
 * overhead, a low, a grab or a counter. Each row's nature comes from playing it out of reach;
 * MeasureMove then searches its contacts, and counter stances are struck by a grid of blows. The
 * pair is then reversed to strike her crouch, cycled through the roster for heavies at her range,
 * and finally restored to fighter against opponent.
 */
#include "tools/reach/reach_fighter.h"

#include <algorithm>

#include "fighters/roster.h"
#include "framework/constants.h"
#include "tools/reach/reach_commands.h"
#include "tools/reach/reach_lists.h"
#include "tools/reach/reach_text.h"

namespace reach {
namespace {

// Indexed by fighter id; FighterName reads it only for ids inside the roster.
constexpr const char* kNames[kRosterFighters] = {"thessa", "uqa", "caldre", "qev",    "obel", "fenwyn",
                                                 "wyx",    "qor", "dorvan", "lintra", "wesla"};

// Where a move is played to learn what its attack is: too far for any contact to cut it short.
constexpr int32_t kOutOfReach = 260;
// A counter stance is struck by blows thrown from these distances and moments around its window.
constexpr int32_t kBlowNearest = 12;
// With a 6-pixel step from 12 to 84, TestCounter tries 13 distances: 12, 18, ... 84.
constexpr int32_t kBlowFarthest = 84;
constexpr int32_t kBlowStep = 6;
// Presses start this many frames before the counter window's first frame and run up to its last.
constexpr int32_t kBlowLead = 12;

// What an action's attack is, seen while it was on, played alone.
struct TNature {
    bool Overhead = false, Low = false, AntiAir = false, Grab = false, GrabUnguarded = false;
    int32_t CounterAction = 0;
    int32_t CounterFirst = -1, CounterLast = -1;
    int32_t CounterKind = 0;  // 0 strike, 1 low, 2 air only
};

// Plays the action alone at kOutOfReach, with hold as the direction held on entry, and copies what
// the outcome saw of its attack.
TNature NatureOf(int32_t action, uint16_t hold) {
    TTry t;
    t.Distance = kOutOfReach;
    t.Entry.Hold = hold;
    t.Entry.Action = action;
    const TOutcome o = Try(t);
    TNature n;
    n.Overhead = o.UnguardableCrouch;
    n.Low = o.UnguardableStand;
    n.AntiAir = o.UnguardableAir;
    n.Grab = o.Grabs;
    n.GrabUnguarded = o.GrabsUnguarded;
    n.CounterAction = o.CounterAction;
    n.CounterFirst = o.CounterFirst;
    n.CounterLast = o.CounterLast;
    // Bit 0 of CounterFields gives a strike counter ahead of bit 1's low one, so fields 3 give 0
    // and fields 2 give 1; with neither bit set the kind is 2, air only, which TestCounter skips.
    n.CounterKind = (o.CounterFields & 1) != 0 ? 0 : (o.CounterFields & 2) != 0 ? 1 : 2;
    return n;
}

bool IsHeavy(const TButtonInput& input) { return input.Button == kHP || input.Button == kHK; }

// The returned reference points into the vector, so each caller finishes with it before the next
// push_back into the same vector can reallocate it.
TMove& AddMove(std::vector<TMove>& moves, const std::string& name, int32_t action) {
    moves.push_back(TMove{});
    TMove& m = moves.back();
    m.Name = name;
    m.Action = action;
    return m;
}

// Linear search, used throughout to keep each action on a single row.
bool Listed(const std::vector<TMove>& moves, int32_t action) {
    return std::any_of(moves.begin(), moves.end(), [&](const TMove& m) { return m.Action == action; });
}

// " near" and " far", or " 1", " 2", " 3" for a button split more than once.
std::string VersionName(size_t version, size_t versions) {
    // Any other count numbers the versions from one: versions 3, version 0 gives " 1".
    if (versions == 2) return version == 0 ? " near" : " far";
    return Text(" %zu", version + 1);
}

// The eight button normals, each near and far version of a split one its own row.
void AddButtonNormals(const std::vector<TButtonMap>& buttons, std::vector<TMove>& moves) {
    // Precondition: buttons holds at least kButtonNormals maps with the normals first; the index
    // is not checked.
    for (int32_t i = 0; i < kButtonNormals; ++i) {
        const TButtonMap& map = buttons[static_cast<size_t>(i)];
        const bool split = map.Actions.size() > 1;
        for (size_t v = 0; v < map.Actions.size(); ++v) {
            const int32_t action = map.Actions[v];
            std::string name = map.Input.Name;
            if (split) name.append(VersionName(v, map.Actions.size()));
            TMove& m = AddMove(moves, name, action);
            m.ButtonNormal = true;
            m.Heavy = IsHeavy(map.Input);
            m.Entry.Hold = map.Input.Hold;
            m.Entry.Button = map.Input.Button;
            // A split button's rows force their own action so each tries its own version; an
            // unsplit one is entered by hold and button only.
            if (split) m.Entry.Action = action;
            for (const TSplit& s : map.Splits) {
                // A split at distance 40 gives the far version UsedFrom 40 and the near one UsedTo
                // 39; a version in no split keeps -1 on that side.
                if (s.Far == action) m.UsedFrom = s.Distance;
                if (s.Near == action) m.UsedTo = s.Distance - 1;
            }
            if (split) m.UsedBy = "reader";
        }
    }
}

// The far and near versions of the buttons with a direction held, where a reader splits them.
void AddDirectionSplits(const std::vector<TButtonMap>& buttons, std::vector<TMove>& moves) {
    // Maps past the normals are the buttons with a direction held; only their split versions
    // become rows.
    for (size_t i = kButtonNormals; i < buttons.size(); ++i) {
        const TButtonMap& map = buttons[i];
        for (const TSplit& s : map.Splits) {
            for (const int32_t action : {s.Near, s.Far}) {
                // 0 marks an empty side of a split; an action already on a row, from a normal or
                // an earlier split, is skipped so that it has one row.
                if (action == 0 || Listed(moves, action)) continue;
                TMove& m =
                    AddMove(moves, Text("%s %s", map.Input.Name, action == s.Far ? "far" : "near"), action);
                m.Heavy = IsHeavy(map.Input);
                m.Entry.Hold = map.Input.Hold;
                m.Entry.HoldLead = 2;
                m.Entry.Button = map.Input.Button;
                m.Entry.Action = action;
                // Only the split's side is bounded: a far version starts at the split distance
                // with no upper bound, and a near one ends just before it.
                m.UsedFrom = action == s.Far ? s.Distance : -1;
                m.UsedTo = action == s.Near ? s.Distance - 1 : -1;
                m.UsedBy = "reader";
            }
        }
    }
}

void ApplyNature(TMove& m, const TNature& n, int32_t fighter) {
    m.Overhead = n.Overhead;
    m.Low = n.Low;
    m.Grab = n.Grab;
    m.GrabUnguarded = n.GrabUnguarded;
    // Anti-air also comes from the fighter's listed anti-airs, not only from the solo try.
    m.AntiAir = n.AntiAir || ListedAntiAirOf(fighter, m.Action) != nullptr;
    m.CounterAction = n.CounterAction;
}

TCounterTest TestCounter(const TMove& m, const TNature& n) {
    TCounterTest test;
    // An air-only stance gets no blows, and Asked stays false so the table can tell it apart from
    // one that was never countered.
    if (n.CounterKind == 2) return test;
    test.Asked = true;
    // Grid of distances by press moments: a window of 5-10 gives moments -7 to 10, 18 of them, and
    // 234 tries over the 13 distances.
    for (int32_t d = kBlowNearest; d <= kBlowFarthest; d += kBlowStep) {
        for (int32_t at = n.CounterFirst - kBlowLead; at <= n.CounterLast; ++at) {
            TTry t;
            t.Distance = d;
            t.Entry = m.Entry;
            // A stance that answers lows is struck by a crouching low kick; any other is struck by
            // a standing light punch.
            t.OpponentButton = n.CounterKind == 1 ? kLK : kLP;
            t.OpponentHold = n.CounterKind == 1 ? padDown : 0;
            t.OpponentPressAfter = at;
            t.CounterAction = n.CounterAction;
            const TOutcome o = Try(t);
            // Only tries where her blow set the counter off are counted, so Connected never
            // exceeds Blows.
            if (!o.Countered) continue;
            ++test.Blows;
            test.FarthestBlow = std::max(test.FarthestBlow, d);
            if (o.Contact != TContact::None) ++test.Connected;
        }
    }
    return test;
}

TPictureMeasure Pictures(const TSeen& seen) {
    // An object's contact has no limb of hers to measure.
    if (seen.ByObject) return TPictureMeasure{};
    return MeasurePictures(seen.Shown[0], seen.Shown[1]);
}

// Each stance and facing is one search: her first contact and, for a low or an overhead, the contact of
// the blow that carries its guard rule, from the same tries; an overhead is also tried against a
// crouching guard.
void MeasureMove(TMove& m) {
    TTry base;
    base.Entry = m.Entry;
    // Heavies are measured facing both ways, index 0 facing right and index 1 facing left; other
    // moves only face right.
    for (int32_t facing = 0; facing < (m.Heavy ? 2 : 1); ++facing) {
        base.FacingRight = facing == 0;
        const auto f = static_cast<size_t>(facing);
        // Each FindReaches call fills all its measures from the same tries.
        std::vector<TMeasure> standing = {TMeasure{FirstContact, &m.Standing[f]}};
        if (m.Low) standing.push_back(TMeasure{JudgedContact, &m.LowStanding[f]});
        // A grab catches an idle standing opponent facing right; one she may guard only has to reach her.
        if (m.Grab && facing == 0)
            standing.push_back(TMeasure{m.GrabUnguarded ? FirstCatch : FirstContact, &m.Catches});
        base.Opponent = TStance::Standing;
        // Judged picks the blow that JudgedContact measures: the low blow for a low, any blow
        // otherwise.
        base.Judged = m.Low ? TJudged::Low : TJudged::AnyBlow;
        FindReaches(base, standing);
        std::vector<TMeasure> crouching = {TMeasure{FirstContact, &m.Crouching[f]}};
        if (m.Overhead) crouching.push_back(TMeasure{JudgedContact, &m.OverheadCrouching[f]});
        base.Opponent = TStance::Crouching;
        base.Judged = m.Overhead ? TJudged::Overhead : TJudged::AnyBlow;
        FindReaches(base, crouching);
        if (m.Overhead) {
            const TMeasure guarded[] = {TMeasure{JudgedContact, &m.OverheadGuarded[f]}};
            base.Opponent = TStance::CrouchGuarding;
            FindReaches(base, guarded);
        }
        // The pictures are drawn with the pair as it stands after the tries: the same two fighters.
        if (m.LowStanding[f].Any) {
            m.StandingFarthest[f] = Pictures(m.LowStanding[f].AtFarthest);
            m.StandingNearest[f] = Pictures(m.LowStanding[f].AtNearest);
        }
        if (m.Crouching[f].Any) m.CrouchingFarthest[f] = Pictures(m.Crouching[f].AtFarthest);
    }
}

// Tries her three heavies at her computer player's distance, facing each way, against every roster
// fighter in turn. A failed load stops the pass with ok false and leaves the last loaded pair in
// place.
void MeasureAtRange(TFighterReach& r, const std::vector<TButtonMap>& buttons, std::string* error, bool* ok) {
    const struct {
        const char* Name;
        size_t Input;
    } heavies[] = {{"HP", 1}, {"HK", 3}, {"d+HK", 7}};
    for (const auto& h : heavies) {
        TAtRange at;
        at.Input = h.Name;
        r.AtRange.push_back(at);
    }
    // Does nothing if ok is already false on entry.
    for (int32_t opponent = 0; opponent < kRosterFighters && *ok; ++opponent) {
        if (!LoadPair(r.Fighter, opponent, error)) {
            *ok = false;
            return;
        }
        for (size_t i = 0; i < std::size(heavies); ++i) {
            const TButtonInput& input = buttons[heavies[i].Input].Input;
            for (int32_t facing = 0; facing < 2; ++facing) {
                TTry t;
                t.Distance = r.Range;
                t.FacingRight = facing == 0;
                t.Entry.Hold = input.Hold;
                t.Entry.Button = input.Button;
                // Connects[opponent][0] is facing right and [1] is facing left.
                r.AtRange[i].Connects[static_cast<size_t>(opponent)][static_cast<size_t>(facing)] =
                    Try(t).Contact != TContact::None;
            }
        }
    }
}

// The opponent's eight normals against her crouch, the opponent attacking from the left.
std::vector<TCrouchStruck> StrikeHerCrouch() {
    std::vector<TCrouchStruck> struck;
    // Uses the fixed kButtonInputs, not her mapped buttons: it runs with the pair reversed, so the
    // attacker is the table's opponent.
    for (int32_t i = 0; i < kButtonNormals; ++i) {
        TCrouchStruck s;
        s.Input = kButtonInputs[i].Name;
        TTry t;
        t.Entry.Hold = kButtonInputs[i].Hold;
        t.Entry.Button = kButtonInputs[i].Button;
        t.Opponent = TStance::Crouching;
        s.Reach = FindReach(t);
        if (s.Reach.Any) s.Pictures = Pictures(s.Reach.AtFarthest);
        struck.push_back(s);
    }
    return struck;
}

}  // namespace

int32_t FighterIdOf(const std::string& name) {
    const kit::FighterDef* def = FindFighterDef(name.c_str());
    // -1 when no definition matches the name.
    return def == nullptr ? -1 : def->CharacterId;
}

std::string FighterName(int32_t fighter) {
    // Ids outside the roster print as "fighter N", so 12 gives "fighter 12".
    return fighter >= 0 && fighter < kRosterFighters ? kNames[fighter] : Text("fighter %d", fighter);
}

bool MeasureFighter(int32_t fighter, int32_t against, TFighterReach* out, std::string* error) {
    TFighterReach& r = *out;
    // Clears any earlier table, so a failed load returns only its identity fields.
    r = TFighterReach{};
    r.Fighter = fighter;
    r.Name = FighterName(fighter);
    r.Against = against;
    if (!LoadPair(fighter, against, error)) return false;
    r.Range = ComputerRange();
    r.OpponentStanding = OpponentAtRest(TStance::Standing, kOutOfReach);
    r.OpponentCrouching = OpponentAtRest(TStance::Crouching, kOutOfReach);
    r.Buttons = MapButtons();
    r.Picks = ComputerPicks(r.Range);

    // Rows are added in this order: normals, direction splits, computer picks, then floor
    // candidates; each later pass skips actions already listed.
    AddButtonNormals(r.Buttons, r.Moves);
    AddDirectionSplits(r.Buttons, r.Moves);
    for (const TComputerPick& p : r.Picks) {
        if (Listed(r.Moves, p.Action)) {
            // A normal her computer player presses only at some distances: those are where it is used.
            for (TMove& m : r.Moves) {
                // A reader's range wins over the computer's: only rows with no user yet take the
                // pick's distances.
                if (m.Action != p.Action || !m.UsedBy.empty()) continue;
                // Distances nearer than kNearestTried are raised to it; every unclaimed row with
                // this action takes the range.
                m.UsedFrom = std::max(p.From, kNearestTried);
                m.UsedTo = p.To;
                m.UsedBy = "cpu";
            }
            continue;
        }
        // A pick not yet listed becomes its own row, named by its action number and entered by
        // action.
        TMove& m = AddMove(r.Moves, Text("%d", p.Action), p.Action);
        m.Entry.Action = p.Action;
        m.UsedFrom = std::max(p.From, kNearestTried);
        m.UsedTo = p.To;
        m.UsedBy = "cpu";
    }
    const std::vector<int32_t> candidates = ActionsEnteredOnTheFloor();
    // natures stays parallel to r.Moves index for index, and each later AddMove is paired with a
    // push_back so that TestCounter reads the right entry.
    std::vector<TNature> natures(r.Moves.size());
    for (size_t i = 0; i < r.Moves.size(); ++i) {
        natures[i] = NatureOf(r.Moves[i].Action, r.Moves[i].Entry.Hold);
        ApplyNature(r.Moves[i], natures[i], fighter);
    }
    for (const int32_t action : candidates) {
        if (Listed(r.Moves, action)) continue;
        const TNature n = NatureOf(action, 0);
        // A floor action becomes a row only if, played alone, it shows an overhead, a low, a grab
        // or a counter; anti-air alone does not qualify.
        if (!n.Overhead && !n.Low && !n.Grab && n.CounterAction == 0) continue;
        TMove& m = AddMove(r.Moves, Text("%d", action), action);
        m.Entry.Action = action;
        ApplyNature(m, n, fighter);
        natures.push_back(n);
    }
    for (size_t i = 0; i < r.Moves.size(); ++i) {
        TMove& m = r.Moves[i];
        // A kept range overrides any reader or computer distances for the action.
        if (const TKeptRange* kept = KeptRangeOf(fighter, m.Action); kept != nullptr) {
            m.UsedFrom = kept->From;
            m.UsedTo = kept->To;
            m.UsedBy = "kept";
        }
        MeasureMove(m);
        // Only moves with a counter stance get the blow grid.
        if (m.CounterAction != 0) m.Counter = TestCounter(m, natures[i]);
    }
    for (int32_t i = 0; i < kButtonNormals; ++i) {
        const TButtonInput& input = r.Buttons[static_cast<size_t>(i)].Input;
        TTry t;
        t.Distance = r.Range;
        t.Entry.Hold = input.Hold;
        t.Entry.Button = input.Button;
        // Uses each normal's hold and button only, at her range, against the standing opponent
        // loaded now.
        r.NormalsAtRange[static_cast<size_t>(i)] = Try(t).Contact != TContact::None;
    }
    r.Jumps = FindJumpIns();
    // The pair is reversed so that the opponent attacks and the crouch struck is hers.
    if (!LoadPair(against, fighter, error)) return false;
    r.OwnCrouch = StrikeHerCrouch();
    bool ok = true;
    // Leaves the last roster pair loaded, whether it succeeds or fails.
    MeasureAtRange(r, r.Buttons, error, &ok);
    if (!ok) return false;
    // Restores fighter against `against`, the pair the header promises after the call.
    return LoadPair(fighter, against, error);
}

}  // namespace reach
