#include "tools/movelist/followups.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>

#include "engine/joykeyex2.h"
#include "engine/reactions.h"
#include "framework/attack.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"
#include "tools/movelist/fighter_marks.h"
#include "tools/movelist/frames_text.h"
#include "tools/movelist/keypad.h"
#include "tools/movelist/move_input.h"
#include "tools/movelist/row_player.h"
#include "tools/reach/reach_fight.h"

namespace movelist {
namespace {

constexpr int32_t kNearMargin = 4;      // px inside a row's nearest bound
constexpr int32_t kLongestAsk = 12;     // frames back a read is followed to the press it may find
constexpr int32_t kLongestWindow = 40;  // frames back a read's window is taken at most
constexpr int32_t kFirstPress = kFirstFollowFrame - 1;  // frames after her own press
// A motion's button comes down again from the move's frame 3 on (its last position would come with her
// own press before).
constexpr int32_t kFirstMotionPress = 2;
constexpr int32_t kSettle = 4;           // frames past the last read of a press a try is followed
constexpr int32_t kMissDistance = 260;   // px: as far apart as the screen lets the two stand, near enough
constexpr int32_t kMashGap = 3;          // frames from one press of a mash to the next
constexpr int32_t kLeadReach = 32;       // frames of a motion entered before its press, at most
constexpr int32_t kFullGauge = 1 << 20;  // more than any gauge holds: every move can pay
constexpr uint16_t kDirections = padUp | padDown | padLeft | padRight;
constexpr uint16_t kButtons[] = {reach::kLP, reach::kHP, reach::kLK, reach::kHK};
constexpr const char* kButtonNames[] = {"LP", "HP", "LK", "HK"};
// The stick's positions in the order a follow-up's input is written by: the plainest first.
constexpr char kSticks[] = {'5', '2', '6', '4', '8', '3', '1', '9', '7'};

// A try from the same random state every time, so that a follow-up played again plays as the census
// played it (the generator's state would otherwise carry over from the try before).
void PlayTry(const reach::TTry& t) {
    RandSeed = 0;
    reach::Try(t);
}

bool IsMoveAction(int32_t a) {
    return a >= actOwnBase || (a >= actJumpUp && a <= actJumpBack) || a == actBackStep;
}

// A follow-up's input as the census writes it ("2LP", "LP+HK", "8") as the stick and the buttons, read
// as the move list reads every input.
bool InputBits(const std::string& input, uint16_t* stick, uint16_t* buttons) {
    std::vector<TWay> ways;
    std::string why;
    if (!ReadInput(input, &ways, &why) || ways.size() != 1 || ways[0].Strokes.size() != 1) return false;
    const TStroke& s = ways[0].Strokes[0];
    if (s.Jump != 0 || s.Motion.size() > 1) return false;
    *stick = s.Motion.empty() ? 0 : static_cast<uint16_t>(DigitBits(s.Motion[0]));
    *buttons = s.Buttons;
    // A stick position alone is held as a player holds it, not tapped.
    *stick = static_cast<uint16_t>(*stick | (*buttons & kDirections));
    *buttons = static_cast<uint16_t>(*buttons & ~kDirections);
    return true;
}

// What the look-out on the input matching saw her game ask, frame by frame.
struct TAsked {
    uint16_t Buttons = 0;  // pad buttons some asked command holds
    bool Directions = false;
    int32_t Window = 0;  // the longest window asked, at most kLongestWindow
};

struct TLook {
    int32_t Action = 0;
    int32_t ActionFrame = 0;
    bool FacingRight = true;
    int32_t Cancel = cmNone;  // what the move had done by then: none, guarded, hit
};

uint16_t PadButtonsOf(int32_t code) {
    uint16_t b = 0;
    if ((code & inpLP) != 0) b |= reach::kLP;
    if ((code & inpHP) != 0) b |= reach::kHP;
    if ((code & inpLK) != 0) b |= reach::kLK;
    if ((code & inpHK) != 0) b |= reach::kHK;
    return b;
}

constexpr int32_t kDirectionCodes = inpUp | inpForward | inpDown | inpBack | inpUpPress | inpForwardPress |
                                    inpDownPress | inpBackPress | inpUpOnly | inpForwardOnly | inpDownOnly |
                                    inpBackOnly;

// The asks of the frame now being played (nullptr: none are noted).
TAsked* AskedNow = nullptr;

void NoteAsk(const TInputAsk& a) {
    if (AskedNow == nullptr || a.Slot != 0) return;
    for (const int32_t code : a.Codes) {
        AskedNow->Buttons |= PadButtonsOf(code);
        if ((code & kDirectionCodes) != 0) AskedNow->Directions = true;
    }
    AskedNow->Window = std::max(AskedNow->Window, std::min(std::max(a.Frames, 0), kLongestWindow));
}

void ResetAsks() { AskedNow = nullptr; }
TORVE_REGISTER_RESET(ResetAsks);

// Her state before the readers of a frame: free as when standing (a common action outside the
// reactions, or every group open).
bool FreeNow() {
    const TFighterRecord& r = FighterRecords[0];
    if (r.Action < actOwnBase && !(r.Action >= actGuardStandLight && r.Action < actWalkForward)) return true;
    for (int32_t g = 0; g < cgCount; ++g) {
        if (!CancelGroupOpen(0, g)) return false;
    }
    return true;
}

// One row's move played alone in a scene: her state at each frame, when the move started and when she
// was free again, what the game asked, and which cancel classes were open.
struct TBaseline {
    bool Ok = false;
    int32_t FirstAfter = 0;  // the after of Looks[0]
    std::vector<TLook> Looks;
    std::deque<TAsked> Asked;   // (the look-out writes into the newest: a deque keeps it in place)
    std::vector<uint8_t> Open;  // per look: bit i, kCancelGroups[i] open
    int32_t Start = -1;         // the after of the move's first frame (its press)
    int32_t FreeAfter = -1;     // the after of the first frame she is free
    bool Contact = false, Hit = false, Guarded = false;  // as her cancels saw it during the move
    int32_t ContactAfter = -1;                           // the first frame of the move with a contact

    int32_t Index(int32_t after) const { return after - FirstAfter; }
    // The after she is free from, or the last one played when she never is.
    int32_t Last() const {
        return FreeAfter >= 0 ? FreeAfter : FirstAfter + static_cast<int32_t>(Looks.size()) - 1;
    }
    int32_t MoveFrame(int32_t after) const { return after - Start + 1; }
};

// Her pad with a press from `press` on: the buttons let go the frame before (a press is a button going
// down), then the stick held and the buttons down for a press's frames.
// (The move's own press, from `start`, stays as it is: a press on its frame 2 comes with her button let
// go after one frame.)
std::function<uint16_t(int32_t, uint16_t)> PressAt(int32_t start, int32_t press, uint16_t stick,
                                                   uint16_t buttons) {
    return [=](int32_t after, uint16_t pad) -> uint16_t {
        if (after < press - 1 || after <= start) return pad;
        if (after == press - 1) return static_cast<uint16_t>(pad & kDirections);
        const uint16_t held = after < press + reach::kPressLength ? buttons : 0;
        return static_cast<uint16_t>(stick | held);
    };
}

// A pad change laid over the try's own.
void LayOver(reach::TTry* t, std::function<uint16_t(int32_t, uint16_t)> pad) {
    if (!t->Pad) {
        t->Pad = std::move(pad);
        return;
    }
    t->Pad = [below = t->Pad, pad = std::move(pad)](int32_t after, uint16_t bits) {
        return pad(after, below(after, bits));
    };
}

// Where the row's input leaves the stick on the floor (0: let go, or in the air).
uint16_t RowStick(const TMoveRow& row) {
    const TStroke& s = row.Ways[0].Strokes.back();
    if (s.Jump != 0 || s.Motion.empty()) return 0;
    return static_cast<uint16_t>(DigitBits(s.Motion.back()));
}

// On the floor, the stick stays where the row's input ends while the move plays (letting go of a tap of
// back would be a back dash of its own for some).
void HoldTheStick(const TMoveRow& row, reach::TTry* t) {
    const uint16_t stick = RowStick(row);
    if (stick == 0) return;
    LayOver(t, [stick](int32_t after, uint16_t pad) {
        return after >= 0 ? static_cast<uint16_t>(pad | stick) : pad;
    });
}

// One play of a followed move: the try that brings her into it, the scene and jump it stands for, and the
// move played alone in it.
struct TMovePlay {
    reach::TTry Try;
    int32_t Action = 0;
    bool Button = true;  // started by a button's press (not by a motion's last position alone)
    TScene Scene = kAsPlayed;
    TJumpKind Jump = kHopOrFloor;
    uint16_t OwnButtons = 0;  // the buttons of the press that started it
    uint16_t Stick = 0;       // where the stick stays while it plays
    TBaseline Base;
    int32_t Id = 0;         // its place among the census's plays
    int32_t WayInFrom = 0;  // entered from another move: that move, and the press as the list says it
    std::string WayIn;
};

}  // namespace

std::string DirectionWord(char digit) {
    switch (digit) {
        case '1': return "down-back";
        case '2': return "down";
        case '3': return "down-forward";
        case '4': return "back";
        case '6': return "forward";
        case '7': return "up-back";
        case '8': return "up";
        case '9': return "up-forward";
        default: return "the stick";
    }
}

namespace {

// A stick position as she faces.
char AsFaced(char digit, bool facingRight) {
    if (facingRight || digit == '5') return digit;
    return DigitOf(reach::Mirrored(static_cast<uint16_t>(DigitBits(digit)), false));
}

}  // namespace

struct TPlayedMoves {
    std::vector<TMovePlay> Plays;
};

namespace {

class TFollower {
public:
    // One of her motion moves as a row of her list enters it.
    struct TMotion {
        const TMoveRow* Row = nullptr;
        reach::TEntry Entry;
        int32_t Class = 0;  // its cancel class (kCancelGroups; -1: a dash or a step)
    };

