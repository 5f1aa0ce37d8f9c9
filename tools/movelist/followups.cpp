#include "tools/movelist/followups.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "engine/joykeyex2.h"
#include "engine/reactions.h"
#include "framework/attack.h"
#include "framework/input_history.h"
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

constexpr int32_t kNearMargin = 4;   // px inside a row's nearest bound
constexpr int32_t kLongestAsk = 12;  // frames back a read is followed to the press it may find
constexpr int32_t kFirstPress = 2;   // frames after her own press: its button has come up by then
constexpr int32_t kSettle = 4;       // frames past the last read of a press a try is followed
constexpr int32_t kStride = 3;       // frames between the presses first tried
// Presses are tried in a move's first frames only: a stance or a run that holds her on is followed this long.
constexpr int32_t kMostFollowFrames = 48;
constexpr int32_t kLeadReach = 32;  // frames of a motion entered before its press, at most
constexpr uint16_t kDirections = padUp | padDown | padLeft | padRight;
constexpr uint16_t kButtons[] = {reach::kLP, reach::kHP, reach::kLK, reach::kHK};
constexpr const char* kButtonNames[] = {"LP", "HP", "LK", "HK"};
// The stick's positions in the order a follow-up's input is written by: the plainest first.
constexpr char kSticks[] = {'5', '2', '6', '4', '8', '3', '1', '9', '7'};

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
    return true;
}

bool OpponentReacts(int32_t a) { return a >= actGuardStandLight && a < actWalkForward; }

// What the look-out on the input matching saw her game ask, frame by frame.
struct TAsked {
    uint16_t Buttons = 0;  // pad buttons some asked command holds
    bool Directions = false;
    int32_t Window = 0;  // the longest window asked, at most kLongestAsk
};

struct TLook {
    int32_t Action = 0;
    int32_t ActionFrame = 0;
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
    AskedNow->Window = std::max(AskedNow->Window, std::min(std::max(a.Frames, 0), kLongestAsk));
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
    bool Contact = false, Guarded = false;
    int32_t ContactAfter = -1;  // the first frame the opponent was seen reacting

    int32_t Index(int32_t after) const { return after - FirstAfter; }
    // The after she is free from, or the last one played when she never is.
    int32_t Last() const {
        return FreeAfter >= 0 ? FreeAfter : FirstAfter + static_cast<int32_t>(Looks.size()) - 1;
    }
    int32_t MoveFrame(int32_t after) const { return after - Start + 1; }
};

