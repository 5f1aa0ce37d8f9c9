#include "tools/reach/reach_fight.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/battle_start.h"
#include "engine/fighter_loading.h"
#include "engine/ko_freezes.h"
#include "engine/logic_frame.h"
#include "engine/match.h"
#include "engine/match_screens.h"
#include "engine/reactions.h"
#include "engine/round_steps.h"
#include "engine/state_digest.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/guard_stun.h"
#include "framework/input_history.h"
#include "framework/knockdown_flights.h"
#include "framework/load_error.h"
#include "framework/math_tables.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/clock.h"
#include "platform/reset.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "tools/reach/reach_text.h"

namespace reach {

void (*RoundStartFacts)(int32_t slot) = nullptr;

namespace {

constexpr int32_t kStageCentre = 32000;
// How far right of the camera a fighter facing left may stand (1/100 px): the right wall with the
// camera at its rightmost.
constexpr int32_t kScreenRightOfCamera = 29800;
// The round loop's steps that the measures look between (numbers as in engine/round_steps.h).
constexpr int32_t kStepReaders = 11;
constexpr int32_t kStepDispatch = 16;
constexpr int32_t kStepGuardAndBoxes = 33;
constexpr int32_t kStepObjectHits = 35;
constexpr int32_t kStepFighterHits = 36;

int32_t Loaded[2] = {-1, -1};
// Each side's record as loading left it, byte for byte (records are not copied as values: others point
// into them, and they stay where they are): every try starts from it, so that nothing a try leaves behind
// (a throw's protection, a hit's strength, her input history) reaches the next.
std::vector<unsigned char> AsLoaded[2];

void ResetArena() {
    Loaded[0] = Loaded[1] = -1;
    RoundStartFacts = nullptr;
}
TORVE_REGISTER_RESET(ResetArena);

// Where a record changes as a fight plays (the fields the state digest reads frame by frame, her object
// slots included), as byte spans: what a try puts back (the rest is the load's and stays as it is).
const std::vector<std::pair<size_t, size_t>>& ChangingSpans() {
    static const std::vector<std::pair<size_t, size_t>> spans = [] {
        std::vector<std::pair<size_t, size_t>> out;
        std::vector<std::pair<size_t, size_t>> fields;
        for (const TDigestField& f : RecordDigestFields()) {
            if (f.Kind == TDigestFieldKind::Frame || f.Kind == TDigestFieldKind::Objects)
                fields.emplace_back(f.Offset, f.Size);
        }
        std::sort(fields.begin(), fields.end());
        for (const auto& [at, size] : fields) {
            if (!out.empty() && out.back().first + out.back().second >= at)
                out.back().second = std::max(out.back().second, at + size - out.back().first);
            else
                out.emplace_back(at, size);
        }
        return out;
    }();
    return spans;
}

TFighterRecord& Attacker() { return FighterRecords[0]; }
TFighterRecord& Opponent() { return FighterRecords[1]; }

// A later round's start with both sides standing still, facing each other `distance` pixels apart round
// the stage's middle, full gauges (every super can pay), nobody played by the computer, no colour fade.
void Place(const TTry& t) {
    // The tries run back to back without pacing (NoWaitMode), and the headless clock takes a loop that
    // reads it a million times without a wait for one spinning: each try starts as after a wait, so only
    // a try's own frames count, not the whole table's.
    plat::WaitUntil(plat::NowMs());
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        if (Loaded[slot] < 0 || AsLoaded[slot].size() != sizeof(TFighterRecord)) continue;
        auto* bytes = reinterpret_cast<unsigned char*>(&FighterRecords[slot]);
        for (const auto& [at, size] : ChangingSpans())
            std::memcpy(bytes + at, AsLoaded[slot].data() + at, size);
    }
    StartLogicMatch(false);
    NoWaitMode = 1;
    int32_t left = kStageCentre - t.Distance * 50;
    if (t.Cornered) {
        // The opponent's back to the wall on her side, the camera as far as it goes that way.
        left = t.FacingRight ? kWallRightX - t.Distance * 100 : kWallLeftX;
        CameraX = t.FacingRight ? kWallRightX - kScreenRightOfCamera : 0;
    }
    const int32_t right = left + t.Distance * 100;
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        const bool onLeft = (slot == 0) == t.FacingRight;
        r.X = onLeft ? left : right;
        r.FacingRight = onLeft ? 1 : 0;
        r.Direction = onLeft ? 1 : -1;
        r.IsComputer = 0;
        r.RoundsLost = 0;
        r.PowerGaugeMax = r.PowerGaugeLimit;
        r.PowerGauge = slot == 0 && t.Gauge >= 0 ? std::min(t.Gauge, r.PowerGaugeMax) : r.PowerGaugeMax;
        r.NextAction = -1;
        // The round's colour fade-in is the palette's alone and no measure looks at colours: skipped, it
        // halves the cost of a try.
        r.PaletteFlashFrames = 0;
        ClearInputHistories(slot);
        StandStill(slot);
        FighterPixelPos[slot] = TPoint{r.X / 100, r.Y / 100};
        if (RoundStartFacts != nullptr) RoundStartFacts(slot);
    }
}