    TFollower(int32_t fighter, TFollowCensus* census, const TSection* section, TPlayedMoves* played)
        : fighter_(fighter), census_(census), section_(section), played_(played) {
        if (section == nullptr) return;
        for (const TMoveRow* r : MotionRows(*section)) {
            TMotion m;
            m.Row = r;
            std::string why;
            reach::TTry t;
            if (!RowTry(fighter, *r, r->Ways[0], &t, &why)) continue;
            m.Entry = t.Entry;
            m.Class = CancelClassOf(*r);
            if (m.Class < 0) continue;
            motions_.push_back(m);
        }
        for (const TMoveRow& r : section->Rows) {
            reach::TTry t;
            std::string why;
            if (!IsDashRow(r) || !RowTry(fighter, r, r.Ways[0], &t, &why)) continue;
            dashes_.push_back(TMotion{&r, t.Entry, -1});
        }
    }

    // A move of her list, in every scene (an air move in every jump), and what it starts; missRow: a row
    // of the same move that also misses far (one with no distance).
    void Row(const TMoveRow& row, const TMoveRow* missRow) {
        std::string problem;
        reach::TTry base;
        if (!BaseTry(row, &base, &problem)) return;
        const bool air = base.Entry.Jump != reach::TJump::None;
        std::vector<TMovePlay> plays;
        auto add = [&](const reach::TTry& sceneTry, TScene scene) {
            // (In the air, as played is the row's own jump only.)
            std::vector<std::pair<reach::TTry, TJumpKind>> jumps = Jumps(row, sceneTry);
            if (scene == kAsPlayed) jumps.resize(1);
            for (const auto& [t, jump] : jumps) {
                TMovePlay p;
                p.Try = t;
                p.Action = row.Action;
                p.Button = row.Ways[0].Strokes.back().Buttons != 0;
                p.Scene = scene;
                p.Jump = jump;
                p.OwnButtons = row.Ways[0].Strokes.back().Buttons;
                p.Stick = RowStick(row);
                plays.push_back(p);
            }
        };
        add(InScene(base, row, kAsPlayed), kAsPlayed);
        // Where it misses, the first of: far apart (a close version at its bound over a crouching
        // opponent); a close version forced far off; near as the opponent jumps away; another row of the
        // move far off.
        add(InScene(base, row, kMiss), kMiss);
        if (!air) {
            if (row.Needs.MaxPx >= 0) {
                reach::TTry forced = base;
                forced.Distance = kMissDistance;
                forced.Entry.Action = row.Action;
                add(forced, kMiss);
            }
            reach::TTry away = InScene(base, row, kMiss);
            away.Opponent = reach::TStance::JumpingBack;
            if (row.Needs.MaxPx < 0) away.Distance = InScene(base, row, kHitNear).Distance;
            add(away, kMiss);
            reach::TTry far;
            if (missRow != &row && BaseTry(*missRow, &far, &problem))
                add(InScene(far, *missRow, kMiss), kMiss);
        }
        for (const TScene scene : {kHitNear, kGuardedNear}) {
            add(InScene(base, row, scene), scene);
            if (IsNormalRow(row)) {
                // The nearest the two stand: the opponent against the wall, where a hit does not push her
                // away.
                reach::TTry cornered = InScene(base, row, scene);
                cornered.Cornered = true;
                add(cornered, scene);
            }
            // A blow the walking-in opponent comes through unhit from point-blank: walking in from the
            // row's own distance.
            if (scene == kHitNear) {
                reach::TTry in = InScene(base, row, scene);
                in.Distance = InScene(base, row, kAsPlayed).Distance;
                add(in, scene);
            }
            // Where she cannot be near (a move that needs a distance the opponent walks through): at the
            // row's own distance.
            add(InScene(base, row, kAsPlayed), scene);
        }
        FollowMove(row.Action, row.Line, plays, IsNormalRow(row) ? &row : nullptr);
        followed_.push_back(row.Action);
    }

    // Another way into a move she follows by its first row, one that holds the stick (`4HP` where `HP`
    // is the first): only what letting go of that stick starts, where it misses and near a hit and a
    // guard.
    void Releases(const TMoveRow& row) {
        const uint16_t stick = RowStick(row);
        std::string problem;
        reach::TTry base;
        if (stick == 0 || !BaseTry(row, &base, &problem) || base.Entry.Jump != reach::TJump::None) return;
        const char digit = StickDigit(stick);
        std::fill(std::begin(missFollowed_), std::end(missFollowed_), false);
        for (const TScene scene : {kMiss, kHitNear, kGuardedNear}) {
            TMovePlay p;
            p.Try = InScene(base, row, scene);
            p.Action = row.Action;
            p.Button = row.Ways[0].Strokes.back().Buttons != 0;
            p.Scene = scene;
            p.OwnButtons = row.Ways[0].Strokes.back().Buttons;
            p.Stick = stick;
            p.Base = Baseline(p.Try, row.Action, p.Button);
            const TBaseline& b = p.Base;
            if (!b.Ok || (scene == kMiss && b.Contact)) continue;
            if (scene == kMiss) missFollowed_[kHopOrFloor] = true;
            const int32_t end = FollowEnd(b);
            for (int32_t press = b.Start + kFirstPress; press < end; ++press) {
                reach::TTry c = p.Try;
                LayOver(&c, PressAt(b.Start, press, 0, 0));
                int32_t at = -1;
                const int32_t into = Diverges(c, b, press, kLongestAsk + kSettle, 0, &at);
                if (into == 0) continue;
                const bool facingRight = b.Looks[static_cast<size_t>(b.Index(press))].FacingRight;
                Note(p, std::string(1, AsFaced(digit, facingRight)), false, into, b.MoveFrame(press),
                     KindIn(b, scene, at), TFollowQuirk::Release, row.Input);
            }
        }
    }

    // The moves that follow-ups start, each followed from where a follow-up starts it, until none is new.
    void Chains() {
        for (size_t i = 0; i < queued_.size(); ++i) {
            const int32_t action = queued_[i];
            if (std::find(followed_.begin(), followed_.end(), action) != followed_.end()) continue;
            followed_.push_back(action);
            std::vector<TMovePlay> plays;
            for (const TLink& l : links_) {
                if (l.Into != action) continue;
                const TMovePlay& parent = played_->Plays[l.Parent];
                TMovePlay p;
                p.Try = parent.Try;
                p.Try.PlayOn = l.Press + reach::kMoveFrames;
                LayOver(&p.Try, l.Pad);
                p.Action = action;
                p.Scene = parent.Scene;
                p.Jump = parent.Jump;
                p.OwnButtons = l.Buttons;
                p.Stick = l.Stick;
                p.WayInFrom = parent.Action;
                p.WayIn = l.Way;
                plays.push_back(p);
            }
            std::stable_sort(plays.begin(), plays.end(), [](const TMovePlay& a, const TMovePlay& b) {
                return std::tie(a.Scene, a.Jump) < std::tie(b.Scene, b.Jump);
            });
            FollowMove(action, 0, plays, nullptr, static_cast<int32_t>(waysInto_[action].size()));
        }
    }

    // The row's move as a try plays it alone: its first way, on for a move's frames at most, the stick
    // held where its input ends.
    bool BaseTry(const TMoveRow& row, reach::TTry* base, std::string* problem) const {
        if (row.Ways.empty() || !RowTry(fighter_, row, row.Ways[0], base, problem)) return false;
        base->PlayToTheEnd = false;
        base->PlayOn = reach::kMoveFrames;
        HoldTheStick(row, base);
        return true;
    }

