#include "tools/movelist/census.h"

#include <algorithm>
#include <map>
#include <set>

#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"
#include "tools/movelist/census_commands.h"
#include "tools/movelist/census_inputs.h"
#include "tools/movelist/census_kept.h"
#include "tools/movelist/census_pool.h"
#include "tools/movelist/fighter_marks.h"
#include "tools/movelist/keypad.h"
#include "tools/movelist/move_needs.h"
#include "tools/movelist/row_player.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_fighter.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

using reach::Text;

constexpr int32_t kStandingDistance = 80;  // px: where nothing of anyone's splits
constexpr int32_t kGuardDistance = 40;     // px: within the opponent's jab
// Her gauge on each side of every level a reader tests (above 7,999, 9,999, 19,999 and 31,999; below
// 10,000).
constexpr int32_t kGaugeLevels[] = {0, 8000, 10000, 20000, 32000};
constexpr int32_t kFullGauge = kGaugeLevels[std::size(kGaugeLevels) - 1];
constexpr int32_t kCoarseStep = 8;     // px between the distances first asked for splits
constexpr int32_t kAirStride = 3;      // frames between the air states asked, at least
constexpr int32_t kAirStates = 12;     // air states asked in a jump, at most
constexpr int32_t kGuardStride = 3;    // frames between the guard reaction's states asked
constexpr int32_t kGuardFrames = 12;   // ... up to this frame of it
constexpr int32_t kAttackFrames = 2;   // states asked while the opponent's attack is out
constexpr int32_t kFollowFrames = 45;  // frames after a move starts whose air states are asked
constexpr int32_t kMostMerges = 2;
constexpr int32_t kMostReplays = 24;  // plain inputs of one move played again to see it start
constexpr size_t kMostAsks = 512;
constexpr int32_t kUnasked = -2;

enum TReaderSlot : uint8_t { kGround, kCrouch, kAir, kReaderSlots };

// How the state of a setting is played again, to follow what an input started there.
enum class TPlace : uint8_t { Other, Standing, Crouching, Jump };

// Where a reader was asked: the state's words, the gauge and distance set for it, and how to reach it.
struct TSetting {
    std::string Context;
    int32_t Gauge = 0;
    int32_t Px = 0;
    TPlace Place = TPlace::Other;
    char Jump = 0;      // a jump's digit
    int32_t InAir = 0;  // ... frames after she left the floor
    bool LifeMark = false;
};

struct TBest {
    int32_t Score = 0;
    int32_t Candidate = 0;
    TSetting Where;
};

class TTaker;
TTaker* Active = nullptr;
void ResetActive() { Active = nullptr; }
TORVE_REGISTER_RESET(ResetActive);

class TTaker {
public:
    explicit TTaker(int32_t fighter) : fighter_(fighter) { asks_.resize(kMostAsks); }

    TCensus Take() {
        Active = this;
        // The bare extras are every reader's from the start.
        pool_.AddCodes({}, 0);
        for (int32_t slot = 0; slot < kReaderSlots; ++slot) {
            for (int32_t k : pool_.Playing({})) Join(static_cast<TReaderSlot>(slot), k);
        }
        // A first round at the full gauge only gathers the commands; then every state is asked with all of
        // them, and again while a command first asked on the way missed the states before it.
        quick_ = true;
        PlayContexts();
        quick_ = false;
        do {
            discovered_ = false;
            PlayContexts();
            FollowUps();
        } while (discovered_);
        Active = nullptr;
        TCensus census;
        for (const auto& [action, best] : found_) {
            TCensusFind f;
            f.Action = action;
            f.Name = ActionName(fighter_, action);
            f.Input = pool_.Notation(best.Candidate);
            f.Where = best.Where.Context + ", " + std::to_string(best.Where.Px) + " px, gauge " +
                      GaugeText(best.Where.Gauge);
            census.Found.push_back(f);
        }
        for (const auto& [context, at] : splits_) {
            if (!at.empty()) census.Splits.emplace_back(context, at);
        }
        census.Commands = pool_.Commands();
        census.Inputs = pool_.Size();
        census.Calls = calls_;
        return census;
    }