// The directions the opponent holds to wait in a stance, she facing right or left.
uint16_t StanceBits(TStance stance, bool facingRight) {
    switch (stance) {
        case TStance::Standing: return 0;
        case TStance::Crouching: return padDown;
        case TStance::CrouchGuarding: return static_cast<uint16_t>(padDown | Mirrored(kBack, facingRight));
        case TStance::WalkingForward: return Mirrored(kForward, facingRight);
        case TStance::JumpingBack: return static_cast<uint16_t>(padUp | Mirrored(kBack, facingRight));
    }
    return 0;
}

TShown ShownOf(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    return TShown{r.Cell,
                  r.CellSheet,
                  r.BackCell,
                  r.BackCellSheet,
                  r.FacingRight != 0,
                  FighterPixelPos[slot].X,
                  FighterPixelPos[slot].Y,
                  r.CurrentBoxes};
}

TContact ContactOnOpponent() {
    const int32_t action = Opponent().Action;
    if (action == actHeld) return TContact::Held;
    if (IsGuardAction(action)) return TContact::Guarded;
    return TContact::Hit;
}

// A box of a fighter at pixel place `at` as pixels from the attacker's starting anchor, x toward the
// opponent.
TBox Relative(const TBox& b, TPoint at, int32_t startX, bool facingRight) {
    if (facingRight) return TBox{at.X - startX + b.X1, at.Y + b.Y1, at.X - startX + b.X2, at.Y + b.Y2};
    return TBox{startX - at.X - b.X2, at.Y + b.Y1, startX - at.X - b.X1, at.Y + b.Y2};
}

// The motion's directions at a frame relative to the press: its steps end at the press, the last one
// held for the press's frames too.
int32_t LeadFrames(const TEntry& e) {
    int32_t total = 0;
    for (const TPadStep& s : e.Lead) total += s.Frames;
    return total;
}

uint16_t LeadBits(const TEntry& e, int32_t after) {
    const int32_t total = LeadFrames(e);
    if (total == 0 || after < -total || after >= kPressLength || (e.LetGo && after >= 0)) return 0;
    int32_t at = -total;
    uint16_t last = 0;
    for (const TPadStep& s : e.Lead) {
        if (s.Frames == 0) continue;
        if (after >= at && after < at + s.Frames) return s.Bits;
        at += s.Frames;
        last = s.Bits;
    }
    return last;
}

bool AnythingLive() {
    for (const TFighterObject& o : Attacker().Objects) {
        if (o.Live != 0) return true;
    }
    return false;
}

bool ObjectStrikes() {
    for (const TFighterObject& o : Attacker().Objects) {
        if (o.Live != 0 && o.AttackOff == 0) return true;
    }
    return false;
}

// Runs one frame of the round loop's steps in their order; `after` sees each step's number and returns
// false to end the frame there (the try is over).
template <typename F>
bool RunSteps(F&& after) {
    for (int32_t step = 1; step <= kRoundStepCount; ++step) {
        RoundSteps[step - 1]();
        if (!after(step)) return false;
    }
    return true;
}

}  // namespace

