#include "tools/assets/cell_roles.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "fighters/roster.h"
#include "framework/constants.h"
#include "tools/assets/figure_joints.h"

namespace assetkit {
namespace {

// Speeds (hundredths of a pixel a frame) from which a move reads as rushing in, rising or diving.
constexpr int32_t kLungeSpeed = 300;
constexpr int32_t kRiseSpeed = 300;
constexpr int32_t kDiveSpeed = 400;
// Frames a cast's palms stay out after the shot leaves them.
constexpr int32_t kCastFrames = 8;
// Pixels a held opponent's anchor may lie behind hers and still be over her, not behind her.
constexpr int32_t kOverHer = 6;

// How telling a use of a cell is: a cell takes the picture of its highest. The stance, crouch and walk
// are above every move: what a player sees most wins over a frame of a rare move.
enum TRank : int32_t {
    rkStand = 1,
    rkMovement,
    rkHold,
    rkMotion,
    rkSending,  // her objects strike while she does not
    rkStrike,
    rkNormalBonus = 8,
    rkWalking = 20,
    rkCrouching,
    rkStanding
};

struct TUse {
    TPoseSpec Pose;
    int32_t Rank = 0;
};

bool IsOwnCell(const TCensusCall& c) { return c.Sheet == 0 && c.Cell >= 0 && c.Cell < kFigureCells; }

// What one action does, over all its calls.
struct TMoveFacts {
    int32_t FirstOn = INT32_MAX;
    int32_t LastOn = -1;
    int32_t FirstShot = -1;
    uint8_t ShotPosture = psStand;
    int32_t LastFlash = -1;
    bool Holds = false;
    int32_t FirstHeld = INT32_MAX;  // in play
    bool Grabs = false;
    uint8_t StrikePosture = psStand;
    int32_t MostForward = 0;
    int32_t MostBackward = 0;
    int32_t MostUp = 0;
    int32_t StrikeVelocityX = 0;  // at the first frame with the attack on, in play
    int32_t StrikeVelocityY = 0;
    int32_t Postures[4] = {};
    bool HasAttack() const { return LastOn >= 0; }
    uint8_t MainPosture() const {
        return static_cast<uint8_t>(std::max_element(std::begin(Postures), std::end(Postures)) - Postures);
    }
};

bool IsAttackingKind(const TCensus& census, int32_t kind) {
    return std::binary_search(census.AttackingKinds.begin(), census.AttackingKinds.end(), kind);
}

TMoveFacts FactsOf(const TCensus& census, const std::vector<const TCensusCall*>& calls) {
    TMoveFacts f;
    // Postures and speeds from the played calls where there are any: the rows do not always say them.
    const bool played =
        std::any_of(calls.begin(), calls.end(), [](const TCensusCall* c) { return !c->FromDefinition; });
    for (const TCensusCall* c : calls) {
        if (c->AttackOn) {
            if (c->Frame < f.FirstOn) {
                f.FirstOn = c->Frame;
                if (!c->FromDefinition || !played) f.StrikePosture = c->Posture;
            }
            f.LastOn = std::max(f.LastOn, c->Frame);
        }
        if (c->Grabbing) f.Grabs = true;
        if (c->Holding) f.Holds = true;
        if (c->Holding && !c->FromDefinition) f.FirstHeld = std::min(f.FirstHeld, c->Frame);
        if (c->Flash) f.LastFlash = std::max(f.LastFlash, c->Frame);
        // A shot leaves her when she asks for a striking kind, or when an object of hers strikes first.
        const bool shot = (c->Spawn != 0 && IsAttackingKind(census, c->Spawn)) || c->ShotsOn;
        if (shot && (f.FirstShot < 0 || c->Frame < f.FirstShot)) {
            f.FirstShot = c->Frame;
            f.ShotPosture = c->Posture;
        }
        if (c->FromDefinition && played) continue;
        f.Postures[std::min<int32_t>(c->Posture == psAirLocked ? psAir : c->Posture, 3)] += 1;
        f.MostForward = std::max(f.MostForward, c->VelocityX);
        f.MostBackward = std::max(f.MostBackward, -c->VelocityX);
        if (c->Posture != psStand || c->VelocityY > 0) f.MostUp = std::max(f.MostUp, c->VelocityY);
    }
    // The strike's posture: where the attack first comes on in play.
    for (const TCensusCall* c : calls) {
        if (!c->FromDefinition && c->AttackOn && c->Frame == f.FirstOn) {
            f.StrikePosture = c->Posture;
            f.StrikeVelocityX = c->VelocityX;
            f.StrikeVelocityY = c->VelocityY;
            break;
        }
    }
    if (f.StrikePosture == psAirLocked) f.StrikePosture = psAir;
    if (f.ShotPosture == psAirLocked) f.ShotPosture = psAir;
    return f;
}

struct TButton {
    TMoveLook Look;
    int8_t Amount;
};

// Light punch, heavy punch, light kick, heavy kick.
TButton ButtonLook(int32_t b) {
    return TButton{b < 2 ? TMoveLook::Punch : TMoveLook::Kick, static_cast<int8_t>(b % 2 == 0 ? 1 : 3)};
}

// A button's normal: one a button starts from a start, or at some distance from the opponent (a near or far
// version).
std::optional<TButton> ButtonOf(const TCensus& census, int32_t action) {
    for (const auto& start : census.Buttons) {
        for (size_t b = 0; b < start.size(); ++b) {
            if (start[b] == action) return ButtonLook(static_cast<int32_t>(b));
        }
    }
    for (const TCensusChoice& c : census.Choices) {
        if (c.Action == action) return ButtonLook(c.Button);
    }
    return std::nullopt;
}

// What tells a move's limb and shape where her buttons' normals do not: its name, else the buttons that
// enter it at the end of a command.
struct TMoveReading {
    std::optional<TMoveLook> Limb;
    bool Named = false;  // the limb is the name's
    bool Rising = false;
    bool Dive = false;
    bool Sweep = false;
};

std::optional<TMoveLook> EnteredLimb(const TCensus& census, int32_t action) {
    bool punch = false;
    bool kick = false;
    for (const TCensusEntry& e : census.Entries) {
        if (e.Action != action) continue;
        if (e.Button < 2) {
            punch = true;
        } else {
            kick = true;
        }
    }
    if (punch == kick) return std::nullopt;
    return punch ? TMoveLook::Punch : TMoveLook::Kick;
}

TMoveReading ReadingOf(const TCensus& census, int32_t action) {
    TNamedMove named;
    for (const TCensusName& n : census.Names) {
        if (n.Action == action && n.Name != nullptr) named = ReadMoveName(n.Name);
    }
    return TMoveReading{named.Limb ? named.Limb : EnteredLimb(census, action), named.Limb.has_value(),
                        named.Rising, named.Dive, named.Sweep};
}

std::optional<TMoveLook> TableLook(std::span<const TMoveLookEntry> looks, int32_t action) {
    for (const TMoveLookEntry& e : looks) {
        if (e.Action == action) return e.Look;
    }
    return std::nullopt;
}

// A strike in the air that its name calls a dive, or that plunges down and forward.
bool DivesIn(uint8_t posture, bool normal, const TMoveFacts& f, const TMoveReading& reading) {
    if (posture < psAir) return false;
    return reading.Dive || (!normal && f.StrikeVelocityY <= -kDiveSpeed && f.StrikeVelocityX >= kLungeSpeed);
}

// A strike with no limb of its own (neither button, name nor command tells) is a punch, unless it dives
// or sweeps: those are kicks.
TPose StrikePose(std::optional<TMoveLook> look, uint8_t posture, bool normal, const TMoveFacts& f,
                 const TMoveReading& reading) {
    const bool down = look == TMoveLook::KickDown;
    const bool dive = down || DivesIn(posture, normal, f, reading);
    const bool kick = down || look == TMoveLook::Kick || (!look && (dive || reading.Sweep));
    if (kick && reading.Sweep) return TPose::CrouchKick;
    const TPose rising = kick ? TPose::RisingKick : TPose::RisingStrike;
    if (posture >= psAir) {
        if (dive && kick) return TPose::DiveKick;
        if (reading.Rising || (!normal && f.Postures[psStand] > 0 && f.MostUp > kRiseSpeed)) return rising;
        return kick ? TPose::AirKick : TPose::AirPunch;
    }
    if (reading.Rising || (!normal && f.MostUp > kRiseSpeed)) return rising;
    if (posture == psCrouch) return kick ? TPose::CrouchKick : TPose::CrouchPunch;
    if (!kick && (look == TMoveLook::Lunge || (!normal && f.MostForward > kLungeSpeed))) return TPose::Lunge;
    return kick ? TPose::StandKick : TPose::StandPunch;
}

TPhase StrikePhase(const TMoveFacts& f, const TCensusCall& c) {
    if (c.AttackOn) return TPhase::Strike;
    if (c.Frame > f.LastOn) return TPhase::Recovery;
    return TPhase::WindUp;
}

TPhase CastPhase(int32_t firstShot, int32_t frame) {
    if (frame < firstShot) return TPhase::WindUp;
    return frame <= firstShot + kCastFrames ? TPhase::Strike : TPhase::Recovery;
}

TUse Movement(TPose pose, int32_t rank) { return TUse{TPoseSpec{.Pose = pose}, rank}; }

// A throw, from the first frame she holds the opponent in play: where the opponent is (rows alone do not
// say: hooks move it) gives the picture, as a way round her shoulders (Turn: 0 in front, 45 high in front,
// 90 overhead, 135 over the shoulder behind, 180 behind her). Held below her shoulders in front she lifts
// it, higher she carries it; the frame she strikes it or lets it fly is the toss, towards its side (a cell
// shown both lifting and tossing shows the toss); the frames after follow it through, forward or behind.
// A cell shown while she swings the opponent round her (`swung`) holds it up overhead: every frame of the
// swing shows it, so one picture serves them all.
std::optional<TUse> ThrowUse(const TMoveFacts& f, const TCensusCall& c, int8_t amount, bool swung) {
    if (c.Frame < f.FirstHeld || f.FirstHeld == INT32_MAX) return std::nullopt;
    if (c.FromDefinition) return TUse{};  // the played frames decide
    auto throwing = [&](TPhase phase, int16_t turn, int32_t rank) {
        return TUse{TPoseSpec{.Pose = TPose::Throw, .Turn = turn, .Amount = amount, .Phase = phase}, rank};
    };
    // Pixels, for a figure some 55 tall: her shoulders, and the held body's middle over its anchor.
    constexpr int32_t kShoulders = 44;
    constexpr int32_t kHeldMiddle = 20;
    const int32_t forward = c.HeldForward / 100;
    const int32_t above = c.HeldUp / 100 + kHeldMiddle - kShoulders;
    const int16_t side = forward < 0 ? 180 : 0;
    if (c.AttackOn) return throwing(TPhase::Strike, side, rkStrike + 1);
    if (!c.Holding) return throwing(TPhase::Recovery, side, rkMotion);
    if (swung) return throwing(TPhase::Hold, 90, rkStrike);
    if (forward < -kOverHer) return throwing(TPhase::Hold, above >= 0 ? 135 : 180, rkStrike);
    if (above < 0) return throwing(TPhase::WindUp, 0, rkStrike);
    return throwing(TPhase::Hold, forward >= above ? 45 : 90, rkStrike);
}

// Cells an action shows in play while the opponent it holds goes round her, from ahead of her to behind
// her and back (or the other way): she swings it.
std::set<int32_t> SwungCells(const std::vector<const TCensusCall*>& calls) {
    struct TSides {
        int32_t Last = 0;  // +1 ahead, -1 behind, 0 not yet seen on either side
        int32_t Changes = 0;
    };
    std::map<int32_t, TSides> sides;
    for (const TCensusCall* c : calls) {
        if (c->FromDefinition || !c->Holding || c->AttackOn || !IsOwnCell(*c)) continue;
        const int32_t forward = c->HeldForward / 100;
        const int32_t side = forward > kOverHer ? 1 : (forward < -kOverHer ? -1 : 0);
        TSides& s = sides[c->Cell];
        if (side == 0 || side == s.Last) continue;
        if (s.Last != 0) s.Changes += 1;
        s.Last = side;
    }
    std::set<int32_t> swung;
    for (const auto& [cell, s] : sides) {
        if (s.Changes >= 2) swung.insert(cell);
    }
    return swung;
}

// The picture of one call of an action of common number (movement and the round start); nullopt for the
// moves that are read from what they do.
std::optional<TUse> CommonActionUse(int32_t action, const TMoveFacts& f, const TCensusCall& c,
                                    const std::vector<int32_t>& landings) {
    switch (action) {
        case actStand:
        case actTurnStand: return Movement(TPose::Stand, rkStanding);
        case actWalkForward:
        case actWalkBack: return Movement(TPose::Walk, rkWalking);
        case actCrouchDown:
        case actCrouch:
        case actStandUp:
        case actTurnCrouch: return Movement(TPose::Crouch, rkCrouching);
        case actJumpUp:
        case actJumpForward:
        case actJumpBack: return Movement(TPose::Jump, rkMovement);
        case actAirForward:
        case actAirNeutral:
        case actAirBack:
        case actAirAfterAttack: return Movement(c.VelocityY > 0 ? TPose::Jump : TPose::Fall, rkMovement);
        case actLand:
        case actLandLong:
        case actWakeUp:
        case actLandRecover:
        case actKnockdownRecover: return Movement(TPose::Land, rkMovement);
        case actBackStep: return Movement(TPose::BackStep, rkHold);
        case actRoundIntro:
            // Ranked as a stance: where the pose ends in the fighter's stance cells, they keep breathing.
            if (!f.HasAttack()) return Movement(TPose::Intro, rkStand);
            return std::nullopt;
        default: break;
    }
    if (!f.HasAttack() && std::binary_search(landings.begin(), landings.end(), action)) {
        return Movement(TPose::Land, rkMovement);
    }
    return std::nullopt;
}

TUse MoveUse(const TMoveFacts& f, const TCensusCall& c, std::optional<TMoveLook> tableLook,
             std::optional<TButton> button, const TMoveReading& reading, bool swung) {
    const bool super = f.LastFlash >= 0;
    const int8_t amount = button ? button->Amount : static_cast<int8_t>(super ? 3 : 2);
    auto use = [&](TPose pose, TPhase phase, int32_t rank) {
        return TUse{TPoseSpec{.Pose = pose, .Amount = amount, .Phase = phase}, rank};
    };
    const int32_t phaseRank = [&] {
        if (!f.HasAttack()) return static_cast<int32_t>(rkHold);
        return static_cast<int32_t>(c.AttackOn ? rkStrike : rkMotion);
    }();
    if (f.Holds) {
        if (const std::optional<TUse> thrown = ThrowUse(f, c, amount, swung)) return *thrown;
    }
    if (c.Holding) return use(TPose::Throw, f.HasAttack() ? StrikePhase(f, c) : TPhase::Strike, rkStrike);
    if (c.Flash || (super && c.Frame <= f.LastFlash && !c.AttackOn)) {
        return use(TPose::SuperFlash, TPhase::WindUp, rkHold);
    }
    // Her objects strike before she does: she is sending them.
    if (!tableLook && f.HasAttack() && c.ShotsOn && !c.AttackOn && c.Frame < f.FirstOn)
        return use(TPose::Cast, TPhase::Strike, rkSending);
    // Blows that only her objects strike are sent: a cast, even where a button starts it; so is a move
    // whose name says neither a limb nor a shape and whose shot leaves as, or just before, its own blow
    // comes on.
    std::optional<TMoveLook> look = tableLook;
    const bool plain = !button && !reading.Named && !reading.Rising && !reading.Dive && !reading.Sweep;
    // Without a shot there is no gap to measure (a blowless move's first blow frame is INT32_MAX).
    const bool shot = f.FirstShot >= 0;
    const bool withBlow = plain && shot && f.FirstShot <= f.FirstOn && f.FirstOn - f.FirstShot <= kCastFrames;
    const bool sends = shot && (!f.HasAttack() || withBlow);
    if (!look && sends) {
        look = TMoveLook::Cast;
    } else if (!look && button) {
        look = button->Look;
    } else if (!look && (f.Holds || f.Grabs)) {
        look = TMoveLook::Grab;
    } else if (!look && !f.HasAttack()) {
        // A move that neither strikes nor sends a shot, read from how it moves.
        if (f.MainPosture() >= psAir)
            return use(c.VelocityY > 0 ? TPose::Jump : TPose::Fall, TPhase::Hold, rkMovement);
        if (f.MostForward > kLungeSpeed) return use(TPose::Lunge, TPhase::Hold, rkHold);
        if (f.MostBackward > kLungeSpeed) return use(TPose::BackStep, TPhase::Hold, rkHold);
        return use(TPose::Stand, TPhase::Hold, rkStand);
    }
    switch (look.value_or(TMoveLook::Punch)) {
        case TMoveLook::Grab:
            if (f.HasAttack()) return use(TPose::Grab, StrikePhase(f, c), phaseRank);
            return use(TPose::Grab, TPhase::WindUp, rkMotion);
        case TMoveLook::Cast:
            if (f.FirstShot >= 0) {
                // From a crouch the shot leaves a low fist.
                const TPose pose = f.ShotPosture == psCrouch ? TPose::CrouchPunch : TPose::Cast;
                const TPhase phase = CastPhase(f.FirstShot, c.Frame);
                return use(pose, phase, phase == TPhase::Strike ? rkStrike : rkMotion);
            }
            return use(TPose::Cast, f.HasAttack() ? StrikePhase(f, c) : TPhase::Hold, phaseRank);
        case TMoveLook::Charge: return use(TPose::Charge, TPhase::Hold, rkHold);
        default: break;
    }
    if (!f.HasAttack())
        return use(look == TMoveLook::Lunge ? TPose::Lunge : TPose::Stand, TPhase::Hold, rkHold);
    if (!look) look = reading.Limb;
    const uint8_t posture = f.StrikePosture;
    const TPhase phase = StrikePhase(f, c);
    // A leap from the floor into a strike in the air gathers on the floor first.
    if (posture >= psAir && phase == TPhase::WindUp && !c.FromDefinition && c.Posture < psAir)
        return use(TPose::Crouch, TPhase::Hold, phaseRank);
    const TPose pose = StrikePose(look, posture, button.has_value(), f, reading);
    // A move's blow that comes down out of the air onto a crouch (unguardable crouching) is driven down:
    // a heel or a fist into her head.
    if (!button && DrivenDown(c))
        return use(IsKickPose(pose) ? TPose::DiveKick : TPose::DivePunch, phase, phaseRank);
    return use(pose, phase, phaseRank);
}

// A use as the decision weighs it: how telling it is, and whether its move says its limb (a button, its
// name, the command that enters it) rather than striking with a fist for want of one.
struct TWeighed {
    int32_t Rank = 0;
    bool Told = false;
};

// On a tie, the move that says its limb wins over one that does not; between two buttons' normals, a
// wind-up shared by a punch and a kick draws the arm back: a knee raised before a punch reads as a kick.
bool WinsTie(const TPoseSpec& use, TWeighed weight, const TPoseSpec& held, TWeighed heldWeight) {
    if (weight.Told != heldWeight.Told) return weight.Told;
    return weight.Rank > rkNormalBonus && use.Phase == TPhase::WindUp && held.Phase == TPhase::WindUp &&
           IsStrikePose(use.Pose) && !IsKickPose(use.Pose) && IsKickPose(held.Pose);
}

bool IsPunch(TPose pose) {
    return pose == TPose::StandPunch || pose == TPose::CrouchPunch || pose == TPose::AirPunch;
}

// A button's normal punch whose cells a throw also shows once it holds the opponent: both fists on the
// blow (Turn), swung the way the throw holds the opponent in the normal's wind-up: driven up where it lifts
// it from low in front, else brought down from overhead. The normal still reads as one blow, and the same
// arms lift, carry and toss in the throw. Every cell the normal decides swings alike.
void SwingSharedNormals(const std::array<std::optional<TUse>, kFigureCells>& thrown,
                        const std::set<int32_t>& normals, TCellDecision& d) {
    std::map<int32_t, int16_t> swings;
    for (size_t cell = 0; cell < thrown.size(); ++cell) {
        const TPoseSpec& p = d.Pictures[cell];
        if (!thrown[cell] || !normals.contains(d.Action[cell]) || !IsPunch(p.Pose)) continue;
        int16_t& turn = swings[d.Action[cell]];
        if (turn == 0) turn = -90;
        if (p.Phase == TPhase::WindUp && thrown[cell]->Pose.Phase == TPhase::WindUp) turn = 90;
    }
    for (size_t cell = 0; cell < thrown.size(); ++cell) {
        const auto at = swings.find(d.Action[cell]);
        if (at != swings.end() && IsPunch(d.Pictures[cell].Pose)) d.Pictures[cell].Turn = at->second;
    }
}

}  // namespace

bool DrivenDown(const TCensusCall& c) {
    return !c.FromDefinition && c.AttackOn && c.Overhead && c.Posture >= psAir && c.VelocityY < 0;
}

const char* PoseName(TPose pose) {
    static constexpr const char* kNames[] = {
        "Stand",        "HitHigh",     "HitMid",     "HitLow",   "CrouchHit",  "Crouch",   "Flight",
        "Launch",       "Bounce",      "Lying",      "Spin",     "Slam",       "Wall",     "GuardStand",
        "GuardCrouch",  "GuardAir",    "Jump",       "Fall",     "Land",       "Walk",     "StandPunch",
        "StandKick",    "CrouchPunch", "CrouchKick", "AirPunch", "AirKick",    "DiveKick", "DivePunch",
        "RisingStrike", "RisingKick",  "Lunge",      "BackStep", "Grab",       "Throw",    "Cast",
        "Charge",       "Taunt",       "Intro",      "Win",      "SuperFlash", "Effect"};
    const auto i = static_cast<size_t>(pose);
    return i < std::size(kNames) ? kNames[i] : "?";
}

const char* PhaseName(TPhase phase) {
    static constexpr const char* kNames[] = {"Hold", "WindUp", "Strike", "Recovery"};
    const auto i = static_cast<size_t>(phase);
    return i < std::size(kNames) ? kNames[i] : "?";
}

void AddDefinitionCalls(const kit::FighterDef& def, TCensus& census) {
    auto addDef = [&](int32_t action, const kit::ActionDef* d) {
        if (d == nullptr) return;
        bool carried = false;
        for (const kit::ActionRow& row : d->Rows) {
            if (row.Off) carried = false;
            const bool on = row.On.has_value() || carried;
            if (row.On && !d->AttackOffEveryFrame) carried = true;
            TCensusCall call;
            call.Action = action;
            call.Frame = row.At.First;
            call.Sheet = row.Sheet == kit::kKeep ? 0 : row.Sheet;
            call.AttackOn = on;
            call.Grabbing = on && row.On && (row.On->Codes[0] == hrGrab || row.On->Codes[0] == hrThrow);
            call.Holding = row.HeldEntry != kit::kKeep;
            call.Posture = static_cast<uint8_t>(d->Posture == kit::kKeep ? psStand : d->Posture);
            call.Spawn = row.Spawn ? row.Spawn->Kind : 0;
            call.FromDefinition = true;
            if (row.Cell != kit::kKeep) {
                call.Cell = row.Cell;
                census.Calls.push_back(call);
            }
            // A loop shows CellLoop[(frame div LoopFrames) mod size] on each frame of its band: a call
            // where the cell changes, over one round of the loop at most.
            if (row.CellLoop.empty()) continue;
            const int32_t step = std::max(row.LoopFrames, 1);
            const auto size = static_cast<int32_t>(row.CellLoop.size());
            const auto last = static_cast<int32_t>(
                std::min<int64_t>(row.At.Last, int64_t{row.At.First} + int64_t{size} * step - 1));
            int32_t shown = -1;
            for (int32_t frame = row.At.First; frame <= last; ++frame) {
                const int32_t cell = row.CellLoop[static_cast<size_t>(frame / step % size)];
                if (cell == shown) continue;
                shown = cell;
                call.Cell = cell;
                call.Frame = frame;
                census.Calls.push_back(call);
            }
        }
    };
    for (int32_t i = 0; i < kit::kOverrideCount; ++i) {
        if (const kit::Routine* r = kit::OverrideAt(def.Overrides, i)) addDef(kit::OverrideAction(i), r->Def);
    }
    for (const kit::OwnAction& own : def.OwnActions) {
        addDef(own.Action, own.Handler.Def);
        census.Names.push_back({own.Action, kit::RoutineName(own.Handler)});
    }
}

TCellDecision DecideCells(const TCensus& census, std::span<const TMoveLookEntry> looks) {
    std::map<int32_t, std::vector<const TCensusCall*>> byAction;
    std::vector<int32_t> landings;
    for (const TCensusCall& c : census.Calls) {
        byAction[c.Action].push_back(&c);
        if (!c.FromDefinition && c.LandingAction != actStand) landings.push_back(c.LandingAction);
    }
    std::sort(landings.begin(), landings.end());

    TCellDecision d;
    std::array<TWeighed, kFigureCells> weights{};
    // What a throw shows in each cell it shows from the frame it holds the opponent on (its most telling
    // use), and the buttons' normals.
    std::array<std::optional<TUse>, kFigureCells> thrown{};
    std::set<int32_t> normals;
    auto offer = [&](int32_t cell, const TUse& use, bool told, int32_t action, int32_t frame) {
        const auto at = static_cast<size_t>(cell);
        const TWeighed weight{use.Rank, told};
        if (use.Rank < weights[at].Rank) return;
        if (use.Rank == weights[at].Rank && !WinsTie(use.Pose, weight, d.Pictures[at], weights[at])) return;
        weights[at] = weight;
        d.Pictures[at] = use.Pose;
        d.Action[at] = action;
        d.Frame[at] = frame;
    };
    for (auto& [action, calls] : byAction) {
        std::stable_sort(calls.begin(), calls.end(),
                         [](const TCensusCall* a, const TCensusCall* b) { return a->Frame < b->Frame; });
        const TMoveFacts facts = FactsOf(census, calls);
        const std::optional<TMoveLook> tableLook = TableLook(looks, action);
        const std::optional<TButton> button = ButtonOf(census, action);
        const TMoveReading reading = ReadingOf(census, action);
        const bool told = tableLook || button || reading.Limb;
        const std::set<int32_t> swung = facts.Holds ? SwungCells(calls) : std::set<int32_t>{};
        if (button) normals.insert(action);
        // Frames the play showed on another sheet (an object hid her behind its cell): the rows' own cell
        // of that frame is never shown.
        std::set<int32_t> hidden;
        for (const TCensusCall* c : calls) {
            if (!c->FromDefinition && c->Sheet != 0) hidden.insert(c->Frame);
        }
        // A cell the move shows as its blow comes down out of the air onto a crouch shows that on every
        // frame of the move's blow.
        std::map<int32_t, const TCensusCall*> drivenDown;
        for (const TCensusCall* c : calls) {
            if (!button && IsOwnCell(*c) && DrivenDown(*c)) drivenDown.emplace(c->Cell, c);
        }
        // Runs of cells (stride, breath) by the order the action first shows them.
        std::vector<int32_t> order;
        for (const TCensusCall* c : calls) {
            if (!IsOwnCell(*c) || (c->FromDefinition && hidden.contains(c->Frame))) continue;
            std::optional<TUse> use = CommonActionUse(action, facts, *c, landings);
            if (!use) {
                const auto down = drivenDown.find(c->Cell);
                const TCensusCall& shown = c->AttackOn && down != drivenDown.end() ? *down->second : *c;
                use = MoveUse(facts, shown, tableLook, button, reading, swung.contains(c->Cell));
                // A button's normal keeps the cells it shows: the chains and supers that show them again
                // borrow its picture. A grab reaching out, or a blow coming down out of the air, in a cell a
                // normal only winds up or recovers in takes it, though: the cell must reach where it lands.
                const bool reaches = (c->Grabbing && !c->Holding) || DrivenDown(*c);
                if (button) {
                    use->Rank += rkNormalBonus;
                } else if (reaches && use->Pose.Phase == TPhase::Strike) {
                    use->Rank += rkMotion + rkNormalBonus + 1 - rkStrike;
                }
            }
            if (facts.Holds && !button && use->Pose.Pose == TPose::Throw) {
                std::optional<TUse>& t = thrown[static_cast<size_t>(c->Cell)];
                if (!t || use->Rank > t->Rank) t = use;
            }
            if (use->Pose.Pose == TPose::Walk || use->Pose.Pose == TPose::Stand) {
                auto at = std::find(order.begin(), order.end(), c->Cell);
                if (at == order.end()) at = order.insert(order.end(), c->Cell);
                use->Pose.Step = static_cast<int8_t>((at - order.begin()) % 4);
            }
            offer(c->Cell, *use, told, action, c->Frame);
        }
    }
    SwingSharedNormals(thrown, normals, d);
    // Cells only objects show: a double of the fighter that strikes, or an effect.
    for (const TCensusObjectCell& o : census.ObjectCells) {
        if (weights[static_cast<size_t>(o.Cell)].Rank != 0) continue;
        const TUse use =
            IsAttackingKind(census, o.Kind)
                ? TUse{TPoseSpec{.Pose = TPose::Lunge, .Amount = 3, .Phase = TPhase::Strike}, rkHold}
                : TUse{TPoseSpec{.Pose = TPose::Effect}, rkHold};
        offer(o.Cell, use, false, o.Action, o.Frame);
    }
    return d;
}

TCellPictures DecideCellPictures(const TCensus& census, std::span<const TMoveLookEntry> looks) {
    return DecideCells(census, looks).Pictures;
}

int32_t CharacterOf(const TFighterArt& art) {
    const kit::FighterDef* def = art.Title != nullptr ? FindFighterDef(art.Title) : nullptr;
    if (def == nullptr || def->CharacterId < 0 || def->CharacterId >= kFighterCount) return -1;
    return def->CharacterId;
}

const TCensus& OwnCensus(const TFighterArt& art) {
    static std::array<std::optional<TCensus>, kFighterCount> known;
    static const TCensus kNone{};
    const int32_t id = CharacterOf(art);
    if (id < 0) return kNone;
    std::optional<TCensus>& census = known[static_cast<size_t>(id)];
    if (!census) {
        census = TakeCensus(*FindFighterDef(art.Title), art);
        AddDefinitionCalls(*FindFighterDef(art.Title), *census);
    }
    return *census;
}

const TCellDecision& OwnCellDecision(const TFighterArt& art) {
    static std::array<std::optional<TCellDecision>, kFighterCount> known;
    static const TCellDecision kStanding{};
    const int32_t id = CharacterOf(art);
    if (id < 0) return kStanding;
    std::optional<TCellDecision>& decision = known[static_cast<size_t>(id)];
    if (!decision) decision = DecideCells(OwnCensus(art), MoveLooks(id));
    return *decision;
}

const TCellPictures& OwnCellPictures(const TFighterArt& art) { return OwnCellDecision(art).Pictures; }

}  // namespace assetkit