    void Record(const TInputAsk& a) {
        if (askCount_ >= kMostAsks) return;
        TAsk& k = asks_[askCount_++];
        k.History = a.History;
        k.Frames = a.Frames;
        k.BreakMask = a.BreakMask;
        k.Count = static_cast<uint32_t>(std::min(a.Codes.size(), kMostCodes));
        std::copy_n(a.Codes.begin(), k.Count, k.Codes);
    }

private:
    // ---- the states asked in -------------------------------------------------------------------------

    // (The nearest and farthest distances are found by tries of their own, never inside another's frame.)
    void PlayContexts() {
        nearest_ = NearestStanding();
        farthest_ = reach::FarthestApart();
        Standing("standing", 0, false);
        Standing("crouching", padDown, false);
        for (const char jump : {'9', '8', '7'}) {
            Jumping(jump, false);
            Jumping(jump, true);
        }
        Guarding("in a standing guard reaction", reach::kBack);
        Guarding("in a crouching guard reaction", padDown | reach::kBack);
        OpponentAttacking("standing while the opponent's attack is out", 0);
        OpponentAttacking("crouching while the opponent's attack is out", padDown);
        if (LifeMarkOf(fighter_) != 0) Standing("standing with her life at its mark", 0, true);
        Replays();
    }

    // How near the two can stand: placed closer, they are pushed apart to this (px).
    static int32_t NearestStanding() {
        reach::TTry t;
        t.Distance = 0;
        t.Frames = 1;
        int32_t px = 0;
        t.BeforeReaders = [&px](int32_t after) {
            if (after == 0) px = std::abs(FighterRecords[0].X - FighterRecords[1].X) / 100;
        };
        reach::Try(t);
        return px;
    }

    // Standing or crouched, settled, at a distance on each side of every split.
    void Standing(const char* context, uint16_t hold, bool lifeMark) {
        reach::TTry t;
        t.Distance = kStandingDistance;
        t.Entry.Hold = hold;
        t.Frames = 1;
        t.BeforeReaders = [&](int32_t after) {
            if (after != 0) return;
            if (lifeMark) FighterRecords[0].LifeMax = LifeMarkOf(fighter_);
            TSetting s{context, 0, 0, hold != 0 ? TPlace::Crouching : TPlace::Standing, 0, 0, lifeMark};
            for (const int32_t px : Splits(&splits_[context])) {
                s.Px = px;
                AskGauges(s, true);
            }
        };
        reach::Try(t);
    }

    // The jump kind her record notes as she leaves the floor, and how many frames she stays in the air.
    struct TLaunch {
        int32_t JumpKind = 0;
        int32_t Frames = 0;
    };

    // A dozen states spread over a jump, up held until she lands; `high`: down tapped just before (the
    // high jump some fighters have), asked only where her record notes another kind of jump.
    void Jumping(char jump, bool high) {
        const TLaunch launch = Launch(JumpTry(jump, high));
        if (high && launch.JumpKind == Launch(JumpTry(jump, false)).JumpKind) return;
        const int32_t stride = std::max(kAirStride, (launch.Frames + kAirStates - 1) / kAirStates);
        reach::TTry t = JumpTry(jump, high);
        int32_t inAir = -1;
        t.BeforeReaders = [&](int32_t) {
            const TFighterRecord& r = FighterRecords[0];
            if (r.Posture < psAir) {
                if (inAir >= 0) inAir = 1 << 20;  // landed: the jump is over
                return;
            }
            if (++inAir % stride != 0 || inAir >= 1 << 20) return;
            const char* way = jump == '9' ? "forward" : jump == '8' ? "straight up" : "backward";
            TSetting s;
            s.Context = Text("in a %s%s jump, %d frames after leaving the floor (%s)", high ? "high " : "",
                             way, inAir, r.VelocityY > 0 ? "rising" : "falling");
            s.Px = LiveDistance();
            s.Place = high ? TPlace::Other : TPlace::Jump;
            s.Jump = jump;
            s.InAir = inAir;
            AskGauges(s, false);
        };
        reach::Try(t);
    }