// Her pad with a press from `press` on: the buttons let go the frame before (a press is a button going
// down), then the stick held and the buttons down for a press's frames.
std::function<uint16_t(int32_t, uint16_t)> PressAt(int32_t press, uint16_t stick, uint16_t buttons) {
    return [=](int32_t after, uint16_t pad) -> uint16_t {
        if (after < press - 1) return pad;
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

// On the floor, the stick stays where the row's input ends while the move plays (letting go of a tap of
// back would be a back dash of its own for some).
void HoldTheStick(const TMoveRow& row, reach::TTry* t) {
    const TStroke& s = row.Ways[0].Strokes.back();
    if (s.Jump != 0 || s.Motion.empty()) return;
    const uint16_t stick = static_cast<uint16_t>(DigitBits(s.Motion.back()));
    LayOver(t, [stick](int32_t after, uint16_t pad) {
        return after >= 0 ? static_cast<uint16_t>(pad | stick) : pad;
    });
}

class TFollower {
public:
    TFollower(int32_t fighter, TFollowCensus* census, const TSection* section)
        : fighter_(fighter), census_(census), section_(section) {
        if (section == nullptr) return;
        for (const TMoveRow* r : MotionRows(*section)) {
            TMotion m;
            m.Row = r;
            std::string why;
            reach::TTry t;
            if (!RowTry(fighter, *r, r->Ways[0], &t, &why)) continue;
            m.Entry = t.Entry;
            m.Gauge = std::max(0, r->Needs.Gauge);
            m.Fits = kFirstPress + 1;
            motions_.push_back(m);
        }
    }

    void Row(const TMoveRow& row) {
        std::string problem;
        reach::TTry base;
        if (!BaseTry(row, &base, &problem)) return;
        const uint16_t ownButtons = row.Ways[0].Strokes.back().Buttons;
        TMoveFacts facts;
        hitAt_.clear();
        bool asPlayedHit = false;
        facts.Action = row.Action;
        facts.Line = row.Line;
        for (int32_t s = 0; s < kScenes; ++s) {
            const TScene scene = static_cast<TScene>(s);
            const reach::TTry t = InScene(base, row, scene);
            const TBaseline b = Baseline(t, row.Action, ownButtons != 0);
            if (!b.Ok) continue;
            if (scene == kHitNear && (!b.Contact || b.Guarded)) continue;
            // A move that already hits where its row plays it is followed there.
            if (scene == kHitNear && asPlayedHit && t.Distance >= base.Distance) continue;
            if (scene == kGuardedNear && !b.Guarded) continue;
            if (scene == kAsPlayed) asPlayedHit = b.Contact && !b.Guarded;
            facts.Played[s] = true;
            facts.FreeFrom[s] = b.FreeAfter < 0 ? 0 : b.MoveFrame(b.FreeAfter);
            if (!IsNormalRow(row)) {
                Follow(t, b, row.Action, scene, ownButtons);
                continue;
            }
            const int32_t end = b.Last();
            // The frames a class is open on. Each stretch of them starts and ends on a frame where one of
            // her motion moves does come out (her first frame's readers see her as she was before the
            // press, and the last frames of a move may hand her to another reader).
            std::vector<int32_t> open;
            for (int32_t a = b.Start + 1; a < end; ++a) {
                if (b.Open[b.Index(a)] != 0) open.push_back(a);
            }
            std::vector<int32_t> kept;
            for (size_t i = 0; i < open.size();) {
                size_t j = i;
                while (j + 1 < open.size() && open[j + 1] == open[j] + 1) ++j;
                int32_t lo = open[i], hi = open[j];
                while (lo <= hi && !CancelPlays(row, scene, b.MoveFrame(lo))) ++lo;
                while (hi > lo && !CancelPlays(row, scene, b.MoveFrame(hi))) --hi;
                for (int32_t a = lo; a <= hi; ++a) kept.push_back(a);
                i = j + 1;
            }
            for (const int32_t a : kept) {
                for (int32_t c = 0; c < kCancelClasses; ++c) {
                    if ((b.Open[b.Index(a)] & (1u << c)) != 0) facts.Open[s][c].push_back(b.MoveFrame(a));
                }
            }
            Follow(t, b, row.Action, scene, ownButtons);
        }
        census_->Moves.push_back(facts);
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
        if (scene == kAsPlayed) return t;
        t.Distance = row.Needs.MinPx >= 0 ? row.Needs.MinPx + kNearMargin : 0;
        t.Opponent = scene == kHitNear ? reach::TStance::Standing : reach::TStance::CrouchGuarding;
        return t;
    }

    TBaseline Baseline(reach::TTry t, int32_t from, bool button) {
        TBaseline b;
        bool first = true;
        bool seen = false;
        t.BeforeReaders = [&](int32_t after) {
            if (first) b.FirstAfter = after, first = false;
            const TFighterRecord& r = FighterRecords[0];
            const int32_t opp = FighterRecords[1].Action;
            if (OpponentReacts(opp) && !b.Contact) b.Contact = true, b.ContactAfter = after;
            if (IsGuardAction(opp)) b.Guarded = true;
            b.Looks.push_back(TLook{r.Action, r.ActionFrame});
            uint8_t open = 0;
            for (int32_t c = 0; c < kCancelClasses; ++c) {
                if (CancelGroupOpen(0, kCancelGroups[c])) open |= static_cast<uint8_t>(1u << c);
            }
            b.Open.push_back(open);
            b.Asked.emplace_back();
            AskedNow = &b.Asked.back();
            if (!seen && r.Action == from && after >= 0) b.Start = after - 1, seen = true;
            if (b.Start >= 0 && after > b.Start && b.FreeAfter < 0 && FreeNow()) b.FreeAfter = after;
        };
        t.Until = [&](int32_t after) { return b.FreeAfter >= 0 && after >= b.FreeAfter; };
        const TInputAskObserver before = InputAskObserver;
        InputAskObserver = NoteAsk;
        reach::Try(t);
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
    int32_t Diverges(reach::TTry t, const TBaseline& b, int32_t press,
                     int32_t reachFrames = kLongestAsk + kSettle) {
        int32_t into = 0;
        bool over = false;
        t.BeforeReaders = [&](int32_t after) {
            if (over || after < press) return;
            const int32_t i = b.Index(after);
            if (i < 0 || i >= static_cast<int32_t>(b.Looks.size())) {
                over = true;
                return;
            }
            const TFighterRecord& r = FighterRecords[0];
            const TLook& was = b.Looks[i];
            if (r.Action == was.Action && r.ActionFrame == was.ActionFrame) return;
            over = true;
            if (r.Action != was.Action && IsMoveAction(r.Action)) into = r.Action;
            if (r.Action == was.Action && r.ActionFrame < was.ActionFrame && IsMoveAction(r.Action))
                into = r.Action;
        };
        // A press is read within the windows asked for; the stick held from it acts at once.
        const int32_t last = std::min(press + reachFrames, b.Last());
        t.Until = [&](int32_t after) { return over || after >= last; };
        reach::Try(t);
        census_->Tries++;
        census_->Frames += std::max(0, last - b.FirstAfter);
        return into;
    }

    void Note(int32_t from, const std::string& input, bool held, int32_t into, TScene scene, int32_t frame) {
        for (TFollowFind& f : census_->Finds) {
            if (f.From == from && f.Input == input && f.Held == held && f.Into == into) {
                f.Frames[scene].push_back(frame);
                return;
            }
        }
        TFollowFind f;
        f.From = from;
        f.Input = input;
        f.Held = held;
        f.Into = into;
        f.Frames[scene].push_back(frame);
        census_->Finds.push_back(f);
    }

    // The row's move in a scene, played alone (cached by action, scene and gauge): false with why when the
    // scene does not come about.
    bool Scene(const TMoveRow& row, TScene scene, int32_t gauge, reach::TTry* t, const TBaseline** b,
               std::string* problem) {
        const auto key = std::make_tuple(row.Action, static_cast<int32_t>(scene), gauge);
        auto found = played_.find(key);
        if (found == played_.end()) {
            TPlayedScene p;
            reach::TTry base;
            if (!BaseTry(row, &base, &p.Problem)) {
                if (p.Problem.empty()) p.Problem = "the row has no way to play";
            } else {
                if (gauge >= 0) base.Gauge = gauge;
                p.Try = InScene(base, row, scene);
                p.Base = Baseline(p.Try, row.Action, row.Ways[0].Strokes.back().Buttons != 0);
                if (!p.Base.Ok)
                    p.Problem = "the move never started";
                else if (scene == kHitNear && (!p.Base.Contact || p.Base.Guarded))
                    p.Problem = "as near as they stand it does not hit";
                else if (scene == kGuardedNear && !p.Base.Guarded)
                    p.Problem = "as near as they stand it is not guarded";
            }
            found = played_.emplace(key, std::move(p)).first;
        }
        *problem = found->second.Problem;
        *t = found->second.Try;
        *b = &found->second.Base;
        return problem->empty();
    }

    // What starts when the pad is changed from the move's frame on (0: nothing, -1: the frame is not
    // one of the move's before she is free).
    int32_t PlayAt(
        const TMoveRow& row, TScene scene, int32_t gauge, int32_t frame,
        const std::function<uint16_t(int32_t press, int32_t start, int32_t after, uint16_t pad)>& pad,
        bool toTheEnd, std::string* problem) {
        reach::TTry t;
        const TBaseline* b = nullptr;
        if (!Scene(row, scene, gauge, &t, &b, problem)) return -1;
        const int32_t press = b->Start + frame - 1;
        const int32_t end = b->Last();
        if (press < b->Start || press >= end) {
            *problem = "frame " + std::to_string(frame) + " is not before she is free (from " +
                       std::to_string(b->MoveFrame(end)) + ")";
            return -1;
        }
        const int32_t start = b->Start;
        LayOver(&t,
                [press, start, pad](int32_t after, uint16_t bits) { return pad(press, start, after, bits); });
        return Diverges(t, *b, toTheEnd ? b->Start + kFirstPress : press,
                        toTheEnd ? reach::kMoveFrames : kLongestAsk + kSettle + kLeadReach);
    }

    // Another move's entry, its motion played over the move and its button down at the frame.
    int32_t PlayMotion(const TMoveRow& from, TScene scene, const reach::TEntry& entry, int32_t gauge,
                       int32_t frame, std::string* problem) {
        std::vector<reach::TPadStep> steps;
        int32_t total = 0;
        for (const reach::TPadStep& s : entry.Lead) {
            if (s.Frames == 0) continue;
            steps.push_back(s);
            total += s.Frames;
        }
        const uint16_t button = entry.Button;
        return PlayAt(
            from, scene, gauge, frame,
            [steps, total, button](int32_t press, int32_t start, int32_t after, uint16_t pad) -> uint16_t {
                if (after < press - total) return pad;
                // The motion's directions over the move's own buttons; its button comes up the frame before
                // its press. A motion begun before the move keeps the move's own press as its row plays it
                // (a quick player's motion around her press).
                if (after >= start && after < start + reach::kPressLength && after < press - 1) return pad;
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
                    steps.empty() ? 0 : static_cast<uint16_t>(steps.back().Bits & kDirections);
                const bool down = after < press + reach::kPressLength;
                return static_cast<uint16_t>(stick | (down ? button : 0));
            },
            false, problem);
    }

    // Some move of hers entered by a motion comes out when its button goes down at the frame.
    bool CancelPlays(const TMoveRow& from, TScene scene, int32_t frame) {
        if (section_ == nullptr) return false;
        for (size_t k = 0; k < motions_.size(); ++k) {
            const TMotion& m = motions_[k];
            if (frame < m.Fits) continue;
            std::string why;
            if (PlayMotion(from, scene, m.Entry, m.Gauge, frame, &why) != m.Row->Action) continue;
            // The one that worked is tried first next time.
            std::rotate(motions_.begin(), motions_.begin() + static_cast<std::ptrdiff_t>(k),
                        motions_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            return true;
        }
        return false;
    }

    struct TPressFind {
        std::string Input;
        int32_t Into = 0;
        bool operator==(const TPressFind& o) const { return Input == o.Input && Into == o.Into; }
    };

    // What each input the game asks for starts when pressed at `press`.
    std::vector<TPressFind> AtFrame(const reach::TTry& t, const TBaseline& b, int32_t press, int32_t end,
                                    const std::vector<TPressFind>* only) {
        std::vector<TPressFind> finds;
        if (only != nullptr) {
            for (const TPressFind& f : *only) {
                reach::TTry c = t;
                uint16_t stick = 0, buttons = 0;
                InputBits(f.Input, &stick, &buttons);
                LayOver(&c, PressAt(press, stick, buttons));
                if (Diverges(c, b, press) == f.Into) finds.push_back(f);
            }
            return finds;
        }
        // What the game asks from this frame on, as far back as its windows reach.
        uint16_t buttons = 0;
        bool directions = false;
        int32_t lastRead = press;  // the last frame a read may find the press
        for (int32_t q = press; q < end; ++q) {
            const TAsked& a = b.Asked[b.Index(q)];
            if (q - a.Window > press || (a.Buttons == 0 && !a.Directions)) continue;
            buttons |= a.Buttons;
            directions = directions || a.Directions;
            lastRead = q;
        }
        if (buttons == 0 && !directions) return finds;
        // A try is followed until the last read that may find its press has acted.
        const int32_t reachFrames = lastRead - press + kSettle;
        auto tryPad = [&](uint16_t stick, uint16_t pressed) {
            reach::TTry c = t;
            LayOver(&c, PressAt(press, stick, pressed));
            return Diverges(c, b, press, reachFrames);
        };
        // The stick alone first: what a button with it starts only counts where the stick does not.
        int32_t byStick[10] = {};
        for (const char d : kSticks) {
            if (d == '5') continue;
            byStick[d - '0'] = tryPad(static_cast<uint16_t>(DigitBits(d)), 0);
            if (byStick[d - '0'] != 0) finds.push_back({std::string(1, d), byStick[d - '0']});
        }
        int32_t alone[std::size(kButtons)] = {};  // what each button starts with the stick let go
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            if ((buttons & kButtons[i]) == 0) continue;
            int32_t r[10] = {};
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
                r[k] = tryPad(static_cast<uint16_t>(DigitBits(d)), kButtons[i]);
                if (r[k] == 0 || r[k] == byStick[k]) continue;
                if (firstStick.count(r[k]) == 0) firstStick[r[k]] = d;
            }
            alone[i] = r[5];
            for (const auto& [into, d] : firstStick) {
                finds.push_back({(d == '5' ? std::string() : std::string(1, d)) + kButtonNames[i], into});
            }
        }
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            for (size_t j = i + 1; j < std::size(kButtons); ++j) {
                // Two buttons the game asks for, and only what neither starts alone.
                if ((buttons & kButtons[i]) == 0 || (buttons & kButtons[j]) == 0) continue;
                const int32_t into = tryPad(0, static_cast<uint16_t>(kButtons[i] | kButtons[j]));
                if (into == 0 || into == alone[i] || into == alone[j]) continue;
                finds.push_back({std::string(kButtonNames[i]) + "+" + kButtonNames[j], into});
            }
        }
        return finds;
    }

    void Follow(const reach::TTry& t, const TBaseline& b, int32_t from, TScene scene, uint16_t ownButtons) {
        const int32_t end = std::min(b.Start + kMostFollowFrames, b.Last());
        // Near, what differs from the move played at its own distance comes from the contact: presses from
        // as far before it as a read looks back.
        const int32_t first = scene == kAsPlayed || b.ContactAfter < 0
                                  ? b.Start + kFirstPress
                                  : std::max(b.Start + kFirstPress, b.ContactAfter - kLongestAsk);
        // Every third frame first; the frames between two whose finds differ are tried too. Guarded, only
        // what the hit found at a frame is tried again there: whether it also comes out on a guard.
        std::map<int32_t, std::vector<TPressFind>> at;
        if (scene == kGuardedNear) {
            // (A guard's pushback and hit-stop differ from a hit's by a frame or two.)
            for (int32_t press = first; press < end; ++press) {
                std::vector<TPressFind> near;
                for (auto k = hitAt_.lower_bound(press - kStride);
                     k != hitAt_.end() && k->first <= press + kStride; ++k) {
                    for (const TPressFind& f : k->second) {
                        if (std::find(near.begin(), near.end(), f) == near.end()) near.push_back(f);
                    }
                }
                if (!near.empty()) at[press] = AtFrame(t, b, press, end, &near);
            }
        } else {
            for (int32_t press = first; press < end; press += kStride)
                at[press] = AtFrame(t, b, press, end, nullptr);
            for (int32_t press = first; press < end; press += kStride) {
                const int32_t next = press + kStride;
                const auto after = at.find(next);
                const bool same = after != at.end() && after->second == at[press];
                for (int32_t mid = press + 1; mid < std::min(next, end); ++mid)
                    at[mid] = same ? at[press] : AtFrame(t, b, mid, end, nullptr);
            }
        }
        // (Where the row's own distance hits already, its finds are the hit's.)
        if (scene == kHitNear || (scene == kAsPlayed && b.Contact && !b.Guarded)) hitAt_ = at;
        for (const auto& [press, finds] : at) {
            for (const TPressFind& f : finds) Note(from, f.Input, false, f.Into, scene, b.MoveFrame(press));
        }
        // Her own button kept down from the press.
        for (size_t i = 0; i < std::size(kButtons); ++i) {
            if ((ownButtons & kButtons[i]) == 0) continue;
            reach::TTry c = t;
            const int32_t start = b.Start;
            const uint16_t button = kButtons[i];
            LayOver(&c, [start, button](int32_t after, uint16_t pad) -> uint16_t {
                return after >= start ? static_cast<uint16_t>(pad | button) : pad;
            });
            const int32_t into = Diverges(c, b, b.Start + kFirstPress, reach::kMoveFrames);
            if (into != 0) Note(from, kButtonNames[i], true, into, scene, 1);
        }
    }

private:
    const int32_t fighter_;
    TFollowCensus* census_;
    const TSection* section_;
    struct TMotion {
        const TMoveRow* Row = nullptr;
        reach::TEntry Entry;
        int32_t Gauge = 0;
        int32_t Fits = 0;  // the first frame of a move its button can come down again
    };
    std::vector<TMotion> motions_;
    std::map<int32_t, std::vector<TPressFind>> hitAt_;  // what the row's hit scene found, by press
    struct TPlayedScene {
        reach::TTry Try;
        TBaseline Base;
        std::string Problem;
    };
    std::map<std::tuple<int32_t, int32_t, int32_t>, TPlayedScene> played_;
};

}  // namespace

