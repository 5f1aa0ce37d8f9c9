#include "tools/reach/reach_fight.h"

#include <algorithm>
#include <cstdlib>

#include "engine/battle_globals.h"
#include "engine/battle_start.h"
#include "engine/fighter_loading.h"
#include "engine/logic_frame.h"
#include "engine/reactions.h"
#include "engine/round_steps.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/load_error.h"
#include "framework/math_tables.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"
#include "tools/reach/reach_text.h"

namespace reach {
namespace {

constexpr int32_t kStageCentre = 32000;
// The round loop's steps that the measures look between (numbers as in engine/round_steps.h).
constexpr int32_t kStepReaders = 11;
constexpr int32_t kStepDispatch = 16;
constexpr int32_t kStepGuardAndBoxes = 33;
constexpr int32_t kStepObjectHits = 35;
constexpr int32_t kStepFighterHits = 36;
// A move, its follow-ups and what it sent out are over by then.
constexpr int32_t kMoveFrames = 150;
// Frames a pressed button stays down.
constexpr int32_t kPressLength = 2;

int32_t Loaded[2] = {-1, -1};
int64_t Played = 0;

void ResetArena() {
    Loaded[0] = Loaded[1] = -1;
    Played = 0;
}
TORVE_REGISTER_RESET(ResetArena);

TFighterRecord& Attacker() { return FighterRecords[0]; }
TFighterRecord& Opponent() { return FighterRecords[1]; }

uint16_t Mirrored(uint16_t bits, bool facingRight) {
    if (facingRight) return bits;
    const uint16_t sides = bits & (padLeft | padRight);
    uint16_t swapped = 0;
    if ((sides & padLeft) != 0) swapped |= padRight;
    if ((sides & padRight) != 0) swapped |= padLeft;
    return static_cast<uint16_t>((bits & ~(padLeft | padRight)) | swapped);
}

// A later round's start with both sides standing still, facing each other `distance` pixels apart round
// the stage's middle, full gauges (every super can pay), nobody played by the computer.
void Place(const TTry& t) {
    StartLogicMatch(false);
    NoWaitMode = 1;
    const int32_t left = kStageCentre - t.Distance * 50;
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
        r.PowerGauge = r.PowerGaugeMax;
        r.NextAction = -1;
        ClearInputHistories(slot);
        StandStill(slot);
        FighterPixelPos[slot] = TPoint{r.X / 100, r.Y / 100};
    }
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

// A box of the attacker in world pixels relative to her starting anchor, x toward the opponent.
TBox Relative(const TBox& b, int32_t startX, bool facingRight) {
    const TPoint at = FighterPixelPos[0];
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
    if (total == 0 || after < -total || after >= kPressLength) return 0;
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
    }
    return true;
}

int32_t LoadedFighter(int32_t slot) { return slot == 0 || slot == 1 ? Loaded[slot] : -1; }

void ForgetLoaded() { Loaded[0] = Loaded[1] = -1; }

int64_t TriesPlayed() { return Played; }

int32_t ComputerRange() { return Attacker().CpuRange / 100; }

TShown OpponentAtRest(TStance stance, int32_t distance) {
    TTry t;
    t.Distance = distance;
    Place(t);
    SetPadKeys(0, 0);
    SetPadKeys(1, stance == TStance::Crouching ? padDown : 0);
    for (int32_t frame = 0; frame <= kPressFrame; ++frame) RunSteps([](int32_t) { return true; });
    SetPadKeys(1, 0);
    TShown s = ShownOf(1);
    s.X -= ShownOf(0).X;
    return s;
}

TOutcome Try(const TTry& t) {
    ++Played;
    TOutcome out;
    Place(t);
    TFighterRecord& a = Attacker();
    const int32_t startX = a.X / 100;
    const uint16_t hold = Mirrored(t.Entry.Hold, t.FacingRight);
    const uint16_t jump = Mirrored(padUp | kForward, t.FacingRight);
    const uint16_t opponentHold = static_cast<uint16_t>(t.Opponent == TStance::Crouching ? padDown : 0) |
                                  Mirrored(t.OpponentHold, !t.FacingRight);
    // A long motion starts the round's frames early enough to fit before the press.
    const int32_t press = std::max(kPressFrame, LeadFrames(t.Entry) + 1);
    const int32_t last = press + (t.Frames > 0 ? t.Frames : kMoveFrames);
    int32_t leftFloorAt = -1;
    bool ownMove = false;
    TShown shown[2];
    for (int32_t frame = 0; frame < last; ++frame) {
        const int32_t after = frame - press;
        uint16_t pad = t.Entry.HoldLead < 0 || after >= -t.Entry.HoldLead ? hold : 0;
        pad |= Mirrored(LeadBits(t.Entry, after), t.FacingRight);
        // The frame her button goes down (the press itself, or the moment of a jump-in).
        bool pressNow = after == 0;
        if (t.Entry.JumpIn) {
            if (after >= 0 && leftFloorAt < 0) pad |= jump;
            const int32_t inAir = leftFloorAt < 0 ? -1 : frame - leftFloorAt;
            if (inAir >= t.Entry.PressAfter && inAir < t.Entry.PressAfter + kPressLength)
                pad |= t.Entry.Button;
            pressNow = inAir == t.Entry.PressAfter;
        } else if (after >= 0 && after < kPressLength) {
            pad |= t.Entry.Button;
        }
        SetPadKeys(0, t.Computer ? 0 : pad);
        const int32_t opponentAfter = after - t.OpponentPressAfter;
        const bool opponentPress =
            t.OpponentButton != 0 && opponentAfter >= 0 && opponentAfter < kPressLength;
        SetPadKeys(1, static_cast<uint16_t>(opponentHold | (opponentPress ? t.OpponentButton : 0)));
        if (t.Computer && after == 0) {
            a.IsComputer = 1;
            RandSeed = t.Seed;
        }
        const bool whole = RunSteps([&](int32_t step) {
            if (step == kStepReaders && pressNow) {
                if (t.Entry.Action != 0 && !t.Computer) {
                    a.Action = t.Entry.Action;
                    a.ActionFrame = 0;
                }
                out.Started = a.Action;
                out.PressDistance = std::abs(a.X - Opponent().X);
            }
            if (after < 0) return true;
            if (step == kStepDispatch) {
                if (a.AttackOff == 0) {
                    // A grab's frames are its own: a throw is unguardable by its code, not a low.
                    const uint8_t code = a.Attack.VsStanding;
                    const bool grab = code == hrGrab || code == hrThrow;
                    out.UnguardableStand = out.UnguardableStand || (a.UnguardableStand != 0 && !grab);
                    out.UnguardableCrouch = out.UnguardableCrouch || (a.UnguardableCrouch != 0 && !grab);
                    out.UnguardableAir = out.UnguardableAir || (a.UnguardableAir != 0 && !grab);
                    out.Grabs = out.Grabs || grab;
                    out.GrabsUnguarded =
                        out.GrabsUnguarded || code == hrThrow || (grab && a.UnguardableStand != 0);
                }
                out.Grabs = out.Grabs || a.GrabOpponent != 0;
                const int32_t counters[] = {a.CounterOnStrike, a.CounterOnLow, a.CounterOnAir};
                for (size_t i = 0; i < std::size(counters); ++i) {
                    const int32_t counter = counters[i];
                    if (counter <= 0) continue;
                    out.CounterFields |= static_cast<uint8_t>(1u << i);
                    if (out.CounterAction == 0) out.CounterAction = counter;
                    if (out.CounterFirst < 0) out.CounterFirst = after;
                    out.CounterLast = after;
                }
                if (t.CounterAction != 0 && a.Action == t.CounterAction) out.Countered = true;
            }
            if (step == kStepGuardAndBoxes) {
                shown[0] = ShownOf(0);
                shown[1] = ShownOf(1);
                if (t.Trace && out.TraceCount < kTraceFrames) {
                    TTraceFrame& f = out.Trace[out.TraceCount++];
                    f.Frame = after;
                    f.AttackOn = a.AttackOff == 0;
                    f.X = (FighterPixelPos[0].X - startX) * (t.FacingRight ? 1 : -1);
                    f.Y = FighterPixelPos[0].Y;
                    f.Attack1 = Relative(a.CurrentBoxes.AttackBox1, startX, t.FacingRight);
                    f.Attack2 = Relative(a.CurrentBoxes.AttackBox2, startX, t.FacingRight);
                    f.Airborne = a.Posture >= psAir;
                }
            }
            bool contact = false;
            if (step == kStepObjectHits) {
                for (const TFighterObject& o : a.Objects) {
                    if (o.Live == 0 || o.HitThisFrame == 0 || o.HitResult <= 0) continue;
                    contact = true;
                    out.ByObject = true;
                    out.Contact = Opponent().Action == actHeld ? TContact::Held
                                  : o.HitResult == 1           ? TContact::Guarded
                                                               : TContact::Hit;
                    break;
                }
            }
            if (step == kStepFighterHits && (FighterHitPair[0] > 0 || Opponent().Action == actHeld)) {
                contact = true;
                out.Contact = ContactOnOpponent();
            }
            if (!contact) return true;
            if (t.CounterAction != 0 && !out.Countered) {
                // A blow before the counter: not the one asked about.
                out.Contact = TContact::None;
                out.ByObject = false;
                return true;
            }
            out.Frame = after;
            out.Airborne = a.Posture >= psAir;
            if (t.KeepPictures) {
                out.Shown[0] = shown[0];
                out.Shown[1] = shown[1];
            }
            return false;
        });
        if (!whole) break;
        if (after < 0) continue;
        if (t.Entry.JumpIn) {
            if (leftFloorAt < 0 && a.Posture >= psAir) leftFloorAt = frame;
            if (leftFloorAt >= 0 && a.Posture < psAir) {
                out.Landed = true;
                break;
            }
            continue;
        }
        ownMove = ownMove || a.Action >= actOwnBase;
        const bool over = after >= 1 && (a.Action < actOwnBase || !ownMove) && !ObjectStrikes();
        if (over && !t.Computer && after >= kPressLength) break;
    }
    SetPadKeys(0, 0);
    SetPadKeys(1, 0);
    return out;
}

}  // namespace reach