    static TLaunch Launch(reach::TTry t) {
        TLaunch l;
        t.BeforeReaders = [&l](int32_t) {
            const TFighterRecord& r = FighterRecords[0];
            if (r.Posture < psAir) return;
            if (l.Frames++ == 0) l.JumpKind = r.JumpKind;
        };
        reach::Try(t);
        return l;
    }

    static reach::TTry JumpTry(char jump, bool high) {
        reach::TTry t;
        t.Distance = kStandingDistance;
        const uint16_t bits = static_cast<uint16_t>(DigitBits(jump));
        if (high) {
            t.Entry.Lead[0] = reach::TPadStep{padDown, reach::kPressLength};
            t.Entry.Hold = bits;
            t.Entry.HoldLead = 0;
            t.Entry.LetGo = true;
            t.PlayThrough = true;
            t.PlayOn = reach::kMoveFrames;
        } else {
            t.Entry.Jump = reach::TJump::Held;
            t.Entry.JumpBits = bits;
            t.Entry.PressAfter = 1 << 20;  // no press: the states of the whole jump
        }
        return t;
    }

    void Guarding(const char* context, uint16_t hold) {
        // The opponent's first blow that she guards here.
        for (const uint16_t blow : {reach::kLP, reach::kLK, reach::kHP, reach::kHK}) {
            reach::TTry t = Waiting(kGuardDistance, hold);
            t.OpponentButton = blow;
            t.OpponentHold = static_cast<uint16_t>(hold & padDown);
            bool guarded = false;
            t.BeforeReaders = [&](int32_t) {
                const TFighterRecord& r = FighterRecords[0];
                if (r.Action < actGuardStandLight || r.Action > actGuardAirHeavy ||
                    r.ActionFrame >= kGuardFrames)
                    return;
                guarded = true;
                if (r.ActionFrame % kGuardStride != 0) return;
                AskGauges(TSetting{Text("%s, its frame %d", context, r.ActionFrame), 0, LiveDistance()},
                          false);
            };
            reach::Try(t);
            if (guarded) return;
        }
    }

    void OpponentAttacking(const char* context, uint16_t hold) {
        reach::TTry t = Waiting(kStandingDistance, hold);
        t.OpponentButton = reach::kHP;
        int32_t seen = 0;
        t.BeforeReaders = [&](int32_t) {
            if (FighterRecords[1].AttackOff != 0 || seen >= kAttackFrames) return;
            ++seen;
            AskGauges(TSetting{context, 0, LiveDistance()}, false);
        };
        reach::Try(t);
    }

    // She holds `hold` a while with no press, the opponent's blow at its sixth frame: the states of the
    // blow's frames come before her press, which ends the try.
    static reach::TTry Waiting(int32_t distance, uint16_t hold) {
        constexpr int32_t kWait = 48;
        constexpr int32_t kBlowAt = 6;
        reach::TTry t;
        t.Distance = distance;
        t.Entry.Lead[0] = reach::TPadStep{hold, kWait};
        t.OpponentPressAfter = kBlowAt - (kWait + 1);
        t.Frames = 1;
        return t;
    }

    // What each move leaves her in: every move found is played again from where it was found, and the
    // reader is asked every few frames while she is in the air after it (a flip that counts as a hop,
    // a leap that carries her up), with the plain inputs at the full gauge.
    void FollowUps() {
        for (size_t round = 0; round < 2; ++round) {
            std::vector<std::pair<int32_t, TBest>> todo;
            for (const auto& [action, best] : found_) {
                if (followed_.insert(action).second) todo.emplace_back(action, best);
            }
            if (todo.empty()) return;
            for (const auto& [action, best] : todo) FollowUp(action, best);
            Replays();
        }
    }