uint16_t Mirrored(uint16_t bits, bool facingRight) {
    if (facingRight) return bits;
    const uint16_t sides = bits & (padLeft | padRight);
    uint16_t swapped = 0;
    if ((sides & padLeft) != 0) swapped |= padRight;
    if ((sides & padRight) != 0) swapped |= padLeft;
    return static_cast<uint16_t>((bits & ~(padLeft | padRight)) | swapped);
}

bool OpenArena(std::string* error) {
    // As the game starts: the launcher's state (the fighter records' gauge limits among it), the devices
    // and the system's pictures.
    try {
        if (!StartBattleSystem(error)) return false;
    } catch (const TLoadError& e) {
        *error = e.what();
        return false;
    }
    RegisterRoster();
    InitMathTables();
    Loaded[0] = Loaded[1] = -1;
    return true;
}

bool LoadPair(int32_t attacker, int32_t opponent, std::string* error) {
    const int32_t want[2] = {attacker, opponent};
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        if (Loaded[slot] == want[slot]) continue;
        Loaded[slot] = -1;
        try {
            if (!LoadFighter(slot, want[slot])) {
                *error = Text("fighter %d cannot be loaded", want[slot]);
                return false;
            }
        } catch (const TLoadError& e) {
            *error = e.what();
            return false;
        }
        Loaded[slot] = want[slot];
        const auto* bytes = reinterpret_cast<const unsigned char*>(&FighterRecords[slot]);
        AsLoaded[slot].assign(bytes, bytes + sizeof(TFighterRecord));
    }
    return true;
}

int32_t ComputerRange() { return Attacker().CpuRange / 100; }

int32_t FarthestApart() {
    // Placed wider apart than the stage, both are drawn in by the round loop to the screen's sides.
    constexpr int32_t kBeyondTheStage = 600;
    return OpponentAtRest(TStance::Standing, kBeyondTheStage).X;
}

TShown OpponentAtRest(TStance stance, int32_t distance) {
    TTry t;
    t.Distance = distance;
    Place(t);
    SetPadKeys(0, 0);
    SetPadKeys(1, StanceBits(stance, false));
    for (int32_t frame = 0; frame <= kPressFrame; ++frame) RunSteps([](int32_t) { return true; });
    SetPadKeys(1, 0);
    TShown s = ShownOf(1);
    s.X -= ShownOf(0).X;
    return s;
}

namespace {

// One try as it is played: the pads each frame, and what each step of the round loop shows.
class TPlay {
public:
    explicit TPlay(const TTry& t)
        : t_(&t),
          a_(Attacker()),
          startX_(a_.X / 100),
          startExactX_(a_.X),
          opponentStart_(Forward(Opponent().X / 100)),
          hold_(Mirrored(t.Entry.Hold, t.FacingRight)),
          jump_(Mirrored(t.Entry.JumpBits, t.FacingRight)),
          opponentHold_(static_cast<uint16_t>(StanceBits(t.Opponent, !t.FacingRight) |
                                              Mirrored(t.OpponentHold, !t.FacingRight))),
          // A long motion starts the round's frames early enough to fit before the press.
          // (A jump's motion is played in the air.)
          press_(std::max(kPressFrame, t.Entry.Jump == TJump::None ? LeadFrames(t.Entry) + 1 : 0)) {}

    // From `first` (0: the round's start, else a saved fight's frame); `save` sees the start of each frame.
    TOutcome Play(int32_t first = 0,
                  const std::function<void(int32_t frame, int32_t after)>& save = nullptr) {
        // A second entry waits for its moment, which may come after a whole move.
        const int32_t frames = t_->Frames > 0 ? t_->Frames : kMoveFrames;
        const int32_t last = press_ + (t_->HasThen ? 2 * frames : frames);
        for (int32_t frame = first; frame < last; ++frame) {
            if (save) save(frame, frame - press_);
            frame_ = frame;
            after_ = frame - press_;
            SetPads(frame);
            const int32_t before = a_.Action;
            if (!RunSteps([this](int32_t step) { return AfterStep(step); })) break;
            NoteFrameStart(before);
            if (t_->HasThen) ScheduleThen(frame);
            if (Over(frame)) break;
            if (t_->Until && t_->Until(after_)) break;
        }
        SetPadKeys(0, 0);
        SetPadKeys(1, 0);
        if (t_->Judged != TJudged::AnyBlow && out_.Contact == TContact::None) {
            out_.Miss = misses_.Cause(out_.First.Contact == TContact::Guarded);
        }
        return out_;
    }