    // A scene's try from the row's own.
    static reach::TTry InScene(const reach::TTry& base, const TMoveRow& row, TScene scene) {
        reach::TTry t = base;
        switch (scene) {
            case kAsPlayed: break;
            case kMiss:
                // Far apart; a close version (a row with a distance under which it comes) as far as it comes,
                // over an opponent crouching.
                if (row.Needs.MaxPx >= 0) {
                    t.Distance = std::max(0, row.Needs.MaxPx - kNearMargin);
                    t.Opponent = reach::TStance::Crouching;
                } else {
                    t.Distance = kMissDistance;
                }
                break;
            case kHitNear:
            case kGuardedNear:
                t.Distance = row.Needs.MinPx >= 0 ? row.Needs.MinPx + kNearMargin : 0;
                t.Opponent =
                    scene == kHitNear ? reach::TStance::WalkingForward : reach::TStance::CrouchGuarding;
                break;
            case kScenes: break;
        }
        return t;
    }

    // An air move's jumps: the row's own first (as the row plays it, near the top), then pressed early in
    // it, then the same in the other jump (a hop, or a full jump).
    static std::vector<std::pair<reach::TTry, TJumpKind>> Jumps(const TMoveRow& row, const reach::TTry& t) {
        if (t.Entry.Jump == reach::TJump::None) return {{t, kHopOrFloor}};
        const char digit = row.Ways[0].Strokes[0].Jump;
        int32_t lead = 0;
        for (const reach::TPadStep& step : t.Entry.Lead) lead += step.Frames;
        std::vector<std::pair<reach::TTry, TJumpKind>> out;
        const bool ownHeld = t.Entry.Jump == reach::TJump::Held;
        const char jump = digit == 'j' ? '9' : digit;
        // A move pressed past the top (a falling one) is pressed as far past it in the other jump, and not
        // early.
        const int32_t ownTop = JumpTop(jump, ownHeld);
        constexpr int32_t kPastTheTop = 3;  // frames past the top a falling move is pressed at least
        int32_t past = ownTop >= 0 ? std::max(0, t.Entry.PressAfter - ownTop) : 0;
        if (row.Needs.Falling) past = std::max(past, kPastTheTop);
        for (const bool held : {ownHeld, !ownHeld}) {
            const int32_t top = JumpTop(jump, held);
            if (top < 0) continue;
            reach::TTry v = t;
            v.Entry.Jump = held ? reach::TJump::Held : reach::TJump::Hop;
            v.Entry.PressAfter =
                held == ownHeld && !row.Needs.Falling ? t.Entry.PressAfter : std::max(top + past, lead + 1);
            out.emplace_back(v, held ? kFullJump : kHopOrFloor);
            if (!row.Needs.Falling && lead + 1 < v.Entry.PressAfter) {
                v.Entry.PressAfter = lead + 1;
                out.emplace_back(v, held ? kFullEarly : kHopEarly);
            }
        }
        return out;
    }

    TBaseline Baseline(reach::TTry t, int32_t from, bool button) {
        TBaseline b;
        bool first = true;
        bool seen = false;
        int32_t contact = cmNone;
        t.BeforeReaders = [&](int32_t after) {
            if (first) b.FirstAfter = after, first = false;
            const TFighterRecord& r = FighterRecords[0];
            // Her contact as her cancels read it, from the move's first frame on.
            if (seen && r.CancelMode != cmNone) {
                if (!b.Contact) b.ContactAfter = after;
                b.Contact = true;
                if (r.CancelMode == cmHit) b.Hit = true;
                if (r.CancelMode == cmGuarded) b.Guarded = true;
            }
            // (Her cancel state holds a contact only on the frames it lasts: kept here from the first.)
            if (seen && r.CancelMode != cmNone) contact = r.CancelMode;
            b.Looks.push_back(TLook{r.Action, r.ActionFrame, r.FacingRight != 0, contact});
            uint8_t open = 0;
            for (int32_t c = 0; c < kCancelClasses; ++c) {
                if (CancelGroupOpen(0, kCancelGroups[c])) open |= static_cast<uint8_t>(1u << c);
            }
            b.Open.push_back(open);
            b.Asked.emplace_back();
            AskedNow = &b.Asked.back();
            // Where her normals or command moves may start, her readers ask behind a press of their own
            // (one that looks for a command only once a button went down asks nothing while none does).
            if (after >= 0 && (CancelGroupOpen(0, cgNormal) || CancelGroupOpen(0, cgCommand))) {
                AskedNow->Buttons = reach::kLP | reach::kHP | reach::kLK | reach::kHK;
                AskedNow->Directions = true;
            }
            if (!seen && r.Action == from && after >= 0) b.Start = after - 1, seen = true;
            if (b.Start >= 0 && after > b.Start && b.FreeAfter < 0 && FreeNow()) b.FreeAfter = after;
        };
        t.Until = [&](int32_t after) { return b.FreeAfter >= 0 && after >= b.FreeAfter; };
        const TInputAskObserver before = InputAskObserver;
        InputAskObserver = NoteAsk;
        PlayTry(t);
        InputAskObserver = before;
        AskedNow = nullptr;
        census_->Tries++;
        census_->Frames += static_cast<int64_t>(b.Looks.size());
        // A move she was already in before the press is no play of the row; one entered by a motion alone
        // starts as its last position comes, the frame before the press that a button would make.
        b.Ok = seen && b.Start >= (button ? 0 : -1);
        return b;
    }

    // What a try with the pad changed from `press` on starts before she is free: the action, or 0.
    // newAction: the pad differs from the move's own before the press (a button kept down): what starts is
    // the first action other than the move's from the press on.
    // at: the after on which it first differed.
    int32_t Diverges(reach::TTry t, const TBaseline& b, int32_t press,
                     int32_t reachFrames = kLongestAsk + kSettle, int32_t newAction = 0,
                     int32_t* at = nullptr, const reach::TSavedFight* from = nullptr) {
        int32_t into = 0;
        bool over = false;
        int32_t dummy = 0;
        if (at == nullptr) at = &dummy;
        *at = -1;
        t.BeforeReaders = [&](int32_t after) {
            if (over || after < press) return;
            if (newAction != 0) {
                const int32_t a = FighterRecords[0].Action;
                if (a == newAction) return;
                over = true;
                *at = after;
                if (IsMoveAction(a)) into = a;
                return;
            }
            const int32_t i = b.Index(after);
            if (i < 0 || i >= static_cast<int32_t>(b.Looks.size())) {
                over = true;
                return;
            }
            const TFighterRecord& r = FighterRecords[0];
            const TLook& was = b.Looks[i];
            if (r.Action == was.Action && r.ActionFrame == was.ActionFrame) return;
            over = true;
            *at = after;
            if (r.Action != was.Action && IsMoveAction(r.Action)) into = r.Action;
            if (r.Action == was.Action && r.ActionFrame < was.ActionFrame && IsMoveAction(r.Action))
                into = r.Action;
        };
        // A press is read within the windows asked for; the stick held from it acts at once.
        const int32_t last = newAction != 0 ? press + reachFrames : std::min(press + reachFrames, b.Last());
        t.Until = [&](int32_t after) { return over || after >= last; };
        // (From the fight saved just before the pads part, where there is one.)
        if (from != nullptr)
            reach::TryFrom(t, *from);
        else
            PlayTry(t);
        census_->Tries++;
        census_->Frames += std::max(0, last - (from != nullptr ? reach::SavedAfter(*from) : b.FirstAfter));
        return into;
    }

    void Note(const TMovePlay& p, const std::string& input, bool held, int32_t into, int32_t frame,
              TContactKind kind, TFollowQuirk quirk = TFollowQuirk::None, const std::string& way = "") {
        for (TFollowFind& f : census_->Finds) {
            if (f.From == p.Action && f.Input == input && f.Held == held && f.Into == into &&
                f.Quirk == quirk && f.Way == way) {
                f.Frames[p.Jump][kind].push_back(frame);
                return;
            }
        }
        TFollowFind f;
        f.From = p.Action;
        f.Input = input;
        f.Held = held;
        f.Into = into;
        f.Quirk = quirk;
        f.Way = way;
        f.OwnButtons = p.OwnButtons;
        std::copy(std::begin(missFollowed_), std::end(missFollowed_), std::begin(f.MissPlayed));
        f.Frames[p.Jump][kind].push_back(frame);
        census_->Finds.push_back(f);
    }