    void FollowUp(int32_t action, const TBest& best) {
        const TSetting& w = best.Where;
        if (w.Place == TPlace::Other) return;
        reach::TTry t = Replay(best.Candidate, w, kFollowFrames);
        const int32_t mark = w.LifeMark ? LifeMarkOf(fighter_) : 0;
        int32_t since = -1;
        t.BeforeReaders = [&](int32_t) {
            TFighterRecord& r = FighterRecords[0];
            if (mark != 0) r.LifeMax = mark;
            if (since < 0 && r.Action != action) return;
            if (++since % kAirStride != 0 || r.Posture < psAir) return;
            TSetting s;
            s.Context = Text("in the air %d frames after %d started (%s)", since, action,
                             r.VelocityY > 0 ? "rising" : "falling");
            s.Gauge = kFullGauge;
            s.Px = LiveDistance();
            Ask(s, false, &plain_[SlotOf(r)], nullptr);
        };
        reach::Try(t);
    }

    static int32_t LiveDistance() { return std::abs(FighterRecords[0].X - FighterRecords[1].X) / 100; }

    // The distances asked in a standing state: one inside each stretch where no input of a single
    // button (with any direction, with or without another button) starts something else.
    std::vector<int32_t> Splits(std::vector<int32_t>* changes) {
        const int32_t farthest = farthest_;
        std::vector<int32_t> probes;
        for (int32_t i = 0; i < pool_.Size(); ++i) {
            const TCandidate& c = pool_.Candidate(i);
            if (c.Codes.size() <= 1 && c.Merges == 0 && __builtin_popcount(c.Pads.back() & 0xF0u) <= 2)
                probes.push_back(i);
        }
        const TKept kept = TKept::Of();
        const TInputState live = InputStateOf(FighterRecords[0]);
        const TReaderSlot slot = SlotOf(FighterRecords[0]);
        auto outcome = [&](int32_t px) {
            FighterRecords[0].PowerGauge = kFullGauge;
            PlaceOpponent(px);
            std::vector<int32_t> out;
            for (int32_t c : probes) out.push_back(Call(slot, c));
            kept.PutBack();
            PutInputState(live, FighterRecords[0]);
            return out;
        };
        changes->clear();  // the first distance of each new stretch
        int32_t before = nearest_;
        std::vector<int32_t> seen = outcome(before);
        for (int32_t px = nearest_ + kCoarseStep;; px += kCoarseStep) {
            const int32_t at = std::min(px, farthest);
            const std::vector<int32_t> now = outcome(at);
            if (now != seen) {
                int32_t lo = before, hi = at;
                while (hi - lo > 1) {
                    const int32_t mid = (lo + hi) / 2;
                    if (outcome(mid) == seen)
                        lo = mid;
                    else
                        hi = mid;
                }
                changes->push_back(hi);
            }
            seen = now;
            before = at;
            if (at >= farthest) break;
        }
        std::vector<int32_t> distances;
        int32_t from = nearest_;
        for (int32_t to : *changes) {
            distances.push_back((from + to - 1) / 2);
            from = to;
        }
        distances.push_back(std::max(from, std::min(kStandingDistance, farthest)));
        return distances;
    }

    static void PlaceOpponent(int32_t px) {
        TFighterRecord& own = FighterRecords[0];
        const int32_t side = FighterRecords[1].X >= own.X ? 1 : -1;
        FighterRecords[1].X = own.X + side * px * 100;
        FighterDistance = px * 100;
    }

    // ---- asking the readers ----------------------------------------------------------------------------

    static TReaderSlot SlotOf(const TFighterRecord& r) {
        if (r.Posture == psStand) return kGround;
        if (r.Posture == psCrouch) return kCrouch;
        return kAir;
    }

    static TActionHandler ReaderOf(TReaderSlot slot) {
        const TFighterRecord& r = FighterRecords[0];
        return slot == kGround ? r.GroundReader : slot == kCrouch ? r.CrouchReader : r.AirReader;
    }