bool IsNormalRow(const TMoveRow& row) {
    if (row.Ways.empty() || row.Ways[0].Strokes.size() != 1) return false;
    const TStroke& s = row.Ways[0].Strokes[0];
    const uint16_t b = s.Buttons;
    return s.Jump == 0 && s.Motion.size() <= 1 && b != 0 && (b & (b - 1)) == 0;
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
    TFollowCensus Unused;
    TFollower Follower;
    TImpl(int32_t fighter, const TSection* section) : Fighter(fighter), Follower(fighter, &Unused, section) {}
};

TFollowPlayer::TFollowPlayer(int32_t fighter, const TSection& section)
    : impl_(std::make_unique<TImpl>(fighter, &section)) {}
TFollowPlayer::~TFollowPlayer() = default;

int32_t TFollowPlayer::Play(const TMoveRow& from, TScene scene, const std::string& input, bool held,
                            int32_t frame, std::string* problem) {
    const TMatchStart matchStart;
    // A motion: entered as a row of her list would enter it, over the move.
    if (input.find_first_not_of("123456789") >= 2 && !held) {
        TMoveRow motion;
        motion.Input = input;
        std::string why;
        reach::TTry t;
        if (!ReadInput(input, &motion.Ways, &why) || motion.Ways.empty() ||
            !RowTry(impl_->Fighter, motion, motion.Ways[0], &t, &why)) {
            *problem = "input " + input + " cannot be played: " + why;
            return -1;
        }
        return impl_->Follower.PlayMotion(from, scene, t.Entry, -1, frame, problem);
    }
    uint16_t stick = 0, buttons = 0;
    if (!InputBits(input, &stick, &buttons)) {
        *problem = "input " + input + " cannot be played";
        return -1;
    }
    if (held) {
        return impl_->Follower.PlayAt(
            from, scene, -1, 1,
            [buttons](int32_t press, int32_t, int32_t after, uint16_t pad) -> uint16_t {
                return after >= press ? static_cast<uint16_t>(pad | buttons) : pad;
            },
            true, problem);
    }
    return impl_->Follower.PlayAt(
        from, scene, -1, frame,
        [stick, buttons](int32_t press, int32_t, int32_t after, uint16_t pad) {
            return PressAt(press, stick, buttons)(after, pad);
        },
        false, problem);
}