    // What a follow-up that first showed on `after` needed when the game read it: none where the move
    // misses; else what the move had done by the end of the frame before (the move's own code reads
    // after the frame's contacts).
    static TContactKind KindAt(const TMovePlay& p, int32_t after) { return KindIn(p.Base, p.Scene, after); }
    static TContactKind KindIn(const TBaseline& b, TScene scene, int32_t after) {
        if (scene == kMiss) return kNoContact;
        const int32_t i = b.Index(after);
        const int32_t mode = i >= 0 && i < static_cast<int32_t>(b.Looks.size()) ? b.Looks[i].Cancel : cmNone;
        return mode == cmHit ? kHitContact : mode == cmGuarded ? kGuardContact : kNearContact;
    }

    // A move another move starts is followed in turn, from the first press that starts it in each scene and
    // jump.
    // (stick, buttons: the press as the pad gives it, for her facing right.)
    void Link(size_t parent, int32_t into, int32_t press, uint16_t stick, uint16_t buttons, bool held,
              const std::string& way) {
        const TMovePlay& p = played_->Plays[parent];
        if (into < actOwnBase || into == p.Action) return;
        auto& ways = waysInto_[into];
        const std::pair<int32_t, std::string> w(p.Action, way);
        if (std::find(ways.begin(), ways.end(), w) == ways.end()) ways.push_back(w);
        for (const TLink& l : links_) {
            if (l.Into == into && l.Parent == parent) return;
        }
        TLink l;
        l.Parent = parent;
        l.Into = into;
        l.Press = press;
        if (held) {
            l.Buttons = p.OwnButtons;
            const int32_t start = p.Base.Start;
            const uint16_t button = p.OwnButtons;
            l.Pad = [start, button](int32_t after, uint16_t pad) -> uint16_t {
                return after >= start ? static_cast<uint16_t>(pad | button) : pad;
            };
        } else {
            l.Buttons = buttons;
            l.Stick = stick;
            l.Pad = PressAt(p.Base.Start, press, stick, buttons);
        }
        l.Way = way;
        links_.push_back(l);
        if (std::find(queued_.begin(), queued_.end(), into) == queued_.end()) queued_.push_back(into);
    }

    // The move's plays: as played, for its facts only; then in each scene and jump the first that comes
    // about as set (a miss that missed, a hit near that hit, a guard that was guarded, and where no near
    // play hits, the first near play that comes about), which the census follows.
    void FollowMove(int32_t action, int32_t line, std::vector<TMovePlay>& plays, const TMoveRow* normal,
                    int32_t waysIn = 0) {
        TMoveFacts facts;
        facts.Action = action;
        facts.Line = line;
        facts.WaysIn = waysIn;
        bool chosen[kScenes][kJumpKinds] = {};
        std::vector<size_t> follow;
        for (size_t i = 0; i < plays.size(); ++i) {
            TMovePlay& p = plays[i];
            if (p.Scene != kAsPlayed && chosen[p.Scene][p.Jump]) continue;
            p.Base = Baseline(p.Try, action, p.Button);
            const TBaseline& b = p.Base;
            if (!b.Ok) continue;
            const bool asSet = (p.Scene != kMiss || !b.Contact) && (p.Scene != kHitNear || b.Hit) &&
                               (p.Scene != kGuardedNear || (b.Guarded && !b.Hit));
            bool take = asSet;
            if (!asSet && p.Scene == kHitNear) {
                // No later near play of this jump that hits: this one stands for near.
                take = std::none_of(
                    plays.begin() + static_cast<std::ptrdiff_t>(i) + 1, plays.end(),
                    [&p](const TMovePlay& q) { return q.Scene == kHitNear && q.Jump == p.Jump; });
            }
            if (!take) continue;
            const size_t index = played_->Plays.size();
            p.Id = static_cast<int32_t>(index);
            played_->Plays.push_back(p);
            const int32_t s = p.Scene;
            if (s != kAsPlayed) {
                chosen[s][p.Jump] = true;
                follow.push_back(index);
                if (facts.WayIn.empty() && !p.WayIn.empty())
                    facts.WayInFrom = p.WayInFrom, facts.WayIn = p.WayIn;
            }
            if (asSet && !facts.Played[s]) {
                facts.Played[s] = true;
                facts.FreeFrom[s] = b.FreeAfter < 0 ? 0 : b.MoveFrame(b.FreeAfter);
                (void)normal;
            }
        }
        for (int32_t j = 0; j < kJumpKinds; ++j) missFollowed_[j] = chosen[kMiss][j];
        facts.MotionMissPlayed = chosen[kMiss][kHopOrFloor];
        for (const size_t index : follow) {
            Follow(index);
            if (played_->Plays[index].Jump == kHopOrFloor) Motions(index, &facts);
        }
        for (TMotionFrames& m : facts.Motions) {
            for (auto& frames : m.Frames) {
                std::sort(frames.begin(), frames.end());
                frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
            }
        }
        census_->Moves.push_back(facts);
    }

    // A frame the census enters her motions on: a cancel class open, or her readers asking for the stick,
    // on it or the next.
    static bool MayCancel(const TBaseline& b, int32_t press) {
        const int32_t looks = static_cast<int32_t>(b.Looks.size());
        for (int32_t a = press; a <= press + 1; ++a) {
            const int32_t i = b.Index(a);
            if (i >= 0 && i < looks &&
                (b.Open[static_cast<size_t>(i)] != 0 || b.Asked[static_cast<size_t>(i)].Directions))
                return true;
        }
        return false;
    }

    // A motion of hers entered over a play's move as Motions() enters it: what comes out at once.
    int32_t MotionAt(const TMovePlay& p, const TMotion& m, int32_t frame, int32_t* at) {
        std::string why;
        int32_t into = PlayMotion(p, m.Entry, kFullGauge, frame, &why, at, true);
        // (Where the motion as the row enters it would begin during the move's own press, as a quick
        // player enters it.)
        if (into != m.Row->Action && frame - 1 - LeadFrames(m.Entry) <= 0)
            into = PlayMotion(p, m.Entry, kFullGauge, frame, &why, at, true, true);
        return into;
    }

    int32_t CancelAt(int32_t from, TScene scene, const std::string& input, int32_t frame,
                     TContactKind* seen) {
        const TMovePlay* p = PlayOf(from, scene, kHopOrFloor);
        if (p == nullptr || p->Try.Entry.Jump != reach::TJump::None) return -1;
        const TBaseline& b = GaugedBase(*p, kFullGauge);
        if (!b.Ok || frame < kFirstMotionPress + 1 || b.Start + frame - 1 >= FollowEnd(b)) return -1;
        if (!MayCancel(b, b.Start + frame - 1)) return 0;
        for (const TMotion& m : motions_) {
            if (m.Row->Ways[0].Text != input) continue;
            int32_t at = -1;
            const int32_t into = MotionAt(*p, m, frame, &at);
            if (seen != nullptr && into > 0 && at >= 0) *seen = KindIn(b, scene, at);
            return into;
        }
        return -1;
    }

    std::vector<TCancelMotion> MotionInputs() const {
        std::vector<TCancelMotion> out;
        for (const TMotion& m : motions_) out.push_back({m.Row->Ways[0].Text, m.Class, m.Row->Action});
        return out;
    }

    // Her motion moves (specials, gauge specials, supers) pressed as a player enters them, the button
    // on each frame of the play's move on which one may come out (a cancel class open, or her readers
    // asking for a direction): on which each comes out at once, with what the press needed then. Played
    // with a full gauge, so that every one can pay.
    void Motions(size_t index, TMoveFacts* facts) {
        const TMovePlay& p = played_->Plays[index];
        if (p.Try.Entry.Jump != reach::TJump::None || motions_.empty()) return;
        const TBaseline& b = GaugedBase(p, kFullGauge);
        if (!b.Ok) return;
        const int32_t end = FollowEnd(b);
        for (int32_t press = b.Start + kFirstMotionPress; press < end; ++press) {
            if (!MayCancel(b, press)) continue;
            const int32_t frame = b.MoveFrame(press);
            for (const TMotion& m : motions_) {
                std::string why;
                int32_t at = -1;
                if (MotionAt(p, m, frame, &at) != m.Row->Action) continue;
                TMotionFrames* f = nullptr;
                for (TMotionFrames& g : facts->Motions) {
                    if (g.Action == m.Row->Action && g.Input == m.Row->Ways[0].Text) f = &g;
                }
                if (f == nullptr) {
                    facts->Motions.push_back(TMotionFrames{m.Row->Action, m.Row->Ways[0].Text, m.Class, {}});
                    f = &facts->Motions.back();
                }
                f->Frames[KindIn(b, p.Scene, at)].push_back(frame);
            }
        }
        // Her dashes and steps the same way, as follow-ups: what a tap of the stick starts, kept or not,
        // as a follow-up row of the dash's input says it.
        const int32_t ownEnd = FollowEnd(p.Base);
        for (int32_t press = p.Base.Start + kFirstPress; press < ownEnd; ++press) {
            const int32_t i = p.Base.Index(press);
            if (!p.Base.Asked[static_cast<size_t>(i)].Directions) continue;
            for (const TMotion& d : dashes_) {
                std::string why;
                int32_t at = -1;
                const int32_t frame = p.Base.MoveFrame(press);
                if (PlayMotion(p, d.Entry, -1, frame, &why, &at, false, false, true) != d.Row->Action)
                    continue;
                Note(p, d.Row->Ways[0].Text, false, d.Row->Action, frame, KindAt(p, at));
            }
        }
    }