    // A state asked at every gauge level (only the full gauge while gathering the commands): each input at
    // the full gauge and with none, and between them only where those two start different things (a row
    // that needs some gauge, but not all, sits between two that need none and all of it).
    void AskGauges(TSetting s, bool place) {
        std::vector<int32_t> atFull, atNone;
        s.Gauge = kFullGauge;
        Ask(s, place, nullptr, &atFull);
        if (quick_) return;
        s.Gauge = 0;
        Ask(s, place, nullptr, &atNone);
        std::vector<int32_t> changed;
        for (const int32_t c : lists_[SlotOf(FighterRecords[0])]) {
            const size_t k = static_cast<size_t>(c);
            const bool both =
                k < atFull.size() && k < atNone.size() && atFull[k] != kUnasked && atNone[k] != kUnasked;
            if (!both || atFull[k] != atNone[k] || pool_.Candidate(static_cast<int32_t>(k)).Codes.empty())
                changed.push_back(c);
        }
        for (const int32_t gauge : kGaugeLevels) {
            if (gauge == 0 || gauge == kFullGauge) continue;
            s.Gauge = gauge;
            Ask(s, place, &changed, nullptr);
        }
    }

    // Every input of the reader that her posture calls, in one setting: first the bare extras (what they
    // ask is what every input asks), then the commands, each new command's inputs as they come. `only`:
    // these inputs and any that join on the way, instead of all; `results`: each input's start (-1 none),
    // by input.
    void Ask(const TSetting& setting, bool place, const std::vector<int32_t>* only,
             std::vector<int32_t>* results) {
        TFighterRecord& own = FighterRecords[0];
        const TKept kept = TKept::Of();
        const TInputState live = InputStateOf(own);
        own.PowerGauge = setting.Gauge;
        if (place) PlaceOpponent(setting.Px);
        const TReaderSlot slot = SlotOf(own);
        setting_ = &setting;
        baseline_.assign(static_cast<size_t>(pool_.Commands()), 0);
        std::vector<int32_t>& list = lists_[slot];
        const size_t before = list.size();
        auto ask = [&](int32_t c, bool bare) {
            const int32_t started = Call(slot, c);
            if (results != nullptr) {
                if (results->size() <= static_cast<size_t>(c))
                    results->resize(static_cast<size_t>(c) + 1, kUnasked);
                (*results)[static_cast<size_t>(c)] = started;
            }
            Note(c, started, slot, bare);
        };
        // The inputs of this call, then those that joined the reader's list while it ran.
        auto each = [&](bool bare) {
            const size_t firstCount = only != nullptr ? only->size() : list.size();
            for (size_t i = 0; i < firstCount; ++i) {
                const int32_t c = only != nullptr ? (*only)[i] : list[i];
                if (pool_.Candidate(c).Codes.empty() == bare) ask(c, bare);
            }
            for (size_t i = only != nullptr ? before : firstCount; i < list.size(); ++i) {
                const int32_t c = list[i];
                if (pool_.Candidate(c).Codes.empty() == bare) ask(c, bare);
            }
        };
        each(true);
        each(false);
        PutInputState(live, own);
        kept.PutBack();
        setting_ = nullptr;
    }

    // Her action after the reader's call with the candidate's pad state, -1 when it started nothing (the
    // record put back after).
    int32_t Call(TReaderSlot slot, int32_t c) {
        TFighterRecord& own = FighterRecords[0];
        const TKept kept = TKept::Of();
        PutInputState(pool_.Candidate(c).State, own);
        askCount_ = 0;
        InputAskObserver = [](const TInputAsk& a) { Active->Record(a); };
        ReaderOf(slot)(0);
        InputAskObserver = nullptr;
        ++calls_;
        const int32_t action = own.Action;
        const bool restarted = own.ActionFrame == 0 && kept.ActionFrame != 0;
        kept.PutBackAction();
        return action != kept.Action || restarted ? action : -1;
    }