    // Another try played on from this one's state (its pads up to here the same).
    void Rebind(const TTry* t) { t_ = t; }

private:
    // Her pad: the held directions and motion, the press (or the jump and the press in the air); the
    // opponent's: down for a crouch, her blow for a counter.
    void SetPads(int32_t frame) {
        uint16_t pad = t_->Entry.HoldLead < 0 || after_ >= -t_->Entry.HoldLead ? hold_ : 0;
        pressNow_ = after_ == 0;
        if (t_->Entry.Jump != TJump::None) {
            const bool holding = leftFloorAt_ < 0 || t_->Entry.Jump == TJump::Held;
            if (after_ >= 0 && holding) pad |= jump_;
            const int32_t inAir = leftFloorAt_ < 0 ? -1 : frame - leftFloorAt_;
            if (inAir >= 0)
                pad |= Mirrored(LeadBits(t_->Entry, inAir - t_->Entry.PressAfter), t_->FacingRight);
            if (inAir >= t_->Entry.PressAfter && inAir < t_->Entry.PressAfter + kPressLength)
                pad |= Mirrored(t_->Entry.Button, t_->FacingRight);
            pressNow_ = inAir == t_->Entry.PressAfter;
        } else {
            pad |= Mirrored(LeadBits(t_->Entry, after_), t_->FacingRight);
            if (after_ >= 0 && after_ < kPressLength) pad |= Mirrored(t_->Entry.Button, t_->FacingRight);
        }
        if (thenStart_ >= 0 && frame >= thenStart_) pad = ThenPad(frame);
        if (t_->Pad) pad = Mirrored(t_->Pad(after_, Mirrored(pad, t_->FacingRight)), t_->FacingRight);
        SetPadKeys(0, t_->Computer ? 0 : pad);
        const int32_t opponentAfter = after_ - t_->OpponentPressAfter;
        const bool blow = t_->OpponentButton != 0 && opponentAfter >= 0 && opponentAfter < kPressLength;
        SetPadKeys(1, static_cast<uint16_t>(opponentHold_ | (blow ? t_->OpponentButton : 0)));
        if (t_->Computer && after_ == 0) {
            a_.IsComputer = 1;
            RandSeed = t_->Seed;
        }
    }

    // The second entry's pad from its first frame on: its hold, its motion and its press.
    uint16_t ThenPad(int32_t frame) {
        const TEntry& e = t_->Then;
        const int32_t after = frame - thenPress_;
        const bool right = e.AsSheFaces ? thenFacingRight_ : t_->FacingRight;
        uint16_t pad = e.HoldLead < 0 || after >= -e.HoldLead ? Mirrored(e.Hold, right) : 0;
        pad |= Mirrored(LeadBits(e, after), right);
        if (after >= 0 && after < kPressLength) pad |= Mirrored(e.Button, right);
        pressNow_ = after == 0;
        return pad;
    }

    // Once the first entry's press is over, the second starts the frame after its moment first comes.
    void ScheduleThen(int32_t frame) {
        if (thenStart_ >= 0 || lastPress_ < 0 || frame < lastPress_ + kPressLength) return;
        const int32_t a = a_.Action;
        const bool airborne = a_.Posture >= psAir;
        bool now = false;
        switch (t_->ThenWhen) {
            case TWhen::CanAct:
                now = a < actOwnBase && (a < actGuardStandLight || a >= actWalkForward);
                break;
            case TWhen::GuardReaction: now = a >= actGuardStandLight && a <= actGuardAirHeavy; break;
            case TWhen::Rising: now = airborne && a_.VelocityY > 0; break;
            case TWhen::Falling: now = airborne && a_.VelocityY < 0; break;
        }
        if (!now) return;
        thenFacingRight_ = a_.FacingRight != 0;
        thenStart_ = frame + 1;
        thenPress_ = thenStart_ + LeadFrames(t_->Then);
    }