    // What starts when the pad is changed from the move's frame on (0: nothing, -1: the frame is not
    // one of the move's before she is free).
    int32_t PlayAt(
        const TMovePlay& p, int32_t gauge, int32_t frame,
        const std::function<uint16_t(int32_t press, int32_t start, int32_t after, uint16_t pad)>& pad,
        bool toTheEnd, std::string* problem, bool kept = false, int32_t* at = nullptr, bool single = false,
        bool* unread = nullptr, uint16_t pressed = 0, int32_t lead = -1, bool atOnce = false) {
        reach::TTry t = p.Try;
        if (gauge >= 0) t.Gauge = gauge;
        const TBaseline* b = gauge >= 0 ? &GaugedBase(p, gauge) : &p.Base;
        if (!b->Ok) {
            *problem = "the move never started";
            return -1;
        }
        const int32_t press = b->Start + frame - 1;
        // (A single press is tried as far as the census follows the move.)
        const int32_t end = single ? FollowEnd(*b) : b->Last();
        // (A button kept down keeps the move on past where it ends when played alone.)
        if (press < b->Start || (kept ? frame > kMostFollowFrames : press >= end)) {
            *problem = "frame " + std::to_string(frame) + " is not before she is free (from " +
                       std::to_string(b->MoveFrame(end)) + ")";
            return -1;
        }
        const int32_t start = b->Start;
        LayOver(&t,
                [press, start, pad](int32_t after, uint16_t bits) { return pad(press, start, after, bits); });
        if (kept) return Diverges(t, *b, press, reach::kMoveFrames, p.Action, at);
        // A single press is followed as the census follows it: as far as the game's reads may find it.
        int32_t reachFrames = toTheEnd ? reach::kMoveFrames : kLongestAsk + kSettle + kLeadReach;
        if (single && !toTheEnd && gauge < 0) {
            uint16_t asked = 0;
            bool directions = false;
            const int32_t r = ReachOf(*b, press, std::min(end, FollowEnd(*b)), &asked, &directions);
            reachFrames = r >= 0 ? r : kLongestAsk + kSettle;
            // (Where nothing of hers reads a press of its buttons, the census tries none: what it starts
            // all the same is told apart.)
            if (unread != nullptr) *unread = r < 0 || (pressed & ~asked) != 0;
        }
        // (A single press plays on from the move saved just before it, as the census plays it; a motion
        // from just before its first position, and tried for what comes out at once only to the frame
        // after its button.)
        const reach::TSavedFight* from = nullptr;
        if (single && !toTheEnd && gauge < 0) from = SavedAt(p, gauge, press - 1);
        if (lead >= 0) from = SavedAt(p, gauge, press - lead - 1);
        if (atOnce) reachFrames = 2;
        return Diverges(t, *b, toTheEnd ? b->Start + kFirstPress : press, reachFrames, 0, at, from);
    }

    // The play's move alone with another gauge (another play: played alone again).
    const TBaseline& GaugedBase(const TMovePlay& p, int32_t gauge) {
        const auto key = std::make_pair(p.Id, gauge);
        auto found = gauged_.find(key);
        if (found == gauged_.end()) {
            reach::TTry t = p.Try;
            t.Gauge = gauge;
            found = gauged_.emplace(key, Baseline(t, p.Action, p.Button)).first;
        }
        return found->second;
    }

    // The play's move alone (with a gauge, or its own: -1), saved on every frame a press may be tried
    // from, for the play last asked: the fight as it stood before `after` (nullptr: not saved there).
    const reach::TSavedFight* SavedAt(const TMovePlay& p, int32_t gauge, int32_t after) {
        if (savedPlay_ != std::make_pair(p.Id, gauge)) {
            savedPlay_ = std::make_pair(p.Id, gauge);
            playSaved_.clear();
            const TBaseline& b = gauge >= 0 ? GaugedBase(p, gauge) : p.Base;
            if (!b.Ok) return nullptr;
            const int32_t end = FollowEnd(b);
            reach::TTry t = p.Try;
            if (gauge >= 0) t.Gauge = gauge;
            t.BeforeReaders = nullptr;
            t.Until = [end](int32_t a) { return a >= end; };
            RandSeed = 0;
            // (A motion's first positions may come before the move's press.)
            reach::TrySaving(t, std::max(b.FirstAfter, b.Start + kFirstPress - 1 - kLeadReach), end - 1,
                             &playSaved_);
        }
        for (const auto& saved : playSaved_) {
            if (reach::SavedAfter(*saved) == after) return saved.get();
        }
        return nullptr;
    }

    // Another move's entry, its motion played over the move and its button down at the frame.
    // atOnce: what comes out on the frame after its button only.
    // quick: each position of the motion held one frame (a quick player's motion, begun after the move's
    // own press where a slower one would run into it).
    // saved: played on from the census's saved fight (the census's own tries).
    int32_t PlayMotion(const TMovePlay& from, const reach::TEntry& entry, int32_t gauge, int32_t frame,
                       std::string* problem, int32_t* at = nullptr, bool atOnce = false, bool quick = false,
                       bool saved = false) {
        std::vector<reach::TPadStep> steps;
        int32_t total = 0;
        for (reach::TPadStep s : entry.Lead) {
            if (s.Frames == 0) continue;
            if (quick) s.Frames = 1;
            steps.push_back(s);
            total += s.Frames;
        }
        const uint16_t button = entry.Button;
        const bool letGo = entry.LetGo;  // (a tap: the stick let go as the press comes)
        return PlayAt(
            from, gauge, frame,
            [steps, total, button, letGo](int32_t press, int32_t start, int32_t after,
                                          uint16_t pad) -> uint16_t {
                if (after < press - total) return pad;
                // The motion's directions over the move's own buttons; its button comes up the frame before
                // its press. A motion begun before the move keeps the move's own press frame as its row
                // plays it (a quick player's motion around her press); on the frames after, the button
                // still down, the stick is the motion's.
                if (after == start && after < press - 1) return pad;
                if (after < press) {
                    const uint16_t kept =
                        static_cast<uint16_t>(pad & ~kDirections & (after == press - 1 ? ~button : 0xFFFF));
                    uint16_t stick = 0;
                    int32_t at = press - total;
                    for (const reach::TPadStep& s : steps) {
                        if (after >= at && after < at + s.Frames) stick = s.Bits;
                        at += s.Frames;
                    }
                    return static_cast<uint16_t>(kept | (stick & kDirections));
                }
                const uint16_t stick =
                    steps.empty() || letGo ? 0 : static_cast<uint16_t>(steps.back().Bits & kDirections);
                const bool down = after < press + reach::kPressLength;
                return static_cast<uint16_t>(stick | (down ? button : 0));
            },
            false, problem, false, at, false, nullptr, 0, atOnce || saved ? total : -1, atOnce);
    }

    struct TPressFind {
        std::string Input;                // as she faces at the press
        uint16_t Stick = 0, Buttons = 0;  // the pad's, for her facing right
        int32_t Into = 0;
        TContactKind Kind = kNoContact;
        TFollowQuirk Quirk = TFollowQuirk::None;
    };

    // A press read with the move's own button: her tables start `into` by the press's stick with the
    // press's buttons and the move's own together.
    bool WithOwnPress(const TMovePlay& p, uint16_t stick, uint16_t buttons, int32_t into) const {
        if (section_ == nullptr || p.OwnButtons == 0 || (buttons & p.OwnButtons) == p.OwnButtons)
            return false;
        const uint16_t together = static_cast<uint16_t>(buttons | p.OwnButtons);
        const char digit = StickDigit(stick);
        for (const TMoveRow& r : section_->Rows) {
            if (r.Action != into) continue;
            for (const TWay& w : r.Ways) {
                if (w.Strokes.size() != 1) continue;
                const TStroke& st = w.Strokes[0];
                const char last = st.Motion.empty() ? '5' : st.Motion.back();
                if (st.Jump == 0 && st.Motion.size() <= 1 && st.Buttons == together &&
                    last == (digit == 0 ? '5' : digit))
                    return true;
            }
        }
        return false;
    }

    static int32_t LeadFrames(const reach::TEntry& entry) {
        int32_t total = 0;
        for (const reach::TPadStep& s : entry.Lead) total += s.Frames;
        return total;
    }

