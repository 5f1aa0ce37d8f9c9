// A fighter's own moves: stepping, striking with a fist or a foot, grabbing and throwing, casting,
// gathering power, taunting, the round-start and winning poses. A strike runs wind-up, strike, recovery;
// on the strike the limb's end reaches the cell's attack box, which stays where the fight puts it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assets/figure_joints.h"
#include "tools/assets/move_reach.h"

namespace assetkit {
namespace {

constexpr double kUpperArm = 0.2;  // of the height
constexpr double kForearm = 0.19;
constexpr double kThigh = 0.26;
constexpr double kShin = 0.27;
// The highest a diving figure's top goes above its anchor: the picture has room for a standing figure's
// accent above that.
constexpr double kDiveTop = 1.2;
// A dive kick's foot this low (of the height) is driven down to the bottom of the figure.
constexpr double kDrivenLow = 0.1;

TPoint2 Plus(TPoint2 a, TPoint2 b) { return TPoint2{a.X + b.X, a.Y + b.Y}; }
TPoint2 Lerp(TPoint2 a, TPoint2 b, double t) { return TPoint2{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; }

// A two-bone limb from `root` with its end as near `target` as the bones allow. The middle joint bends to
// the left of the root-to-target line when `bend` is +1 (a knee up on a forward kick, forward on a
// standing leg), to the right when -1 (an elbow under a punch).
void Reach(TPoint2 root, TPoint2 target, double upper, double lower, double bend, TPoint2& mid,
           TPoint2& end) {
    const double dx = target.X - root.X;
    const double dy = target.Y - root.Y;
    const double full = std::max(1e-6, std::hypot(dx, dy));
    const double d = std::clamp(full, std::abs(upper - lower) + 0.5, upper + lower - 0.01);
    const double ux = dx / full;
    const double uy = dy / full;
    end = TPoint2{root.X + ux * d, root.Y + uy * d};
    const double along = (upper * upper - lower * lower + d * d) / (2.0 * d);
    const double side = std::sqrt(std::max(0.0, upper * upper - along * along)) * bend;
    mid = TPoint2{root.X + ux * along - uy * side, root.Y + uy * along + ux * side};
}

// How far the figure must move forward for a limb of `length` from `root` to reach `end` with a little
// bend left; 0 when it already does.
double StepToReach(TPoint2 root, TPoint2 end, double length) {
    const double l = length * 0.97;
    const double dx = end.X - root.X;
    const double dy = end.Y - root.Y;
    if (std::hypot(dx, dy) <= l) return 0.0;
    if (std::abs(dy) >= l) return std::max(0.0, dx);
    return std::max(0.0, dx - std::sqrt(l * l - dy * dy));
}

// What is left once the figure has stepped level with `end`: how far it must rise (or, negative, sink) for
// the limb to reach a box far above or below it, such as the point of an object that shows the figure.
double RiseToReach(TPoint2 root, TPoint2 end, double length) {
    const double l = length * 0.97;
    const double dy = end.Y - root.Y;
    if (std::abs(dy) <= l) return 0.0;
    return dy > 0.0 ? dy - l : dy + l;
}

void MoveUpperBody(TJoints& j, double dx, double dy) {
    for (TPoint2* p : {&j.Neck, &j.HeadCentre, &j.ElbowBack, &j.HandBack, &j.ElbowFront, &j.HandFront}) {
        p->X += dx;
        p->Y += dy;
    }
}

void MoveAll(TJoints& j, double dx, double dy) {
    for (TPoint2* p : All(j)) {
        p->X += dx;
        p->Y += dy;
    }
}

// Raises the figure by `rise` (lowers it when negative). A figure on the floor keeps its feet there: it
// bends its knees to go lower, and straightens them to go higher, leaving the floor only for what its legs
// cannot give.
void RiseOrSquat(TJoints& j, const TBuild& b, double rise, bool onFloor) {
    if (!onFloor || rise == 0.0) {
        MoveAll(j, 0.0, rise);
        return;
    }
    const double h = b.Height;
    const double leg = (kThigh + kShin) * h * 0.99;
    double legs = rise;
    if (rise > 0.0) {
        for (TPoint2 foot : {j.FootFront, j.FootBack}) {
            const double dx = j.Hip.X - foot.X;
            const double highest = std::abs(dx) < leg ? foot.Y + std::sqrt(leg * leg - dx * dx) : j.Hip.Y;
            legs = std::min(legs, std::max(0.0, highest - j.Hip.Y));
        }
    }
    MoveUpperBody(j, 0.0, legs);
    j.Hip.Y += legs;
    Reach(j.Hip, j.FootFront, kThigh * h, kShin * h, 1.0, j.KneeFront, j.FootFront);
    Reach(j.Hip, j.FootBack, kThigh * h, kShin * h, 1.0, j.KneeBack, j.FootBack);
    MoveAll(j, 0.0, rise - legs);
}

// The legs put back under the hips: each knee bent between its hip and its foot.
void LegsUnder(TJoints& j, double h) {
    Reach(j.Hip, j.FootFront, kThigh * h, kShin * h, 1.0, j.KneeFront, j.FootFront);
    Reach(j.Hip, j.FootBack, kThigh * h, kShin * h, 1.0, j.KneeBack, j.FootBack);
}

// A body lunging into a blow, `u` of the way (0 to 1) from where it stands: for a punch the hips drop
// and go forward over a long stride, the torso leaning in after the fist; for a kick the hips go forward
// over the standing foot, the torso leaning back from the leg (from a crouch it slides in low, bent over
// it). From a crouch the hips stay low.
void Lunged(TJoints& j, double h, double u, bool kick, bool crouched) {
    if (kick) {
        j.Hip.X += 0.22 * h * u;
        MoveUpperBody(j, 0.22 * h * u, 0.0);
        if (!crouched) TurnUpperBody(j, 18.0 * u);
        j.FootBack.X += 0.12 * h * u;
        Reach(j.Hip, j.FootBack, kThigh * h, kShin * h, 1.0, j.KneeBack, j.FootBack);
        return;
    }
    const double drop = crouched ? 0.0 : 0.12 * h * u;
    const double forward = (crouched ? 0.12 : 0.24) * h * u;
    j.Hip.X += forward;
    j.Hip.Y -= drop;
    MoveUpperBody(j, forward, -drop);
    TurnUpperBody(j, -(crouched ? 10.0 : 16.0) * u);
    j.FootFront.X += (crouched ? 0.2 : 0.4) * h * u;
    j.FootBack.X -= 0.06 * h * u;
    LegsUnder(j, h);
}

// The fist leads a blow thrown low out of a long stride: the front knee and foot stay a little behind it.
void KnockLeadsTheStride(TJoints& j, const TBuild& b) {
    const double h = b.Height;
    const double front = std::max(j.KneeFront.X, j.FootFront.X);
    const double over = front - (j.HandFront.X - 0.04 * h);
    if (over <= 0.0) return;
    j.FootFront.X -= over;
    Reach(j.Hip, j.FootFront, kThigh * h, kShin * h, 1.0, j.KneeFront, j.FootFront);
    // A knee bent up over a foot pulled in close may still poke out: then the foot goes back further.
    const double still = j.KneeFront.X - (j.HandFront.X - 0.04 * h);
    if (still > 0.0) {
        j.FootFront.X -= still;
        Reach(j.Hip, j.FootFront, kThigh * h, kShin * h, 1.0, j.KneeFront, j.FootFront);
    }
}

// A limb of `length` from the hips (a kick) or the shoulders (a punch) that cannot reach `end` from where
// the body stands: the body lunges as far as it needs, and where even its deepest lunge falls short it
// steps in the rest of the way, the back foot trailing as far behind as the leg allows.
void LungeInto(TJoints& j, const TBuild& b, TPoint2 end, bool kick, bool crouched) {
    const double h = b.Height;
    const double length = kick ? (kThigh + kShin) * h : (kUpperArm + kForearm) * h;
    auto short_ = [&](const TJoints& t) { return StepToReach(kick ? t.Hip : t.Neck, end, length); };
    if (short_(j) <= 0.0) return;
    constexpr int32_t kSteps = 20;
    const TJoints stance = j;
    for (int32_t i = 1; i <= kSteps; ++i) {
        j = stance;
        Lunged(j, h, static_cast<double>(i) / kSteps, kick, crouched);
        if (short_(j) <= 0.0) return;
    }
    const double backFoot = j.FootBack.X;
    MoveAll(j, short_(j), 0.0);
    const double leg = (kThigh + kShin) * h * 0.99;
    const double rise = j.Hip.Y - j.FootBack.Y;
    const double trail = std::abs(rise) < leg ? std::sqrt(leg * leg - rise * rise) : 0.0;
    j.FootBack.X = std::max(backFoot, j.Hip.X - trail);
    Reach(j.Hip, j.FootBack, kThigh * h, kShin * h, 1.0, j.KneeBack, j.FootBack);
}

// The point of the attack box (anchor-relative, y down) nearest `p` (y up).
TPoint2 IntoBox(TPoint2 p, const TBox& box) {
    return TPoint2{std::clamp(p.X, static_cast<double>(box.X1) + 1.0, static_cast<double>(box.X2) - 1.0),
                   std::clamp(p.Y, static_cast<double>(-box.Y2) + 1.0, static_cast<double>(-box.Y1) - 1.0)};
}

enum class TLimb : uint8_t { FrontArm, BothArms, FrontLeg };

struct TStrikeShape {
    TLimb Limb;
    TPoint2 Natural;    // where the limb's end goes when nothing else says (heights of the figure)
    TPoint2 Chamber;    // where it is drawn back to on the wind-up
    double LeanStrike;  // degrees the upper body turns on the strike (negative: into it)
    double LeanWindUp;
    bool LowAlongFloor;  // a sweep keeps to the floor and reaches the box's span only
};

TStrikeShape ShapeOf(TPose pose, double t) {
    switch (pose) {
        case TPose::StandPunch:
            return {TLimb::FrontArm, {0.40 + 0.14 * t, 0.72}, {0.04, 0.7},
                    -6.0 - 10.0 * t, 6.0 + 6.0 * t,           false};
        case TPose::StandKick:
            return {
                TLimb::FrontLeg, {0.40 + 0.16 * t, 0.6 + 0.14 * t}, {0.16, 0.22}, 8.0 + 8.0 * t, 4.0, false};
        case TPose::CrouchPunch:
            // Straightening out of the crouch's forward lean as the fist goes out.
            return {TLimb::FrontArm, {0.4 + 0.16 * t, 0.38}, {0.0, 0.34}, 16.0 - 6.0 * t, 8.0, false};
        case TPose::CrouchKick:
            // A light one a shin's width off the floor, into the ankles; a heavy one sweeps the floor.
            return {
                TLimb::FrontLeg, {0.5 + 0.1 * t, 0.1 - 0.05 * t}, {0.14, 0.06}, 10.0 + 8.0 * t, 2.0, true};
        case TPose::AirPunch:
            return {TLimb::FrontArm, {0.36 + 0.16 * t, 0.62}, {0.04, 0.62}, -8.0 - 8.0 * t, 6.0, false};
        case TPose::AirKick:
            return {TLimb::FrontLeg, {0.42 + 0.1 * t, 0.35}, {0.12, 0.3}, 10.0 + 6.0 * t, 4.0, false};
        case TPose::DiveKick:
            // The foot driven down and forward, the body leaning back over it.
            return {TLimb::FrontLeg, {0.3 + 0.06 * t, 0.14}, {0.1, 0.32}, 16.0 + 6.0 * t, 6.0, false};
        case TPose::DivePunch:
            // The fist driven down and forward, the body over it.
            return {TLimb::FrontArm, {0.3 + 0.06 * t, 0.14}, {0.04, 0.62}, -10.0 - 6.0 * t, 6.0, false};
        case TPose::RisingStrike:
            // The fist driving up past the chin, clear of the head and its mark.
            return {TLimb::FrontArm, {0.24 + 0.06 * t, 0.8 + 0.04 * t},
                    {0.06, 0.42},    10.0 + 6.0 * t,
                    -10.0,           false};
        case TPose::RisingKick:
            return {
                TLimb::FrontLeg, {0.24 + 0.08 * t, 0.86 + 0.1 * t}, {0.14, 0.3}, 16.0 + 6.0 * t, -6.0, false};
        case TPose::Lunge:
            return {TLimb::FrontArm, {0.5 + 0.1 * t, 0.62}, {0.06, 0.6}, -16.0 - 8.0 * t, -6.0, false};
        case TPose::Grab: return {TLimb::BothArms, {0.36, 0.7}, {0.1, 0.62}, -8.0, 4.0, false};
        case TPose::Cast:
            return {t > 0.0 ? TLimb::BothArms : TLimb::FrontArm,
                    {0.38 + 0.06 * t, 0.68},
                    {-0.06, 0.52},
                    -4.0 - 4.0 * t,
                    8.0,
                    false};
        default: return {TLimb::FrontArm, {0.3, 0.7}, {0.04, 0.7}, 0.0, 0.0, false};
    }
}

// How much further (of the height) a normal with no attack box of its own reaches: the body steps into
// the blow, so that the fist or foot gets where the computer players strike from.
double FreeReach(TPose pose, double t) {
    switch (pose) {
        case TPose::StandPunch: return 0.22;
        case TPose::StandKick: return 0.22 - 0.02 * t;
        case TPose::CrouchPunch: return 0.2 - 0.02 * t;
        case TPose::CrouchKick: return 0.16 + 0.02 * t;
        case TPose::AirPunch:
        case TPose::AirKick: return 0.24;
        default: return 0.0;
    }
}

// 0 for a light strike to 1 for a heavy one.
double Heaviness(const TPoseSpec& pose) { return (std::clamp<int32_t>(pose.Amount, 1, 3) - 1) / 2.0; }

// A punch turned through a blow (a throw shares its cells) swings both fists.
bool SwingsBothFists(const TPoseSpec& pose, TLimb limb) { return pose.Turn != 0 && limb == TLimb::FrontArm; }

bool IsCrouchingMove(TPose pose) { return pose == TPose::CrouchPunch || pose == TPose::CrouchKick; }
bool IsAirMove(TPose pose) {
    return pose == TPose::AirPunch || pose == TPose::AirKick || pose == TPose::DiveKick ||
           pose == TPose::DivePunch;
}
// A rising strike winds up from a crouch.
bool StartsCrouched(const TPoseSpec& p) {
    const bool rising = p.Pose == TPose::RisingStrike || p.Pose == TPose::RisingKick;
    return IsCrouchingMove(p.Pose) || (rising && p.Phase == TPhase::WindUp);
}

// The body a strike starts from, placed on the anchor: standing on the floor, crouching, or in the air
// centred over it and a little above.
TJoints StrikeBody(const TBuild& b, const TPoseSpec& move, int32_t breath) {
    const double h = b.Height;
    const TPose pose = move.Pose;
    TJoints j = Stance(b, breath);
    if (StartsCrouched(move)) Crouched(j, h);
    if (IsAirMove(pose)) {
        TuckedLegs(j, h);
        const TExtent e = BodyExtent(j, b);
        MoveAll(j, -(e.Left + e.Right) / 2.0, 2.0 - e.Bottom);
    }
    return j;
}

// Lands the feet of a standing or crouching body on the floor, whatever the lean did to them.
void OnFloor(TJoints& j, const TBuild& b) {
    const double low = std::min(j.FootBack.Y, j.FootFront.Y) - b.Limb;
    MoveAll(j, 0.0, -low);
}

// Puts the front and back hands where given, the elbows under the arms.
void Arms(TJoints& j, const TBuild& b, TPoint2 front, TPoint2 back) {
    const double h = b.Height;
    Reach(j.Neck, front, kUpperArm * h, kForearm * h, -1.0, j.ElbowFront, j.HandFront);
    Reach(j.Neck, back, kUpperArm * h, kForearm * h, -1.0, j.ElbowBack, j.HandBack);
}

// The back arm on a one-handed strike: the fist pulled back to the ribs.
void PulledBackArm(TJoints& j, double h) {
    j.ElbowBack = TPoint2{j.Neck.X - 0.12 * h, j.Neck.Y - 0.16 * h};
    j.HandBack = TPoint2{j.Neck.X - 0.02 * h, j.Neck.Y - 0.14 * h};
}

// A dive drives the foot (or fist) down onto `end`: the body goes up and back over it until the leg (or
// arm) from `root` slants down, as far as the picture's room above the figure allows; a fist's shorter arm
// may bring the body down to it as well.
void DiveOver(TJoints& j, const TBuild& b, TPoint2 end, TPoint2 root, double length, bool lower) {
    const double h = b.Height;
    const double reach = length * 0.97;
    const TPoint2 over{end.X - reach * 0.8, end.Y + reach * 0.6};  // about 37 degrees down
    const double top = WholeExtent(j, b).Top;
    const double rise = std::min(over.Y - root.Y, kDiveTop * h - top);
    MoveAll(j, over.X - root.X, lower ? rise : std::max(0.0, rise));
}

// Both fists swung through one blow, before and after it strikes (Turn +90: driven up from low in front,
// following through overhead; -90: brought down from overhead, following through low in front). A throw
// that shows the blow's cells lifts, carries and tosses the held opponent with the same arms.
TJoints FistsSwung(TJoints j, const TBuild& b, const TPoseSpec& pose, bool air) {
    const double h = b.Height;
    const bool up = pose.Turn > 0;
    const bool windUp = pose.Phase == TPhase::WindUp;
    TPoint2 hands{0.26 * h, 0.44 * h};                        // driven up: gathered low in front
    if (windUp && !up) hands = TPoint2{0.06 * h, 1.14 * h};   // brought down: raised overhead
    if (!windUp && up) hands = TPoint2{0.14 * h, 1.14 * h};   // thrown up over her head
    if (!windUp && !up) hands = TPoint2{0.44 * h, 0.36 * h};  // flung out low in front
    if (air) hands.Y += j.Hip.Y - 0.5 * h;
    // Low in front the knees bend under the weight; overhead she leans back under it; after a blow
    // brought down she is pitched forward over it.
    if (windUp && up && !air && !StartsCrouched(pose)) RiseOrSquat(j, b, -0.1 * h, true);
    const double lean = windUp ? (up ? 8.0 : 12.0) : (up ? 10.0 : -20.0);
    TurnUpperBody(j, lean);
    Arms(j, b, hands, TPoint2{hands.X - 0.05 * h, hands.Y - 0.05 * h});
    return j;
}

// How far in front of the head's centre its mark (a hat's brim, a hood) may reach, in head radii.
constexpr double kHeadMarkAhead = 1.4;

// A fist thrown low from a lean leads the head bent over it: where the head (with its mark) would come
// first, the upper body straightens up and the body steps in after the fist.
void FistLeadsTheHead(TJoints& j, const TBuild& b, TPoint2 end, bool both) {
    const double h = b.Height;
    const double arm = (kUpperArm + kForearm) * h;
    for (int32_t tries = 0; tries < 8; ++tries) {
        if (j.HeadCentre.X + kHeadMarkAhead * b.Head <= j.HandFront.X + b.Limb) return;
        TurnUpperBody(j, 8.0);
        RiseOrSquat(j, b, RiseToReach(j.Neck, end, arm), true);
        MoveAll(j, StepToReach(j.Neck, end, arm), 0.0);
        if (both) {
            Arms(j, b, end, TPoint2{end.X - 0.04 * h, end.Y - 0.07 * h});
        } else {
            PulledBackArm(j, h);
            Reach(j.Neck, end, kUpperArm * h, kForearm * h, -1.0, j.ElbowFront, j.HandFront);
        }
    }
}

TJoints StrikePose(const TBuild& b, const TPoseSpec& pose, int32_t breath, const TBox& box) {
    const double h = b.Height;
    const double t = Heaviness(pose);
    TStrikeShape shape = ShapeOf(pose.Pose, t);
    TJoints j = StrikeBody(b, pose, breath);
    const bool air = IsAirMove(pose.Pose);
    if (!air) OnFloor(j, b);
    if (SwingsBothFists(pose, shape.Limb)) {
        if (pose.Phase == TPhase::WindUp || pose.Phase == TPhase::Recovery)
            return FistsSwung(j, b, pose, air);
        shape.Limb = TLimb::BothArms;
    }
    const bool strike = pose.Phase == TPhase::Strike || pose.Phase == TPhase::Hold;

    // Where the limb's end goes: into the box on the strike; a sweep only along it.
    TPoint2 hit = TPoint2{shape.Natural.X * h, shape.Natural.Y * h};
    if (IsOpenStrike(box)) hit.X += FreeReach(pose.Pose, t) * h;
    if (air) hit.Y += j.Hip.Y - 0.5 * h;
    if (pose.Phase == TPhase::Strike) {
        // Held down to an open box's height, the limb's end turns down about its root, as far from it as it
        // was: the blow comes in lower, not longer.
        const double highest = -box.Y1 - 1.0;
        if (IsOpenStrike(box) && hit.Y > highest) {
            const TPoint2 root = shape.Limb == TLimb::FrontLeg ? j.Hip : j.Neck;
            const double r = std::hypot(hit.X - root.X, hit.Y - root.Y);
            const double dy = root.Y - highest;
            hit = TPoint2{root.X + std::sqrt(std::max(0.0, r * r - dy * dy)), highest};
        }
        const TPoint2 boxed = IntoBox(hit, box);
        hit = shape.LowAlongFloor && -box.Y2 > hit.Y + 0.25 * h ? TPoint2{boxed.X, hit.Y} : boxed;
    }
    const TPoint2 chamber =
        Plus(TPoint2{shape.Chamber.X * h, shape.Chamber.Y * h}, TPoint2{0.0, air ? j.Hip.Y - 0.5 * h : 0.0});
    TPoint2 end = chamber;
    double lean = shape.LeanWindUp;
    if (strike) {
        end = hit;
        lean = shape.LeanStrike;
    } else if (pose.Phase == TPhase::Recovery) {
        end = Lerp(chamber, hit, 0.5);
        lean = shape.LeanStrike * 0.5;
    }

    if (pose.Pose == TPose::RisingStrike && strike) {
        // The fist comes up from under the box: from a half crouch where the box is low, the body stepping
        // in under it.
        if (end.Y < j.Neck.Y + 0.2 * h) {
            j = Stance(b, breath);
            HalfCrouched(j, h);
            OnFloor(j, b);
        }
        MoveAll(j, end.X - 0.1 * h - j.Neck.X, 0.0);
    }
    TurnUpperBody(j, lean);
    if (shape.Limb == TLimb::FrontLeg) {
        // Weight on the back leg, the guard kept up while the front leg kicks.
        if (!air && !StartsCrouched(pose)) {
            j.KneeBack = TPoint2{j.Hip.X - 0.06 * h, j.Hip.Y - 0.24 * h};
            j.FootBack = TPoint2{j.Hip.X - 0.1 * h, j.FootBack.Y};
        }
        GuardArms(j, h);
        if (strike) j.HandBack = TPoint2{j.Neck.X - 0.16 * h, j.Neck.Y - 0.12 * h};
        // A leg that cannot reach: the body lunges or, in the air, moves in.
        if (air) {
            MoveAll(j, StepToReach(j.Hip, end, (kThigh + kShin) * h), 0.0);
        } else {
            LungeInto(j, b, end, true, StartsCrouched(pose));
        }
        MoveAll(j, 0.0, RiseToReach(j.Hip, end, (kThigh + kShin) * h));
        if (pose.Pose == TPose::DiveKick && strike) {
            DiveOver(j, b, end, j.Hip, (kThigh + kShin) * h, false);
            // A kick driven down to her lowest: the other leg tucked under, its foot trailing as low, so
            // that what the kick flies over it comes down on.
            if (DrivenToHerLowest(b, box))
                Reach(j.Hip, TPoint2{j.Hip.X - 0.24 * h, end.Y}, kThigh * h, kShin * h, 1.0, j.KneeBack,
                      j.FootBack);
        }
        Reach(j.Hip, end, kThigh * h, kShin * h, 1.0, j.KneeFront, j.FootFront);
        return j;
    }
    // An arm that cannot reach: the body lunges into the blow or, in the air, moves in.
    const double armLength = (kUpperArm + kForearm) * h;
    if (air) {
        MoveAll(j, StepToReach(j.Neck, end, armLength), 0.0);
    } else {
        LungeInto(j, b, end, false, StartsCrouched(pose));
    }
    RiseOrSquat(j, b, RiseToReach(j.Neck, end, armLength), !air);
    if (pose.Pose == TPose::DivePunch && strike) {
        DiveOver(j, b, end, j.Neck, armLength, true);
        // A fist driven down to her lowest: the legs trail behind it as low, not tucked under (where they
        // would hang below the fist), so that what the fist flies over the body comes down on.
        if (DrivenToHerLowest(b, box)) {
            Reach(j.Hip, TPoint2{j.Hip.X - 0.28 * h, end.Y}, kThigh * h, kShin * h, -1.0, j.KneeBack,
                  j.FootBack);
            Reach(j.Hip, TPoint2{j.Hip.X - 0.34 * h, end.Y + 0.1 * h}, kThigh * h, kShin * h, -1.0,
                  j.KneeFront, j.FootFront);
        }
    }
    if (shape.Limb == TLimb::BothArms) {
        Arms(j, b, end, TPoint2{end.X - 0.04 * h, end.Y - 0.07 * h});
    } else {
        PulledBackArm(j, h);
        Reach(j.Neck, end, kUpperArm * h, kForearm * h, -1.0, j.ElbowFront, j.HandFront);
    }
    if (pose.Pose == TPose::Lunge) {
        // Leaning in on the front foot, the back leg stretched behind.
        j.FootFront.X += 0.08 * h;
        j.KneeFront = TPoint2{j.FootFront.X + 0.02 * h, j.FootFront.Y + 0.26 * h};
        j.FootBack.X -= 0.1 * h;
        j.KneeBack = TPoint2{(j.FootBack.X + j.Hip.X) / 2.0, j.FootBack.Y + 0.24 * h};
    }
    if (strike && !air && shape.Limb != TLimb::FrontLeg)
        FistLeadsTheHead(j, b, end, shape.Limb == TLimb::BothArms);
    if (strike && !air) KnockLeadsTheStride(j, b);
    return j;
}

// Legs stepping: Step 0..3 is the stride's place, the feet passing each other.
TJoints Walking(const TBuild& b, int32_t step, int32_t breath) {
    const double h = b.Height;
    TJoints j = Stance(b, breath);
    const double phase = (step & 3) * std::numbers::pi / 2.0;
    const double swing = std::sin(phase);
    const TPoint2 front{0.02 * h + 0.14 * h * swing, 0.06 * h * std::max(0.0, std::cos(phase))};
    const TPoint2 back{0.0 - 0.14 * h * swing, 0.06 * h * std::max(0.0, -std::cos(phase))};
    j.Hip.Y -= 0.02 * h * std::abs(swing);
    Reach(j.Hip, front, kThigh * h, kShin * h, 1.0, j.KneeFront, j.FootFront);
    Reach(j.Hip, back, kThigh * h, kShin * h, 1.0, j.KneeBack, j.FootBack);
    j.HandFront.X -= 0.04 * h * swing;
    j.HandBack.X += 0.04 * h * swing;
    return j;
}

TJoints Posture(const TBuild& b, const TPoseSpec& pose, int32_t breath) {
    const double h = b.Height;
    TJoints j = Stance(b, breath);
    switch (pose.Pose) {
        case TPose::BackStep:
            // Leaning away, weight on the back foot, the front foot lifted.
            TurnUpperBody(j, 12.0);
            j.Hip.X -= 0.05 * h;
            j.FootBack.X -= 0.08 * h;
            j.KneeBack.X -= 0.08 * h;
            j.FootFront = TPoint2{0.06 * h, 0.05 * h};
            j.KneeFront = TPoint2{0.1 * h, 0.3 * h};
            GuardArms(j, h);
            break;
        case TPose::Throw: {
            // Her hands where the held opponent is. Lifted from low in front (wind-up: knees bent, hands
            // under it), carried round her shoulders (hold: Turn 45 high in front, 90 overhead, 135 over the
            // shoulder behind, 180 behind her; she leans back under it as it goes over), tossed (strike:
            // arms flung out and down after it, pitched forward, or twisted back when it goes behind) and
            // followed through the same way (recovery).
            const double turn = std::clamp<double>(pose.Turn, 0.0, 180.0);
            const bool behind = turn >= 90.0;
            TPoint2 hands{0.3 * h, 0.45 * h};
            double lean = -8.0;
            switch (pose.Phase) {
                case TPhase::WindUp:
                    RiseOrSquat(j, b, -0.1 * h, true);
                    lean = 8.0;
                    hands = TPoint2{0.24 * h, 0.5 * h};
                    break;
                case TPhase::Hold: {
                    j.FootBack.X -= 0.05 * h * turn / 90.0;
                    if (turn > 135.0) {
                        // Behind her and low: hauled round at the hip.
                        lean = 12.0;
                        hands = TPoint2{-0.3 * h, 0.55 * h};
                        break;
                    }
                    lean = turn <= 45.0 ? 4.0 : (turn - 30.0) / 5.0;
                    const double a = turn * std::numbers::pi / 180.0;
                    hands = TPoint2{0.03 * h + 0.36 * h * std::cos(a), 0.8 * h + 0.36 * h * std::sin(a)};
                    break;
                }
                case TPhase::Strike:
                    lean = behind ? 24.0 : -28.0;
                    hands = behind ? TPoint2{-0.4 * h, 0.5 * h} : TPoint2{0.48 * h, 0.42 * h};
                    j.FootFront.X += 0.1 * h;
                    j.KneeFront.X += 0.12 * h;
                    j.FootBack.X -= 0.06 * h;
                    break;
                default:
                    lean = behind ? 14.0 : -8.0;
                    hands = behind ? TPoint2{-0.3 * h, 0.5 * h} : TPoint2{0.3 * h, 0.45 * h};
                    break;
            }
            TurnUpperBody(j, lean);
            Arms(j, b, hands, TPoint2{hands.X - 0.05 * h, hands.Y - 0.05 * h});
            break;
        }
        case TPose::Charge:
            // Knees bent, fists down at the sides, the head lowered: gathering power.
            for (TPoint2* p :
                 {&j.Hip, &j.Neck, &j.HeadCentre, &j.ElbowBack, &j.HandBack, &j.ElbowFront, &j.HandFront}) {
                p->Y -= 0.05 * h;
            }
            j.FootFront.X += 0.04 * h;
            j.FootBack.X -= 0.04 * h;
            j.KneeFront = TPoint2{0.16 * h, 0.24 * h};
            j.KneeBack = TPoint2{-0.14 * h, 0.24 * h};
            TurnUpperBody(j, -6.0);
            Arms(j, b, TPoint2{j.Hip.X + 0.14 * h, j.Hip.Y - 0.02 * h}, TPoint2{j.Hip.X - 0.12 * h, j.Hip.Y});
            j.ElbowFront.X += 0.06 * h;
            j.ElbowBack.X -= 0.06 * h;
            break;
        case TPose::Taunt:
            // One hand up, beckoning; the other on the hip.
            j.ElbowFront = TPoint2{j.Neck.X + 0.15 * h, j.Neck.Y - 0.08 * h};
            j.HandFront = TPoint2{j.Neck.X + 0.2 * h, j.Neck.Y + 0.08 * h};
            j.ElbowBack = TPoint2{j.Hip.X - 0.16 * h, j.Hip.Y + 0.12 * h};
            j.HandBack = TPoint2{j.Hip.X - 0.06 * h, j.Hip.Y + 0.02 * h};
            TurnUpperBody(j, 6.0);
            break;
        case TPose::Intro:
            // Arms folded, feet closer: waiting for the round.
            j.FootFront.X -= 0.04 * h;
            j.FootBack.X += 0.04 * h;
            j.KneeFront.X -= 0.05 * h;
            j.KneeBack.X += 0.03 * h;
            j.ElbowFront = TPoint2{j.Neck.X + 0.1 * h, j.Neck.Y - 0.18 * h};
            j.HandFront = TPoint2{j.Neck.X - 0.08 * h, j.Neck.Y - 0.12 * h};
            j.ElbowBack = TPoint2{j.Neck.X - 0.08 * h, j.Neck.Y - 0.2 * h};
            j.HandBack = TPoint2{j.Neck.X + 0.1 * h, j.Neck.Y - 0.1 * h};
            break;
        case TPose::Win:
            // A fist raised high, the other on the hip.
            TurnUpperBody(j, 4.0);
            j.ElbowFront = TPoint2{j.Neck.X + 0.12 * h, j.Neck.Y + 0.14 * h};
            j.HandFront = TPoint2{j.Neck.X + 0.1 * h, j.Neck.Y + 0.32 * h};
            j.ElbowBack = TPoint2{j.Hip.X - 0.16 * h, j.Hip.Y + 0.12 * h};
            j.HandBack = TPoint2{j.Hip.X - 0.06 * h, j.Hip.Y + 0.02 * h};
            break;
        case TPose::SuperFlash:
            // Arms thrown wide and up, feet planted wide: the body opened up.
            TurnUpperBody(j, 6.0);
            j.FootFront.X += 0.06 * h;
            j.FootBack.X -= 0.06 * h;
            j.KneeFront.X += 0.06 * h;
            j.KneeBack.X -= 0.06 * h;
            Arms(j, b, TPoint2{j.Neck.X + 0.3 * h, j.Neck.Y + 0.16 * h},
                 TPoint2{j.Neck.X - 0.3 * h, j.Neck.Y + 0.16 * h});
            break;
        default: break;
    }
    return j;
}

}  // namespace

bool IsMovePose(TPose pose) { return pose >= TPose::Walk && pose != TPose::Effect; }

bool IsStrikePose(TPose pose) {
    switch (pose) {
        case TPose::StandPunch:
        case TPose::StandKick:
        case TPose::CrouchPunch:
        case TPose::CrouchKick:
        case TPose::AirPunch:
        case TPose::AirKick:
        case TPose::DiveKick:
        case TPose::DivePunch:
        case TPose::RisingStrike:
        case TPose::RisingKick:
        case TPose::Lunge:
        case TPose::Grab:
        case TPose::Cast: return true;
        default: return false;
    }
}

bool DrivenToHerLowest(const TBuild& b, const TBox& box) { return box.Y1 > -kDrivenLow * b.Height; }

bool IsKickPose(TPose pose) {
    return pose == TPose::StandKick || pose == TPose::CrouchKick || pose == TPose::AirKick ||
           pose == TPose::DiveKick || pose == TPose::RisingKick;
}

TJoints MoveJoints(const TBuild& b, const TPoseSpec& pose, int32_t breath, const TBox& box) {
    if (IsStrikePose(pose.Pose)) return StrikePose(b, pose, breath, box);
    TJoints j = pose.Pose == TPose::Walk ? Walking(b, pose.Step, breath) : Posture(b, pose, breath);
    OnFloor(j, b);
    return j;
}

TStrikingPart StrikingPart(const TPoseSpec& pose) {
    if (!IsStrikePose(pose.Pose)) return TStrikingPart::None;
    const TLimb limb = ShapeOf(pose.Pose, Heaviness(pose)).Limb;
    if (SwingsBothFists(pose, limb)) return TStrikingPart::BothHands;
    switch (limb) {
        case TLimb::FrontArm: return TStrikingPart::FrontHand;
        case TLimb::BothArms: return TStrikingPart::BothHands;
        case TLimb::FrontLeg: return TStrikingPart::FrontFoot;
    }
    return TStrikingPart::None;
}

}  // namespace assetkit