    // What the readers' step did to her action: a start is a new action, or the same one from frame 0
    // again.
    void NoteReaderStart() {
        const int32_t k = frame_ - lastPress_;
        if (lastPress_ < 0 || k < 0 || k > kPressLength) return;
        const bool started =
            a_.Action != beforeReaders_.Action || (a_.ActionFrame == 0 && beforeReaders_.ActionFrame != 0);
        out_.ReaderStarts[k] = started ? a_.Action : 0;
    }

    // The gauge's drop in the step just run, from the last press on: a payment and a hit's gain in one
    // frame come in steps of their own. A drop to the gauge's unchanged maximum only turns away a gain
    // the maximum has no room for (a full gauge's, or one whose maximum a move has emptied): no payment.
    void NoteGauge() {
        if (lastPress_ < 0) return;
        const int64_t drop = static_cast<int64_t>(gaugeSeen_) - a_.PowerGauge;
        const bool turnedAway = a_.PowerGauge == a_.PowerGaugeMax && a_.PowerGaugeMax == maxSeen_;
        if (drop > 0 && !turnedAway)
            out_.GaugeTaken = static_cast<int32_t>(std::min<int64_t>(out_.GaugeTaken + drop, INT32_MAX));
        gaugeSeen_ = a_.PowerGauge;
        maxSeen_ = a_.PowerGaugeMax;
    }

    void NoteFrameStart(int32_t before) {
        const int32_t k = frame_ - lastPress_;
        if (lastPress_ < 0 || k < 0 || k > kPressLength) return;
        out_.FrameStarts[k] = a_.Action != before ? a_.Action : 0;
    }

    // False once a contact ends the try.
    bool AfterStep(int32_t step) {
        if (step == kStepReaders - 1) {
            beforeReaders_ = TActionAt{a_.Action, a_.ActionFrame, a_.PowerGauge, a_.PowerGaugeMax};
            if (t_->BeforeReaders) t_->BeforeReaders(after_);
        }
        if (step == kStepReaders && pressNow_)
            NotePress(thenPress_ >= 0 && frame_ == thenPress_ ? t_->Then : t_->Entry);
        if (step == kStepReaders) NoteReaderStart();
        NoteGauge();
        if (t_->PlayThrough) return true;
        if (after_ < 0) return true;
        if (step == kStepDispatch) NoteAttack();
        if (step == kStepGuardAndBoxes) NoteShown();
        TContact contact = TContact::None;
        bool byObject = false;
        if (step == kStepObjectHits) {
            contact = ObjectContact();
            byObject = contact != TContact::None;
        }
        if (step == kStepFighterHits && (FighterHitPair[0] > 0 || Opponent().Action == actHeld)) {
            contact = ContactOnOpponent();
        }
        if (contact == TContact::None) return true;
        // A blow before the counter: not the one asked about.
        if (t_->CounterAction != 0 && !out_.Countered) return true;
        if (out_.First.Contact == TContact::None) out_.First = Seen(contact, byObject);
        if (t_->Judged != TJudged::AnyBlow && (byObject || !JudgedFlag())) return true;
        out_.Contact = contact;
        out_.ByObject = byObject;
        out_.Frame = after_;
        out_.Airborne = a_.Posture >= psAir;
        if (t_->KeepPictures) {
            out_.Shown[0] = shown_[0];
            out_.Shown[1] = shown_[1];
        }
        return false;
    }

    TSeen Seen(TContact contact, bool byObject) const {
        TSeen s;
        s.Contact = contact;
        s.ByObject = byObject;
        s.Frame = after_;
        if (t_->KeepPictures) {
            s.Shown[0] = shown_[0];
            s.Shown[1] = shown_[1];
        }
        return s;
    }

    // Her blow this frame carries the flag the try is about (her attack's guard rule for the frame).
    bool JudgedFlag() const {
        if (t_->Judged == TJudged::Low) return a_.UnguardableStand != 0;
        if (t_->Judged == TJudged::Overhead) return a_.UnguardableCrouch != 0;
        return false;
    }