    // The last frame a move is followed to.
    static int32_t FollowEnd(const TBaseline& b) {
        return std::min(b.Start + (b.FreeAfter >= 0 ? kMostFollowFrames : kHeldOnFrames), b.Last());
    }

    // What the game asks from `press` on, as far back as its windows reach: the buttons and whether
    // directions; returns the frames a press there is followed (until the last read that may find it
    // has acted), -1 when nothing asks.
    // (A press is found by a read whose window reaches back to it, and any read within kLongestAsk frames
    // of it: the game may keep a press longer than a window says.)
    static int32_t ReachOf(const TBaseline& b, int32_t press, int32_t end, uint16_t* buttons,
                           bool* directions) {
        *buttons = 0;
        *directions = false;
        int32_t lastRead = -1;
        for (int32_t q = press; q < std::min(end, press + kLongestWindow + reach::kPressLength); ++q) {
            const TAsked& a = b.Asked[b.Index(q)];
            if (a.Buttons == 0 && !a.Directions) continue;
            if (q >= press + kLongestAsk && q - a.Window > press + reach::kPressLength - 1) continue;
            *buttons |= a.Buttons;
            *directions = *directions || a.Directions;
            lastRead = q;
        }
        return lastRead < 0 ? -1 : lastRead - press + kSettle;
    }

    // What each input the game asks for starts when pressed at `press`.
    std::vector<TPressFind> AtFrame(const TMovePlay& p, int32_t press, int32_t end) {
        const reach::TTry& t = p.Try;
        const TBaseline& b = p.Base;
        std::vector<TPressFind> finds;
        uint16_t buttons = 0;
        bool directions = false;
        const int32_t reachFrames = ReachOf(b, press, end, &buttons, &directions);
        if (reachFrames < 0) return finds;
        const bool facingRight = b.Looks[b.Index(press)].FacingRight;
        // The fight as it stood the frame before the press (its pads part there), where it was saved.
        const reach::TSavedFight* from = nullptr;
        for (const auto& saved : saved_) {
            if (reach::SavedAfter(*saved) == press - 1) from = saved.get();
        }
        auto tryPad = [&](uint16_t stick, uint16_t pressed, TContactKind* kind) {
            reach::TTry c = t;
            LayOver(&c, PressAt(b.Start, press, stick, pressed));
            int32_t at = -1;
            const int32_t into = Diverges(c, b, press, reachFrames, 0, &at, from);
            *kind = into != 0 ? KindAt(p, at) : kNoContact;
            return into;
        };
        auto add = [&](const std::string& stickName, uint16_t stick, uint16_t pressed, const char* button,
                       int32_t into, TContactKind kind) {
            const TFollowQuirk quirk =
                WithOwnPress(p, stick, pressed, into) ? TFollowQuirk::WithOwnPress : TFollowQuirk::None;
            finds.push_back({stickName + button, stick, pressed, into, kind, quirk});
        };
        // The stick alone first: what a button with it starts only counts where the stick does not. Where
        // the move holds the stick, letting it go comes first: a button pressed with the stick let go
        // counts only where the release alone does not do the same.
        int32_t byStick[10] = {};
        const char heldStick = StickDigit(p.Stick);
        if (heldStick != 0) {
            TContactKind kind = kNoContact;
            byStick[5] = tryPad(0, 0, &kind);
            if (byStick[5] != 0)
                finds.push_back({std::string(1, AsFaced(heldStick, facingRight)), 0, 0, byStick[5], kind,
                                 TFollowQuirk::Release});
        }
        for (const char d : kSticks) {
            if (d == '5') continue;
            TContactKind kind = kNoContact;
            const uint16_t bits = static_cast<uint16_t>(DigitBits(d));
            byStick[d - '0'] = tryPad(bits, 0, &kind);
            if (byStick[d - '0'] != 0)
                add(std::string(1, AsFaced(d, facingRight)), bits, 0, "", byStick[d - '0'], kind);
        }
        int32_t alone[std::size(kButtons)][10] = {};  // what each button starts with the stick at each digit
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            if ((buttons & kButtons[i]) == 0) continue;
            int32_t r[10] = {};
            TContactKind kinds[10] = {};
            bool tried[10] = {};
            std::map<int32_t, char> firstStick;  // into -> the plainest stick that starts it
            for (const char d : kSticks) {
                const int32_t k = d - '0';
                // Up with a button: only where up alone starts nothing (a jump is the stick's), and up-back
                // and up-forward where up or the side changes what the button starts.
                bool ask = true;
                if (d == '8') ask = byStick[8] == 0;
                if (d == '9') ask = byStick[9] == 0 && ((tried[8] && r[8] != r[5]) || r[6] != r[5]);
                if (d == '7') ask = byStick[7] == 0 && ((tried[8] && r[8] != r[5]) || r[4] != r[5]);
                if (!ask) {
                    r[k] = r[5];
                    continue;
                }
                tried[k] = true;
                r[k] = tryPad(static_cast<uint16_t>(DigitBits(d)), kButtons[i], &kinds[k]);
                if (r[k] == 0 || r[k] == byStick[k]) continue;
                if (firstStick.count(r[k]) == 0) firstStick[r[k]] = d;
            }
            std::copy(std::begin(r), std::end(r), alone[i]);
            for (const auto& [into, d] : firstStick) {
                const std::string stick = d == '5' ? std::string() : std::string(1, AsFaced(d, facingRight));
                add(stick, static_cast<uint16_t>(DigitBits(d)), kButtons[i], kButtonNames[i], into,
                    kinds[d - '0']);
            }
        }
        // Two buttons the game asks for, and only what neither starts alone: with the stick let go, and
        // where the move holds it (a run's forward).
        const char heldDigit = StickDigit(p.Stick);
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            for (size_t j = i + 1; j < std::size(kButtons); ++j) {
                if ((buttons & kButtons[i]) == 0 || (buttons & kButtons[j]) == 0) continue;
                const uint16_t pair = static_cast<uint16_t>(kButtons[i] | kButtons[j]);
                const std::string name = std::string(kButtonNames[i]) + "+" + kButtonNames[j];
                TContactKind kind = kNoContact;
                const int32_t into = tryPad(0, pair, &kind);
                if (into != 0 && into != alone[i][5] && into != alone[j][5])
                    add("", 0, pair, name.c_str(), into, kind);
                if (heldDigit == 0) continue;
                const int32_t k = heldDigit - '0';
                const int32_t held = tryPad(p.Stick, pair, &kind);
                if (held != 0 && held != into && held != byStick[k] && held != alone[i][k] &&
                    held != alone[j][k])
                    add(std::string(1, AsFaced(heldDigit, facingRight)), p.Stick, pair, name.c_str(), held,
                        kind);
            }
        }
        return finds;
    }

    // The keypad digit of a stick (0: let go, or more than one position).
    static char StickDigit(uint16_t stick) {
        for (const char d : kSticks) {
            if (d != '5' && DigitBits(d) == stick) return d;
        }
        return 0;
    }

    // Every frame of the play's move, every input the game asks for then; and her own button kept down
    // from the press.
    void Follow(size_t index) {
        const TMovePlay& p = played_->Plays[index];
        const TBaseline& b = p.Base;
        const int32_t end = FollowEnd(b);
        // The move played again, its fight saved at the start of every frame a press is tried from.
        saved_.clear();
        {
            reach::TTry t = p.Try;
            t.BeforeReaders = nullptr;
            t.Until = [end](int32_t after) { return after >= end; };
            RandSeed = 0;
            reach::TrySaving(t, b.Start + kFirstPress - 1, end - 1, &saved_);
        }
        for (int32_t press = b.Start + kFirstPress; press < end; ++press) {
            for (const TPressFind& f : AtFrame(p, press, end)) {
                Note(p, f.Input, false, f.Into, b.MoveFrame(press), f.Kind, f.Quirk);
                Link(index, f.Into, press, f.Stick, f.Buttons, false,
                     f.Quirk == TFollowQuirk::Release ? "letting go of " + DirectionWord(f.Input[0])
                                                      : "`" + f.Input + "`");
            }
        }
        saved_.clear();
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            if ((p.OwnButtons & kButtons[i]) == 0) continue;
            reach::TTry c = p.Try;
            const int32_t start = b.Start;
            const uint16_t button = kButtons[i];
            LayOver(&c, [start, button](int32_t after, uint16_t pad) -> uint16_t {
                return after >= start ? static_cast<uint16_t>(pad | button) : pad;
            });
            int32_t at = -1;
            const int32_t into = Diverges(c, b, b.Start + kFirstPress, reach::kMoveFrames, 0, &at);
            if (into == 0) continue;
            Note(p, kButtonNames[i], true, into, 1, KindAt(p, at));
            Link(index, into, b.Start, 0, button, true, std::string("`") + kButtonNames[i] + "` held");
        }
    }

    // The census's play of the move in a scene and jump (nullptr: none came about).
    const TMovePlay* PlayOf(int32_t from, TScene scene, int32_t jump) const {
        for (const TMovePlay& p : played_->Plays) {
            if (p.Action == from && p.Scene == scene && p.Jump == jump) return &p;
        }
        return nullptr;
    }