    // What a call asked and started: new commands join the reader's inputs, a command asked only when the
    // candidate's own matched is played together with it, and a new start is noted.
    void Note(int32_t c, int32_t started, TReaderSlot slot, bool baseline) {
        const size_t asked = askCount_;
        for (size_t i = 0; i < asked; ++i) {
            bool isNew = false;
            const int32_t number = pool_.CommandId(asks_[i], &isNew);
            const size_t id = static_cast<size_t>(number);
            if (id >= baseline_.size()) baseline_.resize(id + 1, 0);
            std::vector<char>& asked = readerAsked_[slot];
            if (id >= asked.size()) asked.resize(id + 1, 0);
            const TCommand& command = pool_.Command(number);
            if (asked[id] == 0) {
                asked[id] = 1;
                discovered_ = true;
                for (int32_t k : pool_.Playing(command.Codes)) Join(slot, k);
            }
            if (baseline) {
                baseline_[id] = 1;
                continue;
            }
            if (baseline_[id] == 0 && pool_.Candidate(c).Merges < kMostMerges) Merge(c, command.Codes, slot);
        }
        if (started < 0 || IsSharedMovement(started)) return;
        const TCandidate& cand = pool_.Candidate(c);
        auto it = found_.find(started);
        if (it != found_.end() && cand.Score >= it->second.Score) return;
        // A better input for a move already found counts only when nothing comes before it; a move not found
        // yet also when the whole input, played from this state, starts it after all (through a move of
        // her own that lets it come out, as a dash turns into its attack).
        if (Preempted(c, slot, started) && (it != found_.end() || !Played(c, started, *setting_))) return;
        found_[started] = TBest{cand.Score, c, *setting_};
    }

    // The candidate's frames are to be played for real from the setting's state (standing, crouching or
    // at its moment of a jump), to see whether the move starts at their end (a state the census cannot
    // play again counts as no). A try inside another's frame would lose its live state: they are played
    // once the state's try is over (Replays), a few plain ones for each move.
    bool Played(int32_t c, int32_t action, const TSetting& w) {
        if (w.Place == TPlace::Other || !pool_.Candidate(c).Plain || replays_[action]++ >= kMostReplays)
            return false;
        pending_.push_back(TPending{c, action, w});
        return false;
    }

    void Replays() {
        std::vector<TPending> pending;
        pending.swap(pending_);
        for (const TPending& p : pending) {
            if (found_.count(p.Action) != 0) continue;
            if (MoveStartedAtPress(reach::Try(Replay(p.Candidate, p.Where, 0))) == p.Action)
                found_[p.Action] = TBest{pool_.Candidate(p.Candidate).Score, p.Candidate, p.Where};
        }
    }

    // A try that plays a candidate's frames from where its setting was (the last frame its press), and on
    // for `playOn` frames.
    reach::TTry Replay(int32_t c, const TSetting& w, int32_t playOn) {
        const TPads& pads = pool_.Candidate(c).Pads;
        reach::TTry t;
        t.Distance = w.Px;
        t.Gauge = w.Gauge;
        t.PlayThrough = true;
        t.PlayOn = playOn;
        std::vector<reach::TPadStep> steps;
        if (w.Place == TPlace::Crouching) steps.push_back(reach::TPadStep{padDown, reach::kPressFrame});
        for (size_t i = 0; i + 1 < pads.size(); ++i) {
            if (!steps.empty() && steps.back().Bits == pads[i])
                ++steps.back().Frames;
            else
                steps.push_back(reach::TPadStep{pads[i], 1});
        }
        steps.resize(std::min(steps.size(), t.Entry.Lead.size()));
        std::copy(steps.begin(), steps.end(), t.Entry.Lead.begin());
        t.Entry.Button = pads.back();
        t.Entry.LetGo = true;
        if (w.Place == TPlace::Jump) {
            t.Entry.Jump = reach::TJump::Held;
            t.Entry.JumpBits = static_cast<uint16_t>(DigitBits(w.Jump));
            t.Entry.PressAfter = std::max(w.InAir, static_cast<int32_t>(pads.size()));
        }
        if (w.LifeMark) {
            const int32_t mark = LifeMarkOf(fighter_);
            t.BeforeReaders = [mark](int32_t) { FighterRecords[0].LifeMax = mark; };
        }
        return t;
    }