    // The readers have chosen: the move asked for starts in place of their choice.
    void NotePress(const TEntry& e) {
        if (e.Action != 0 && !t_->Computer) {
            a_.Action = e.Action;
            a_.ActionFrame = 0;
        }
        out_.Started = a_.Action;
        out_.PressDistance = std::abs(a_.X - Opponent().X);
        out_.OpponentAttacking = Opponent().AttackOff == 0;
        out_.ThenPressed = out_.ThenPressed || &e == &t_->Then;
        lastPress_ = frame_;
        // What the gauge gives is counted from this press's readers on.
        out_.GaugeTaken = 0;
        gaugeSeen_ = beforeReaders_.Gauge;
        maxSeen_ = beforeReaders_.GaugeMax;
    }

    // What her handler made of the frame: the attack's guard rules, a grab, a counter stance.
    void NoteAttack() {
        if (a_.AttackOff == 0) {
            // A grab's frames are its own: a throw is unguardable by its code, not a low.
            const uint8_t code = a_.Attack.VsStanding;
            const bool grab = code == hrGrab || code == hrThrow;
            out_.UnguardableStand = out_.UnguardableStand || (a_.UnguardableStand != 0 && !grab);
            out_.UnguardableCrouch = out_.UnguardableCrouch || (a_.UnguardableCrouch != 0 && !grab);
            out_.UnguardableAir = out_.UnguardableAir || (a_.UnguardableAir != 0 && !grab);
            out_.Grabs = out_.Grabs || grab;
            out_.GrabsUnguarded =
                out_.GrabsUnguarded || code == hrThrow || (grab && a_.UnguardableStand != 0);
        }
        out_.Grabs = out_.Grabs || a_.GrabOpponent != 0;
        const int32_t counters[] = {a_.CounterOnStrike, a_.CounterOnLow, a_.CounterOnAir};
        for (size_t i = 0; i < std::size(counters); ++i) {
            if (counters[i] <= 0) continue;
            out_.CounterFields |= static_cast<uint8_t>(1u << i);
            if (out_.CounterAction == 0) out_.CounterAction = counters[i];
            if (out_.CounterFirst < 0) out_.CounterFirst = after_;
            out_.CounterLast = after_;
        }
        if (t_->CounterAction != 0 && a_.Action == t_->CounterAction) out_.Countered = true;
    }

    // The pictures and boxes the hit tests of this frame use.
    void NoteShown() {
        shown_[0] = ShownOf(0);
        shown_[1] = ShownOf(1);
        if (t_->Judged != TJudged::AnyBlow) WatchMiss();
        if (!t_->Trace || out_.TraceCount >= kTraceFrames) return;
        TTraceFrame& f = out_.Trace[out_.TraceCount++];
        f.Frame = after_;
        f.AttackOn = a_.AttackOff == 0;
        f.X = (FighterPixelPos[0].X - startX_) * (t_->FacingRight ? 1 : -1);
        f.Hundredths = (a_.X - startExactX_) * (t_->FacingRight ? 1 : -1);
        f.Y = FighterPixelPos[0].Y;
        f.Attack1 = Relative(a_.CurrentBoxes.AttackBox1, FighterPixelPos[0], startX_, t_->FacingRight);
        f.Attack2 = Relative(a_.CurrentBoxes.AttackBox2, FighterPixelPos[0], startX_, t_->FacingRight);
        f.Push = Relative(a_.CurrentBoxes.PushBox, FighterPixelPos[0], startX_, t_->FacingRight);
        f.Airborne = a_.Posture >= psAir;
        f.Cell = a_.Cell;
    }

    // The judged blow's frame as the hit tests see it, for why it may not land.
    void WatchMiss() {
        TMissFrame f;
        f.Flagged = JudgedFlag();
        f.AttackOn = a_.AttackOff == 0;
        f.Airborne = a_.Posture >= psAir;
        f.X = Forward(FighterPixelPos[0].X);
        const TCellBoxes& mine = a_.CurrentBoxes;
        const TCellBoxes& hers = Opponent().CurrentBoxes;
        f.Attack[0] = Relative(mine.AttackBox1, FighterPixelPos[0], startX_, t_->FacingRight);
        f.Attack[1] = Relative(mine.AttackBox2, FighterPixelPos[0], startX_, t_->FacingRight);
        f.Hurt[0] = Relative(hers.HurtBox1, FighterPixelPos[1], startX_, t_->FacingRight);
        f.Hurt[1] = Relative(hers.HurtBox2, FighterPixelPos[1], startX_, t_->FacingRight);
        f.OpponentX = Forward(FighterPixelPos[1].X);
        f.Pushed = f.OpponentX - opponentStart_;
        f.Guarding = IsGuardAction(Opponent().Action);
        // She faced the attacker at the start: right when the attacker started on the right.
        f.Unturned = (Opponent().FacingRight != 0) != t_->FacingRight;
        const bool guardedBefore = out_.First.Contact == TContact::Guarded && out_.First.Frame < after_;
        misses_.Frame(f, guardedBefore);
    }