private:
    const int32_t fighter_;
    TFollowCensus* census_;
    const TSection* section_;
    TPlayedMoves* played_;
    std::vector<TMotion> motions_;
    std::vector<TMotion> dashes_;  // her dashes and steps (taps of the stick)
    // A follow-up that starts a move not yet followed: the play it came out of and its pad from the press.
    struct TLink {
        size_t Parent = 0;
        int32_t Into = 0;
        int32_t Press = 0;
        uint16_t Buttons = 0, Stick = 0;
        std::function<uint16_t(int32_t, uint16_t)> Pad;
        std::string Way;  // the press, as the move list says it
    };
    std::vector<TLink> links_;
    std::vector<int32_t> queued_, followed_;
    reach::TSavedFights saved_;                     // the play being followed, saved frame by frame
    reach::TSavedFights playSaved_;                 // the play a follow-up was last played over, the same way
    std::pair<int32_t, int32_t> savedPlay_{-1, 0};  // (play, gauge)
    bool missFollowed_[kJumpKinds] = {};            // the move being followed had a play where it missed
    std::map<int32_t, std::vector<std::pair<int32_t, std::string>>> waysInto_;  // every way into a move
    std::map<std::pair<int32_t, int32_t>, TBaseline> gauged_;
};

}  // namespace

int32_t FreeFromOf(const TMoveFacts& m) {
    for (const TScene s : {kAsPlayed, kMiss, kHitNear, kGuardedNear}) {
        if (m.Played[s]) return m.FreeFrom[s];
    }
    return 0;
}

int32_t CancelClassOf(const TMoveRow& row) {
    for (int32_t c = 0; c < kCancelClasses; ++c) {
        std::string heading = kCancelClassNames[c];
        heading[0] = static_cast<char>(heading[0] - 'a' + 'A');
        if (row.Table == heading) return c;
    }
    return -1;
}

bool IsNormalRow(const TMoveRow& row) {
    if (row.Ways.empty() || row.Ways[0].Strokes.size() != 1) return false;
    const TStroke& s = row.Ways[0].Strokes[0];
    const uint16_t b = s.Buttons;
    return s.Jump == 0 && s.Motion.size() <= 1 && b != 0 && (b & (b - 1)) == 0;
}

bool IsDashRow(const TMoveRow& r) {
    if (r.Ways.empty() || r.Ways[0].Strokes.size() != 1) return false;
    const TStroke& s = r.Ways[0].Strokes[0];
    return s.Jump == 0 && s.Motion.size() >= 2 && s.Motion.find_first_not_of("456") == std::string::npos &&
           s.Buttons == 0 && !r.Needs.Guarding && !r.Needs.OpponentAttacking && r.Needs.Presses == 1 &&
           r.Needs.MinPx < 0 && r.Needs.MaxPx < 0;
}

bool IsMotionRow(const TMoveRow& r) {
    if (r.Ways.empty() || r.Ways[0].Strokes.size() != 1) return false;
    const TStroke& s = r.Ways[0].Strokes[0];
    // A double tap of a side is a dash's, not a motion.
    const bool tap = s.Motion.find_first_not_of("456") == std::string::npos;
    return s.Jump == 0 && s.Motion.size() >= 2 && !tap && s.Buttons != 0 && !r.Needs.Guarding &&
           !r.Needs.OpponentAttacking && !r.Needs.LifeMark && r.Needs.Presses == 1 && r.Needs.Held == 0 &&
           r.Needs.MinPx < 0 && r.Needs.MaxPx < 0;
}

std::vector<const TMoveRow*> MotionRows(const TSection& section) {
    std::vector<const TMoveRow*> rows;
    for (const TMoveRow& r : section.Rows) {
        if (IsMotionRow(r)) rows.push_back(&r);
    }
    return rows;
}

bool FollowsRow(const TMoveRow& row) {
    if (row.Action < actOwnBase || row.Ways.empty()) return false;
    const TNeeds& n = row.Needs;
    if (n.Guarding || n.OpponentAttacking || n.LifeMark || n.Presses > 1) return false;
    return row.Ways[0].Strokes.size() == 1;
}

struct TFollowPlayer::TImpl {
    int32_t Fighter;
    const TSection* Section;
    TFollowCensus Unused;
    TPlayedMoves Played;
    TFollower Follower;
    TImpl(int32_t fighter, const TSection* section, const TFollowCensus& census)
        : Fighter(fighter),
          Section(section),
          Played(census.Played ? *census.Played : TPlayedMoves{}),
          Follower(fighter, &Unused, section, &Played) {}
};

TFollowPlayer::TFollowPlayer(int32_t fighter, const TSection& section, const TFollowCensus& census)
    : impl_(std::make_unique<TImpl>(fighter, &section, census)) {}
TFollowPlayer::~TFollowPlayer() = default;

namespace {

// The pad of a follow-up row laid over the move from the press at its frame.
std::function<uint16_t(int32_t, int32_t, int32_t, uint16_t)> RowPad(uint16_t stick, uint16_t buttons,
                                                                    const TFollowHow& how) {
    if (how.Held) {
        return [buttons](int32_t, int32_t start, int32_t after, uint16_t pad) -> uint16_t {
            return after >= start ? static_cast<uint16_t>(pad | buttons) : pad;
        };
    }
    if (how.LetGo) {
        // Down from the move's press, up from the frame on.
        return [buttons](int32_t press, int32_t start, int32_t after, uint16_t pad) -> uint16_t {
            if (after >= start && after < press) return static_cast<uint16_t>(pad | buttons);
            if (after >= press) return static_cast<uint16_t>(pad & ~buttons);
            return pad;
        };
    }
    const int32_t presses = how.Presses;
    return [stick, buttons, presses](int32_t press, int32_t start, int32_t after, uint16_t pad) -> uint16_t {
        // A mash: the presses kMashGap frames apart, the last at the frame. (The move's own press stays
        // as it is: a press on its frame 2 comes with her button let go after one frame.)
        const int32_t firstPress = press - (presses - 1) * kMashGap;
        if (after < firstPress - 1 || after <= start) return pad;
        const int32_t since = after - firstPress;
        const bool down =
            since >= 0 && since % kMashGap < reach::kPressLength && since <= (presses - 1) * kMashGap + 1;
        if (after < press) return static_cast<uint16_t>((pad & kDirections) | (down ? buttons : 0));
        return static_cast<uint16_t>(stick | (down ? buttons : 0));
    };
}

}  // namespace