TFollowCensus TakeFollowCensus(int32_t fighter, const TSection& section) {
    const TMatchStart matchStart;
    TFollowCensus census;
    TFollower follower(fighter, &census, &section);
    std::vector<int32_t> done;
    for (const TMoveRow& row : section.Rows) {
        if (!FollowsRow(row) || std::find(done.begin(), done.end(), row.Action) != done.end()) continue;
        done.push_back(row.Action);
        follower.Row(row);
    }
    for (TFollowFind& f : census.Finds) {
        for (auto& frames : f.Frames) {
            std::sort(frames.begin(), frames.end());
            frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        }
    }
    std::sort(census.Finds.begin(), census.Finds.end(), [](const TFollowFind& a, const TFollowFind& b) {
        return std::tie(a.From, a.Into, a.Input, a.Held) < std::tie(b.From, b.Into, b.Input, b.Held);
    });
    return census;
}

std::string SceneNeeds(const TFollowFind& f) {
    if (!f.Frames[kAsPlayed].empty()) return "";
    const bool hit = !f.Frames[kHitNear].empty(), guarded = !f.Frames[kGuardedNear].empty();
    if (hit && guarded) return "contact";
    return hit ? "hit" : "guarded";
}

const std::vector<int32_t>& SceneFrames(const TFollowFind& f) {
    if (!f.Frames[kAsPlayed].empty()) return f.Frames[kAsPlayed];
    if (!f.Frames[kHitNear].empty()) return f.Frames[kHitNear];
    return f.Frames[kGuardedNear];
}

}  // namespace movelist