    // World pixels along x as pixels from her starting anchor toward the opponent.
    int32_t Forward(int32_t x) const { return (x - startX_) * (t_->FacingRight ? 1 : -1); }

    TContact ObjectContact() const {
        for (const TFighterObject& o : a_.Objects) {
            if (o.Live == 0 || o.HitThisFrame == 0 || o.HitResult <= 0) continue;
            if (Opponent().Action == actHeld) return TContact::Held;
            return o.HitResult == 1 ? TContact::Guarded : TContact::Hit;
        }
        return TContact::None;
    }

    // A move is over when she is back in a common action and nothing she sent out strikes any more; a
    // jump-in when she lands, or sooner when the air move her button started is over in that way (she
    // falls on with nothing of hers that could meet the opponent).
    bool Over(int32_t frame) {
        if (t_->PlayThrough) {
            if (t_->Entry.Jump != TJump::None && leftFloorAt_ < 0 && a_.Posture >= psAir)
                leftFloorAt_ = frame;
            const bool lastEntry = !t_->HasThen || (thenPress_ >= 0 && lastPress_ >= thenPress_);
            if (!lastEntry || lastPress_ < 0 || frame < lastPress_ + kPressLength) return false;
            if (t_->PlayToTheEnd && a_.Action < actOwnBase && !AnythingLive()) return true;
            return frame >= lastPress_ + std::max(kPressLength, t_->PlayOn);
        }
        if (after_ < 0) return false;
        ownMove_ = ownMove_ || a_.Action >= actOwnBase;
        const bool back = a_.Action < actOwnBase || !ownMove_;
        if (t_->Entry.Jump != TJump::None) {
            if (leftFloorAt_ < 0 && a_.Posture >= psAir) leftFloorAt_ = frame;
            out_.Landed = leftFloorAt_ >= 0 && a_.Posture < psAir;
            return out_.Landed || (ownMove_ && back && !ObjectStrikes());
        }
        return !t_->Computer && after_ >= kPressLength && back && !ObjectStrikes();
    }

    const TTry* t_;
    TFighterRecord& a_;
    const int32_t startX_;
    const int32_t startExactX_;    // hundredths of a pixel
    const int32_t opponentStart_;  // her anchor, pixels from the attacker's start toward her
    const uint16_t hold_;
    const uint16_t jump_;
    const uint16_t opponentHold_;
    const int32_t press_;
    int32_t after_ = 0;  // frames after the press
    int32_t frame_ = 0;  // frames from the start
    bool pressNow_ = false;
    int32_t lastPress_ = -1;  // the frame of the latest press
    int32_t thenStart_ = -1;  // the frames of the second entry's first pad and of its press
    int32_t thenPress_ = -1;
    bool thenFacingRight_ = true;  // her facing as the second entry's moment came
    struct TActionAt {
        int32_t Action = 0;
        int32_t ActionFrame = 0;
        int32_t Gauge = 0;
        int32_t GaugeMax = 0;
    } beforeReaders_;
    int32_t gaugeSeen_ = 0;  // her gauge and its maximum at the last look (NoteGauge)
    int32_t maxSeen_ = 0;
    int32_t leftFloorAt_ = -1;
    bool ownMove_ = false;
    TShown shown_[2];
    TMissWatch misses_;
    TOutcome out_;
};

}  // namespace

TOutcome Try(const TTry& t) {
    Place(t);
    return TPlay(t).Play();
}