int32_t TFollowPlayer::PlayIn(int32_t from, TScene scene, int32_t jump, const std::string& input,
                              const TFollowHow& how, int32_t frame, std::string* problem, TContactKind* seen,
                              TPressTiming* timing) {
    const TMatchStart matchStart;
    TFollower& follower = impl_->Follower;
    const TMovePlay* p = follower.PlayOf(from, scene, jump);
    if (p == nullptr) {
        static const char* const kScenesSaid[] = {"", "missing", "hitting", "guarded"};
        *problem = std::string("no play of the move ") + kScenesSaid[scene] +
                   (IsFullJump(jump) ? " in a full jump" : "") + (IsEarly(jump) ? " pressed early" : "") +
                   " comes about";
        return -1;
    }
    std::function<int32_t(const TMovePlay&, std::string*, int32_t*, bool*)> play;
    size_t digits = 0;
    while (digits < input.size() && input[digits] >= '1' && input[digits] <= '9') ++digits;
    if (digits >= 2 && !how.Held && !how.LetGo) {
        // A motion: entered as a row of her list would enter it, over the move.
        TMoveRow motion;
        motion.Input = input;
        std::string why;
        reach::TTry t;
        if (!ReadInput(input, &motion.Ways, &why) || motion.Ways.empty() ||
            !RowTry(impl_->Fighter, motion, motion.Ways[0], &t, &why)) {
            *problem = "input " + input + " cannot be played: " + why;
            return -1;
        }
        const reach::TEntry entry = t.Entry;
        // (A gauge move of hers is played with the gauge its row needs, as the census plays it.)
        int32_t gauge = -1;
        const TStroke& pressed = motion.Ways[0].Strokes.back();
        for (const TMoveRow& r : impl_->Section->Rows) {
            for (const TWay& w : r.Ways) {
                const TStroke& k = w.Strokes.back();
                if (r.Needs.Gauge > 0 && w.Strokes.size() == 1 && k.Motion == pressed.Motion &&
                    k.Buttons == pressed.Buttons && k.Jump == pressed.Jump)
                    gauge = r.Needs.Gauge;
            }
        }
        // (A dash or a step of hers is tried by the census only where her readers ask for the stick; a
        // motion of hers that would begin on the move's own press, also as a quick player enters it.)
        bool dash = false;
        int32_t own = 0;
        for (const TMoveRow& r : impl_->Section->Rows) {
            if (r.Ways.empty() || r.Ways[0].Text != motion.Ways[0].Text) continue;
            dash = dash || IsDashRow(r);
            own = r.Action;
        }
        const int32_t lead = TFollower::LeadFrames(entry);
        play = [&follower, entry, gauge, frame, dash, own, lead](const TMovePlay& p, std::string* why,
                                                                 int32_t* at, bool* unread) {
            const int32_t i = p.Base.Index(p.Base.Start + frame - 1);
            if (dash && i >= 0 && i < static_cast<int32_t>(p.Base.Asked.size()))
                *unread = !p.Base.Asked[static_cast<size_t>(i)].Directions;
            const int32_t into = follower.PlayMotion(p, entry, gauge, frame, why, at);
            if (into == own || own == 0 || dash || frame - 1 - lead > 0) return into;
            const int32_t quick = follower.PlayMotion(p, entry, gauge, frame, why, at, false, true);
            return quick == own ? quick : into;
        };
    } else {
        uint16_t stick = 0, buttons = 0;
        if (!InputBits(input, &stick, &buttons)) {
            *problem = "input " + input + " cannot be played";
            return -1;
        }
        const bool toTheEnd = how.Held;
        const bool kept = how.LetGo;  // (the move played on as the button keeps it, not as played alone)
        const bool single = !how.Held && !how.LetGo && how.Presses == 1;
        play = [&follower, stick, buttons, how, frame, toTheEnd, kept, single](
                   const TMovePlay& p, std::string* why, int32_t* at, bool* unread) {
            // The stick as she faces at the press.
            const int32_t i = p.Base.Index(p.Base.Start + frame - 1);
            const bool left =
                i >= 0 && i < static_cast<int32_t>(p.Base.Looks.size()) && !p.Base.Looks[i].FacingRight;
            const auto pad = RowPad(reach::Mirrored(stick, !left), buttons, how);
            return follower.PlayAt(p, -1, toTheEnd ? 1 : frame, pad, toTheEnd, why, kept, at, single, unread,
                                   buttons);
        };
    }
    int32_t at = -1;
    bool unread = false;
    const int32_t into = play(*p, problem, &at, &unread);
    if (seen != nullptr) *seen = into > 0 && at >= 0 ? TFollower::KindAt(*p, at) : kNoContact;
    if (timing != nullptr) {
        *timing = TPressTiming{};
        if (unread) timing->Unread = into;
        // (The press goes down on the frame: what starts at once shows on the next.)
        if (into > 0 && !unread && at >= 0) timing->Later = at - (p->Base.Start + frame - 1) > 1;
    }
    return unread ? 0 : into;
}

int32_t TFollowPlayer::PlayCancel(int32_t from, TScene scene, const std::string& motion, int32_t frame,
                                  TContactKind* seen) {
    const TMatchStart matchStart;
    if (seen != nullptr) *seen = kNoContact;
    return impl_->Follower.CancelAt(from, scene, motion, frame, seen);
}

std::vector<TCancelMotion> TFollowPlayer::CancelMotions() const { return impl_->Follower.MotionInputs(); }

int32_t TFollowPlayer::Play(int32_t from, TContactNeed contact, int32_t jump, const std::string& input,
                            const TFollowHow& how, int32_t frame, int32_t want, std::string* problem,
                            TContactKind* seen) {
    TFollower& follower = impl_->Follower;
    // The plays the need names: a miss; near (the hit's scene, else the guard's); a hit, a guard; both.
    std::vector<TScene> scenes;
    switch (contact) {
        // (A move with no play where it missed: before it connects, near.)
        case TContactNeed::None:
            scenes = {kMiss};
            if (follower.PlayOf(from, kMiss, jump) == nullptr) scenes = {kHitNear, kGuardedNear};
            break;
        case TContactNeed::Near: scenes = {kHitNear, kGuardedNear}; break;
        // (Where the walking-in opponent guards, or the guarding one is hit, that play stands too.)
        case TContactNeed::Hit: scenes = {kHitNear, kGuardedNear}; break;
        case TContactNeed::Guarded: scenes = {kGuardedNear, kHitNear}; break;
        case TContactNeed::Contact: scenes = {kHitNear, kGuardedNear}; break;
    }
    const bool each = contact == TContactNeed::Contact;
    int32_t got = -1;
    bool any = false;
    for (const TScene scene : scenes) {
        if (follower.PlayOf(from, scene, jump) == nullptr) continue;
        any = true;
        TContactKind kind = kNoContact;
        const int32_t into = PlayIn(from, scene, jump, input, how, frame, problem, &kind);
        if (seen != nullptr) *seen = kind;
        got = into;
        if (each ? into != want : into == want) break;
        if (!each && seen != nullptr) *seen = kNoContact;
    }
    if (!any) PlayIn(from, scenes[0], jump, input, how, frame, problem);
    return got;
}

TFollowCensus TakeFollowCensus(int32_t fighter, const TSection& section) {
    const TMatchStart matchStart;
    TFollowCensus census;
    auto played = std::make_shared<TPlayedMoves>();
    TFollower follower(fighter, &census, &section, played.get());
    std::vector<int32_t> done;
    for (const TMoveRow& row : section.Rows) {
        if (!FollowsRow(row) || std::find(done.begin(), done.end(), row.Action) != done.end()) continue;
        done.push_back(row.Action);
        const TMoveRow* missRow = &row;
        for (const TMoveRow& other : section.Rows) {
            if (row.Needs.MaxPx >= 0 && other.Action == row.Action && FollowsRow(other) &&
                other.Needs.MaxPx < 0 && other.Needs.MinPx < 0) {
                missRow = &other;
                break;
            }
        }
        follower.Row(row, missRow);
    }
    // (Letting go of the stick another way into a move holds.)
    for (const TMoveRow& row : section.Rows) {
        if (!FollowsRow(row) || row.Needs.MinPx >= 0 || row.Needs.MaxPx >= 0) continue;
        const TMoveRow* first = nullptr;
        for (const TMoveRow& other : section.Rows) {
            if (other.Action == row.Action && FollowsRow(other) && first == nullptr) first = &other;
        }
        if (first != &row && first != nullptr && RowStick(*first) != RowStick(row)) follower.Releases(row);
    }
    follower.Chains();
    for (TFollowFind& f : census.Finds) {
        for (auto& byJump : f.Frames) {
            for (auto& frames : byJump) {
                std::sort(frames.begin(), frames.end());
                frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
            }
        }
    }
    std::sort(census.Finds.begin(), census.Finds.end(), [](const TFollowFind& a, const TFollowFind& b) {
        return std::tie(a.From, a.Into, a.Input, a.Held) < std::tie(b.From, b.Into, b.Input, b.Held);
    });
    census.Played = std::move(played);
    return census;
}

std::vector<TFollowRange> RangesOf(const TFollowFind& f) {
    std::vector<TFollowRange> out;
    std::vector<int32_t> before;  // what a plainer jump gives already
    for (int32_t j = 0; j < kJumpKinds; ++j) {
        const auto& k = f.Frames[j];
        // (With no play where the move missed, what works before it connects is plain.)
        const std::vector<int32_t> missed =
            f.MissPlayed[j] ? k[kNoContact] : Either(k[kNoContact], k[kNearContact]);
        const std::vector<int32_t> plain = Minus(missed, before);
        const std::vector<int32_t> near = Minus(Minus(k[kNearContact], before), missed);
        const std::vector<int32_t> sooner = Either(Either(before, k[kNoContact]), k[kNearContact]);
        const std::vector<int32_t> hit = Minus(k[kHitContact], sooner);
        const std::vector<int32_t> guard = Minus(k[kGuardContact], sooner);
        const bool full = IsFullJump(j), early = IsEarly(j);
        if (!plain.empty()) out.push_back({plain, TContactNeed::None, full, early});
        if (!near.empty()) out.push_back({near, TContactNeed::Near, full, early});
        if (!Both(hit, guard).empty()) out.push_back({Both(hit, guard), TContactNeed::Contact, full, early});
        if (!Minus(hit, guard).empty()) out.push_back({Minus(hit, guard), TContactNeed::Hit, full, early});
        if (!Minus(guard, hit).empty())
            out.push_back({Minus(guard, hit), TContactNeed::Guarded, full, early});
        before = Either(Either(sooner, k[kHitContact]), k[kGuardContact]);
    }
    return out;
}

}  // namespace movelist