    // Whether the earlier frames of the candidate's command, played in the same state, would already have
    // started another move: then no player gets its end there. (Directions and buttons held from before
    // are left out: they may have been pressed where they started nothing.)
    bool Preempted(int32_t c, TReaderSlot slot, int32_t started) {
        TFighterRecord& own = FighterRecords[0];
        for (const TInputState& state : pool_.Prefixes(pool_.Candidate(c).Codes)) {
            const TKept kept = TKept::Of();
            PutInputState(state, own);
            ReaderOf(slot)(0);
            ++calls_;
            const int32_t action = own.Action;
            const bool restarted = own.ActionFrame == 0 && kept.ActionFrame != 0;
            kept.PutBackAction();
            const bool start = action != kept.Action || restarted;
            if (start && action != started && !IsSharedMovement(action)) return true;
        }
        return false;
    }

    // A candidate joins a reader's inputs (once).
    void Join(TReaderSlot slot, int32_t c) {
        std::vector<char>& in = inList_[slot];
        if (in.size() <= static_cast<size_t>(c)) in.resize(static_cast<size_t>(c) + 1, 0);
        if (in[static_cast<size_t>(c)] != 0) return;
        in[static_cast<size_t>(c)] = 1;
        lists_[slot].push_back(c);
        if (pool_.Candidate(c).Plain) plain_[slot].push_back(c);
    }

    void Merge(int32_t c, const std::vector<int32_t>& codes, TReaderSlot slot) {
        const TCandidate& own = pool_.Candidate(c);
        const std::vector<int32_t> mine = own.Codes;
        const int32_t merges = own.Merges + 1;
        if (!pool_.FirstMerge(mine, codes)) return;
        for (const std::vector<int32_t>& joined : MergedCodes(mine, codes)) {
            pool_.AddCodes(joined, merges);
            for (int32_t k : pool_.Playing(joined)) Join(slot, k);
        }
    }

    const int32_t fighter_;
    int32_t nearest_ = 0;
    int32_t farthest_ = 0;
    std::map<std::string, std::vector<int32_t>> splits_;  // by state: where a button's start changes
    TInputPool pool_;
    std::vector<int32_t> lists_[kReaderSlots];  // by reader: the inputs asked
    std::vector<int32_t> plain_[kReaderSlots];  // ... the plain ones among them
    std::vector<char> inList_[kReaderSlots];
    std::vector<char> readerAsked_[kReaderSlots];  // by reader: the commands it asked
    std::map<int32_t, TBest> found_;
    struct TPending {
        int32_t Candidate = 0;
        int32_t Action = 0;
        TSetting Where;
    };
    std::vector<TPending> pending_;
    std::map<int32_t, int32_t> replays_;  // by move: its inputs played again
    std::set<int32_t> followed_;
    std::vector<TAsk> asks_;
    size_t askCount_ = 0;
    std::vector<char> baseline_;  // by command: asked by the bare extras in this setting
    bool discovered_ = false;
    bool quick_ = false;
    const TSetting* setting_ = nullptr;
    int64_t calls_ = 0;
};

}  // namespace

TCensus TakeCensus(int32_t fighter) {
    const TMatchStart matchStart;
    return TTaker(fighter).Take();
}

bool IsSharedMovement(int32_t action) {
    return action == actWalkForward || action == actWalkBack || action == actCrouchDown ||
           action == actGuardPoseStand || action == actGuardPoseCrouch || action == actGuardPoseAir;
}

std::string ActionName(int32_t fighter, int32_t action) {
    const kit::FighterDef* def = FindFighterDef(reach::FighterName(fighter).c_str());
    if (def == nullptr) return "";
    const kit::Routine* r = kit::RoutineAt(*def, action);
    if (r == nullptr) return "";
    return std::string(kit::RoutineName(*r)) + (r->Def != nullptr ? " (data)" : "");
}

}  // namespace movelist