namespace {

// The fight's globals a frame of the round loop reads and writes besides the two records: what the state
// digest covers, and the pads' own state.
// clang-format off
#define REACH_FIGHT_GLOBALS(X) \
    X(EffectSlots) \
    X(CameraX) \
    X(CameraY) \
    X(CameraPixelX) \
    X(CameraPixelY) \
    X(FighterDistance) \
    X(ShakeX) \
    X(ShakeY) \
    X(FighterPixelPos) \
    X(RoundTime) \
    X(RoundTimeAtKo) \
    X(QuitRequest) \
    X(MatchAbort) \
    X(RoundIntroLock) \
    X(KoRegistered) \
    X(FirstHitAwarded) \
    X(ProjectileThreat) \
    X(BoxHitResult) \
    X(FighterHitPair) \
    X(FighterHitStop) \
    X(ObjectHitStop) \
    X(InputFlags) \
    X(RandSeed) \
    X(MatchRoundNumber) \
    X(WinQuoteShown) \
    X(FrameCounter) \
    X(DamageRatePercent) \
    X(TrainingMode) \
    X(GuardDisabled) \
    X(RealMode) \
    X(HighTempoMode) \
    X(SuppressPaletteChange) \
    X(InterruptTest) \
    X(DebugOverlay) \
    X(ScreenEffectNo) \
    X(ScreenEffectFrame) \
    X(FlashBurstKind) \
    X(FlashBurstFrame) \
    X(TransitionKind) \
    X(TransitionFrame) \
    X(GuardStunCancelMode) \
    X(NoWaitMode) \
    X(JOY) \
    X(JOY2)
// clang-format on

size_t GlobalsSize() {
    size_t n = 0;
#define REACH_SIZE(g) n += sizeof(g);
    REACH_FIGHT_GLOBALS(REACH_SIZE)
#undef REACH_SIZE
    return n;
}

}  // namespace

struct TSavedFight {
    int32_t Frame = 0;
    int32_t After = 0;
    std::vector<unsigned char> Bytes;  // the records' changing spans, then the globals
    std::optional<TPlay> Play;
};

namespace {

void SaveFight(TSavedFight* s) {
    size_t records = 0;
    for (const auto& [at, size] : ChangingSpans()) records += size;
    s->Bytes.resize(kFightingSlots * records + GlobalsSize());
    unsigned char* out = s->Bytes.data();
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&FighterRecords[slot]);
        for (const auto& [at, size] : ChangingSpans()) {
            std::memcpy(out, bytes + at, size);
            out += size;
        }
    }
#define REACH_SAVE(g)                  \
    std::memcpy(out, &(g), sizeof(g)); \
    out += sizeof(g);
    REACH_FIGHT_GLOBALS(REACH_SAVE)
#undef REACH_SAVE
}

void RestoreFight(const TSavedFight& s) {
    const unsigned char* in = s.Bytes.data();
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        auto* bytes = reinterpret_cast<unsigned char*>(&FighterRecords[slot]);
        for (const auto& [at, size] : ChangingSpans()) {
            std::memcpy(bytes + at, in, size);
            in += size;
        }
    }
#define REACH_RESTORE(g)              \
    std::memcpy(&(g), in, sizeof(g)); \
    in += sizeof(g);
    REACH_FIGHT_GLOBALS(REACH_RESTORE)
#undef REACH_RESTORE
}

}  // namespace

TOutcome TrySaving(const TTry& t, int32_t fromAfter, int32_t toAfter, TSavedFights* saved) {
    Place(t);
    TPlay play(t);
    return play.Play(0, [&](int32_t frame, int32_t after) {
        if (after < fromAfter || after > toAfter) return;
        auto s = std::make_shared<TSavedFight>();
        s->Frame = frame;
        s->After = after;
        SaveFight(s.get());
        s->Play.emplace(play);
        saved->push_back(std::move(s));
    });
}

int32_t SavedAfter(const TSavedFight& saved) { return saved.After; }

TOutcome TryFrom(const TTry& t, const TSavedFight& s) {
    plat::WaitUntil(plat::NowMs());
    RestoreFight(s);
    TPlay play(*s.Play);
    play.Rebind(&t);
    return play.Play(s.Frame);
}

}  // namespace reach
