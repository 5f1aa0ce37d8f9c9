/*
 * Turns a build and a pose into figure joints, places them on the floor, and paints the figure
 * onto a palette canvas, with the same joints also giving the hurt, push and reach boxes. Posed
 * starts from the stance and bends it per pose, Place shifts the result by its extent, and
 * PlacedJoints does both in that order; FigureJoints sends the fighter's own move poses to
 * MoveJoints instead. DrawFigure and BodyBoxes both start from these joints, so a change to a pose
 * moves the picture and the measured boxes together. Joints are y up with the anchor at 0; the
 * canvas is y down, so drawing subtracts Y.
 */
#include "tools/assets/figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/assets/figure_joints.h"
#include "tools/assets/palettes.h"

namespace assetkit {
namespace {

// Which figure joints are wanted for: the picture (whose boxes the data files take from it), or the body
// the moves are played with before the pictures are known (tools/assets/cell_census.h). The two differ in
// the crouch only: drawn deeper than the body those plays have always had.
enum class TFigureUse : uint8_t { Picture, Boxes };

// The pose's Amount scales how far each pose is bent, and the pose's Turn sets the whole-body
// angle of Launch, Spin, Jump and Fall. For example HitHigh with amount 2 turns the upper body by
// 10 + 9 × 2 = 28. With the Boxes use every crouch is the half crouch, so the picture and the box
// body differ only there.
TJoints Posed(const TBuild& b, const TPoseSpec& pose, int32_t breath, TFigureUse use) {
    const double h = b.Height;
    // Out-of-range amounts are pinned rather than rejected: 0 acts as 1 and 5 as 3.
    const double amount = std::clamp<int32_t>(pose.Amount, 1, 3);
    const bool boxes = use == TFigureUse::Boxes;
    auto crouched = [&](TJoints& joints) {
        if (boxes) {
            HalfCrouched(joints, h);
        } else {
            Crouched(joints, h);
        }
    };
    TJoints j = Stance(b, breath);
    switch (pose.Pose) {
        case TPose::Stand: break;
        case TPose::HitHigh:
            TurnUpperBody(j, 10.0 + 9.0 * amount);
            ArmsFlung(j, h);
            break;
        case TPose::HitMid:
            TurnUpperBody(j, -14.0 - 8.0 * amount);
            j.HandFront = TPoint2{j.Hip.X + 0.1 * h, j.Hip.Y + 0.06 * h};
            j.HandBack = TPoint2{j.Hip.X + 0.04 * h, j.Hip.Y + 0.1 * h};
            j.Hip.X -= 0.04 * h;
            break;
        case TPose::HitLow:
            j.KneeFront = At(h, 0.06, 0.22);
            j.FootFront = At(h, 0.02, 0.0);
            j.Hip.Y -= 0.04 * h;
            TurnUpperBody(j, 8.0 + 6.0 * amount);
            ArmsFlung(j, h);
            break;
        case TPose::CrouchHit:
            // Snapped back out of the crouch's forward lean, still low.
            crouched(j);
            // The box body turns further than the picture here: at amount 3 it is 22 + 24 = 46
            // against 14 + 18 = 32.
            TurnUpperBody(j, boxes ? 22.0 + 8.0 * amount : 14.0 + 6.0 * amount);
            ArmsFlung(j, h);
            break;
        case TPose::Crouch: crouched(j); break;
        case TPose::Flight:
            ArmsFlung(j, h);
            j.KneeFront = TPoint2{j.Hip.X + 0.16 * h, j.Hip.Y - 0.18 * h};
            TurnAll(j, 40.0 + 20.0 * amount);
            break;
        case TPose::Launch:
            ArmsSpread(j, h);
            TurnAll(j, pose.Turn);
            break;
        case TPose::Bounce:
            ArmsSpread(j, h);
            TurnAll(j, 90.0 - 10.0 * amount);
            break;
        case TPose::Lying:
            j.ElbowFront = TPoint2{j.Neck.X + 0.1 * h, j.Neck.Y - 0.1 * h};
            j.HandFront = TPoint2{j.Neck.X + 0.2 * h, j.Neck.Y - 0.16 * h};
            j.KneeFront = TPoint2{j.Hip.X + 0.1 * h, j.Hip.Y - 0.22 * h};
            TurnAll(j, 90.0);
            break;
        case TPose::Spin:
            TuckedLegs(j, h);
            GuardArms(j, h);
            TurnAll(j, pose.Turn);
            break;
        case TPose::Slam:
            ArmsSpread(j, h);
            TurnAll(j, 180.0 - 15.0 * amount);
            break;
        case TPose::Wall:
            ArmsSpread(j, h);
            j.FootFront = At(h, 0.2, 0.02);
            j.KneeFront = At(h, 0.14, 0.28);
            TurnUpperBody(j, 16.0);
            break;
        case TPose::GuardStand: GuardArms(j, h); break;
        case TPose::GuardCrouch:
            crouched(j);
            GuardArms(j, h);
            break;
        case TPose::GuardAir:
            TuckedLegs(j, h);
            GuardArms(j, h);
            break;
        case TPose::Jump:
            TuckedLegs(j, h);
            j.ElbowFront = TPoint2{j.Neck.X + 0.12 * h, j.Neck.Y + 0.06 * h};
            j.HandFront = TPoint2{j.Neck.X + 0.16 * h, j.Neck.Y + 0.18 * h};
            TurnAll(j, pose.Turn);
            break;
        case TPose::Fall:
            ArmsSpread(j, h);
            j.KneeBack = At(h, -0.06, 0.24);
            j.FootBack = At(h, -0.12, 0.02);
            TurnAll(j, pose.Turn);
            break;
        case TPose::Land:
            crouched(j);
            ArmsSpread(j, h);
            break;
        // Any pose not listed, including the own move poses, keeps the plain stance here.
        default: break;  // a fighter's own moves: tools/assets/figure_moves.cpp
    }
    return j;
}

// Moves the figure so it stands on the floor (y 0) or, in the air, floats just above it, and so lying
// and airborne figures are centred on the anchor.
void Place(TJoints& j, const TBuild& b, TBodyClass body) {
    // Lowest point goes to y 0; airborne figures get 2 more so they float. Only airborne and lying
    // figures are centred across, e.g. extent left -10 and right 30 gives dx = -10. Standing and
    // crouching figures keep their posed x, so their anchor stays at the stance's origin.
    const TExtent e = WholeExtent(j, b);
    double dx = 0;
    double dy = -e.Bottom;
    if (body == TBodyClass::Airborne) dy += 2.0;
    if (body == TBodyClass::Airborne || body == TBodyClass::Lying) dx = -(e.Left + e.Right) / 2.0;
    for (TPoint2* p : All(j)) {
        p->X += dx;
        p->Y += dy;
    }
}

// Placement has to follow posing, because Place measures the extent of the posed joints.
TJoints PlacedJoints(const TBuild& b, const TPoseSpec& pose, int32_t breath, TFigureUse use) {
    TJoints j = Posed(b, pose, breath, use);
    Place(j, b, BodyClassOf(pose.Pose));
    return j;
}

// std::lround rounds halves away from zero, so -2.5 becomes -3 and 2.5 becomes 3.
int32_t Round(double v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

// Stand, the hit poses, Wall, GuardStand and any other pose fall to Standing.
TBodyClass BodyClassOf(TPose pose) {
    switch (pose) {
        case TPose::Crouch:
        case TPose::CrouchHit:
        case TPose::GuardCrouch:
        case TPose::Land: return TBodyClass::Crouching;
        case TPose::Flight:
        case TPose::Launch:
        case TPose::Spin:
        case TPose::Slam:
        case TPose::GuardAir:
        case TPose::Jump:
        case TPose::Fall: return TBodyClass::Airborne;
        case TPose::Bounce:
        case TPose::Lying: return TBodyClass::Lying;
        default: return TBodyClass::Standing;
    }
}

// Maps a common-action entry number to its pose, turn and amount. Entries 39 to 46 are absent from
// the switch and handled below; any other unlisted entry, such as 6, 7 or 10, stands.
TPoseSpec CommonCellPose(int32_t entry) {
    switch (entry) {
        case 0: return {TPose::HitHigh, 0, 1};
        case 1: return {TPose::HitHigh, 0, 2};
        case 2: return {TPose::HitMid, 0, 1};
        case 3: return {TPose::HitLow, 0, 1};
        case 4: return {TPose::HitHigh, 0, 3};
        case 5: return {TPose::HitMid, 0, 3};
        case 8: return {TPose::HitMid, 0, 2};
        case 9: return {TPose::HitLow, 0, 3};
        case 12: return {TPose::CrouchHit, 0, 1};
        case 13: return {TPose::CrouchHit, 0, 2};
        case 14: return {TPose::CrouchHit, 0, 3};
        case 15: return {TPose::CrouchHit, 0, 3};
        case 18: return {TPose::Flight, 0, 1};
        case 19: return {TPose::Flight, 0, 2};
        case 20: return {TPose::Flight, 0, 3};
        case 21: return {TPose::Fall, 120, 1};
        case 22: return {TPose::Bounce, 0, 1};
        case 23: return {TPose::Bounce, 0, 2};
        case 24: return {TPose::Lying, 0, 1};
        case 25: return {TPose::Lying, 0, 2};
        case 27: return {TPose::Spin, 45, 1};
        case 28: return {TPose::Spin, 90, 1};
        case 29: return {TPose::Slam, 0, 1};
        case 30: return {TPose::Slam, 0, 3};
        case 31: return {TPose::Wall, 0, 1};
        case 34: return {TPose::Launch, 20, 1};
        case 35: return {TPose::Launch, 45, 2};
        case 36: return {TPose::Launch, 60, 2};
        case 37: return {TPose::Launch, 120, 3};
        case 38: return {TPose::Launch, 150, 3};
        case 47: return {TPose::GuardStand, 0, 1};
        case 48:
        case 49:
        case 51:
        case 52: return {TPose::GuardStand, 0, 2};
        case 53:
        case 54:
        case 55: return {TPose::GuardCrouch, 0, 1};
        case 56:
        case 57:
        case 58: return {TPose::GuardAir, 0, 1};
        case 59: return {TPose::Jump, 0, 1};
        case 60: return {TPose::Jump, 20, 1};
        case 61: return {TPose::Fall, 0, 1};
        case 62: return {TPose::Fall, -15, 1};
        case 63: return {TPose::Jump, -20, 1};
        case 64:
        case 65:
        case 66:
        case 67: return {TPose::Land, 0, 1};
        default: break;
    }
    // The tumbling sequence turns 45 degrees a cell.
    if (entry >= 39 && entry <= 46) return {TPose::Spin, static_cast<int16_t>(45 * (entry - 39)), 1};
    // Example: entry 41 gives Spin with turn 45 × 2 = 90, and entry 46 gives 315.
    return {TPose::Stand, 0, 1};
}

namespace {

// A frame on the head: a point `up` head radii from the centre along the neck-to-head line and `back`
// radii behind it, in canvas pixels; strokes are outlined like the limbs.
struct THeadFrame {
    // Drawing target; the frame holds a reference, so the canvas must outlive it.
    TCanvas& Canvas;
    double X, Y;    // head centre on the canvas
    double Ux, Uy;  // unit vector from neck to head, y up
    double R;       // head radius

    // With the head straight above the neck (Ux 0, Uy 1), Px is X - back × R, so a positive back
    // lies towards -x, behind a figure facing +x. Py is Y - up × R, up the canvas.
    double Px(double up, double back) const { return X + (Ux * up - Uy * back) * R; }
    double Py(double up, double back) const { return Y - (Uy * up + Ux * back) * R; }
    // At least 0.9 px, so a small head still gets visible strokes.
    double Size(double f) const { return std::max(0.9, f * R); }
    // The outline capsule, one pixel wider, goes down first and the colour over it, leaving a
    // one-pixel outline ring.
    void Stroke(double up0, double back0, double up1, double back1, double f, uint8_t colour) const {
        const double r = Size(f);
        Canvas.Capsule(Px(up0, back0), Py(up0, back0), Px(up1, back1), Py(up1, back1), r + 1.0, fc::kOutline);
        Canvas.Capsule(Px(up0, back0), Py(up0, back0), Px(up1, back1), Py(up1, back1), r, colour);
    }
    void Blob(double up, double back, double f, uint8_t colour) const {
        Canvas.Disc(Px(up, back), Py(up, back), Size(f) + 1.0, fc::kOutline);
        Canvas.Disc(Px(up, back), Py(up, back), Size(f), colour);
    }
};

// The parts of an accent that lie behind the body.
void AccentBehind(const THeadFrame& head, const THeadFrame& neck, TAccent accent) {
    // Drawn before every limb, so the body covers these parts. Accents without a case here, such
    // as ShoulderPads or Hood, draw nothing behind. The scarf ends hang from the neck frame, not
    // the head.
    switch (accent) {
        case TAccent::Ponytail:
            head.Stroke(0.4, 0.9, -0.4, 1.9, 0.32, fc::kHair + 1);
            head.Stroke(-0.4, 1.9, -1.3, 2.2, 0.24, fc::kHair);
            head.Blob(0.45, 0.95, 0.24, fc::kAccent);
            break;
        case TAccent::LongHair:
            head.Stroke(0.3, 0.5, -2.8, 1.0, 0.62, fc::kHair + 1);
            head.Stroke(-0.6, 1.0, -3.3, 1.4, 0.4, fc::kHair);
            break;
        case TAccent::Headband:
            head.Stroke(0.4, 0.9, 0.0, 2.4, 0.2, fc::kAccent);
            head.Stroke(0.45, 0.9, 0.7, 2.3, 0.2, fc::kAccent);
            break;
        case TAccent::Scarf:
            neck.Stroke(0.1, 0.4, -0.5, 2.8, 0.34, fc::kAccent);
            neck.Stroke(0.0, 0.4, -1.3, 2.3, 0.3, fc::kAccent);
            break;
        case TAccent::TwinBuns: head.Blob(0.75, 0.8, 0.46, fc::kHair + 1); break;
        default: break;
    }
}

// The parts of an accent over the head (after the face, before the near arm).
void AccentOver(const THeadFrame& head, const THeadFrame& neck, TAccent accent) {
    // Called after the plain hair and before the eye, so these parts cover the hair and the eye
    // pixel lands on top. The headband's front band is drawn without an outline. The hood blob
    // covers the whole head, then a face disc slightly forward of the centre shows skin again.
    switch (accent) {
        case TAccent::Headband:
            head.Canvas.Capsule(head.Px(0.3, -1.0), head.Py(0.3, -1.0), head.Px(0.45, 1.0),
                                head.Py(0.45, 1.0), head.Size(0.2), fc::kAccent);
            break;
        case TAccent::Scarf: neck.Stroke(0.0, -0.7, 0.1, 0.6, 0.36, fc::kAccent); break;
        case TAccent::Hood:
            head.Blob(0.15, 0.25, 1.22, fc::kPrimary + 1);
            head.Stroke(0.9, 0.8, 1.5, 1.6, 0.3, fc::kPrimary + 1);
            head.Canvas.Disc(head.Px(-0.1, -0.3), head.Py(-0.1, -0.3), head.Size(0.72), fc::kSkin + 1);
            break;
        case TAccent::Mohawk:
            head.Stroke(0.95, -0.5, 0.95, 0.9, 0.42, fc::kHair + 2);
            head.Stroke(0.95, -0.3, 1.75, -0.5, 0.22, fc::kHair + 2);
            head.Stroke(0.95, 0.2, 1.95, 0.2, 0.22, fc::kHair + 2);
            head.Stroke(0.95, 0.7, 1.65, 0.95, 0.22, fc::kHair + 2);
            break;
        case TAccent::Spikes:
            head.Stroke(0.5, 0.2, 1.65, -0.35, 0.26, fc::kHair + 1);
            head.Stroke(0.6, 0.5, 1.75, 0.6, 0.26, fc::kHair + 1);
            head.Stroke(0.3, 0.8, 1.0, 1.65, 0.26, fc::kHair + 1);
            head.Stroke(-0.1, 0.9, 0.2, 1.95, 0.26, fc::kHair + 1);
            break;
        case TAccent::Horns:
            head.Stroke(0.75, 0.4, 1.35, 0.2, 0.28, fc::kTrim);
            head.Stroke(1.35, 0.2, 1.8, 0.55, 0.2, fc::kTrim);
            head.Stroke(0.75, -0.3, 1.3, -0.75, 0.28, fc::kTrim);
            head.Stroke(1.3, -0.75, 1.75, -0.5, 0.2, fc::kTrim);
            break;
        case TAccent::WideHat:
            head.Blob(0.85, 0.1, 0.72, fc::kSecondary + 1);
            head.Stroke(0.55, -1.75, 0.55, 1.55, 0.26, fc::kSecondary);
            head.Canvas.Capsule(head.Px(0.75, -0.6), head.Py(0.75, -0.6), head.Px(0.75, 0.7),
                                head.Py(0.75, 0.7), head.Size(0.14), fc::kAccent);
            break;
        case TAccent::TwinBuns: head.Blob(0.85, -0.35, 0.42, fc::kHair + 2); break;
        default: break;
    }
}

// Hair of the usual cut, unless the accent covers or replaces it.
bool KeepsPlainHair(TAccent accent) { return accent != TAccent::Hood && accent != TAccent::Mohawk; }

}  // namespace

// (x, y) is the canvas point of the anchor. Later drawing overwrites earlier, so the back-to-front
// order of the steps below is what makes near limbs cover far ones. Effect poses draw nothing.
void DrawFigure(TCanvas& canvas, const TBuild& b, TAccent accent, const TPoseSpec& pose, int32_t x, int32_t y,
                int32_t breath, const TBox* strikeBox) {
    if (pose.Pose == TPose::Effect) return;
    const TJoints j = FigureJoints(b, pose, breath, strikeBox);
    auto limb = [&](TPoint2 a, TPoint2 c, double r, uint8_t colour) {
        const double ax = x + a.X, ay = y - a.Y, cx = x + c.X, cy = y - c.Y;
        canvas.Capsule(ax, ay, cx, cy, r + 1.0, fc::kOutline);
        canvas.Capsule(ax, ay, cx, cy, r, colour);
    };
    const double torso = TorsoRadius(b);
    const TPoint2 up{j.HeadCentre.X - j.Neck.X, j.HeadCentre.Y - j.Neck.Y};
    // The floor avoids dividing by zero when the head centre sits on the neck; the unit vector is
    // then zero and every head-frame point collapses onto the head centre.
    const double len = std::max(0.001, std::hypot(up.X, up.Y));
    const double ux = up.X / len, uy = up.Y / len;  // from neck to head, y up
    const THeadFrame head{canvas, x + j.HeadCentre.X, y - j.HeadCentre.Y, ux, uy, b.Head};
    const THeadFrame neck{canvas, x + j.Neck.X, y - j.Neck.Y, ux, uy, b.Head};
    AccentBehind(head, neck, accent);
    // A lunge of a frame streaks behind her: lines at her head, her waist and her fist, back to where her
    // body stood.
    if (pose.Trail > 0) {
        // Each streak is a one-pixel-radius line from StreakStart to one limb width short of the
        // point, at the height of the head, the waist and the front hand.
        const double from = StreakStart(j, b, pose);
        const TPoint2 waist{(j.Hip.X + j.Neck.X) / 2.0, (j.Hip.Y + j.Neck.Y) / 2.0};
        for (const TPoint2 p : {j.HeadCentre, waist, j.HandFront}) {
            canvas.Capsule(x + from, y - p.Y, x + p.X - b.Limb, y - p.Y, 1.0, fc::kAccent);
        }
    }
    // Back to front: far arm, far leg, body, near leg, head, near arm.
    limb(j.Neck, j.ElbowBack, b.Limb, fc::kPrimary);
    limb(j.ElbowBack, j.HandBack, b.Limb, fc::kSkin);
    // The far shoulder's pad goes here so the torso drawn next covers most of it.
    if (accent == TAccent::ShoulderPads)
        canvas.Ellipse(neck.X - 1.0, neck.Y + 1.0, b.Limb + 2.0, b.Limb + 1.0, fc::kAccent);
    limb(j.Hip, j.KneeBack, b.Limb + 0.5, fc::kSecondary);
    limb(j.KneeBack, j.FootBack, b.Limb, fc::kSecondary);
    limb(j.Hip, j.Neck, torso, fc::kPrimary + 1);
    // A belt line across the hip, 1.2 torso radii wide, drawn over the torso and under the near
    // leg.
    canvas.Capsule(x + j.Hip.X - torso * 0.6, y - j.Hip.Y, x + j.Hip.X + torso * 0.6, y - j.Hip.Y, 1.0,
                   fc::kAccent);
    limb(j.Hip, j.KneeFront, b.Limb + 0.5, fc::kSecondary + 1);
    limb(j.KneeFront, j.FootFront, b.Limb, fc::kSecondary + 1);
    // Boots.
    canvas.Disc(x + j.FootFront.X, y - j.FootFront.Y, b.Limb, fc::kSecondary);
    canvas.Disc(x + j.FootBack.X, y - j.FootBack.Y, b.Limb, fc::kSecondary);
    // Head: hair behind, face in front, one eye looking forward.
    canvas.Disc(head.X, head.Y, b.Head + 1.0, fc::kOutline);
    canvas.Disc(head.X, head.Y, b.Head, fc::kSkin + 1);
    // Hair up and behind; the eye forward of the centre (forward is "up" turned a quarter clockwise).
    if (KeepsPlainHair(accent)) {
        // The hair disc is drawn over the face disc, so it hides the part of the face it overlaps.
        canvas.Disc(head.Px(kHairUp, kHairBack), head.Py(kHairUp, kHairBack), b.Head * kHairSize,
                    fc::kHair + 1);
    }
    AccentOver(head, neck, accent);
    // The eye is one pixel at 0.15 radii up and half a radius forward of the head centre.
    canvas.Put(Round(head.Px(0.15, -0.5)), Round(head.Py(0.15, -0.5)), fc::kOutline);
    limb(j.Neck, j.ElbowFront, b.Limb, fc::kPrimary + 2);
    limb(j.ElbowFront, j.HandFront, b.Limb, fc::kSkin + 2);
    // A disc over the front hand end makes a fist slightly thicker than the forearm.
    canvas.Disc(x + j.HandFront.X, y - j.HandFront.Y, b.Limb + 0.5, fc::kSkin + 2);
    if (accent == TAccent::ShoulderPads) {
        // A plate over the near shoulder, wider than high, with a stud.
        canvas.Ellipse(neck.X + 0.5, neck.Y + 1.5, b.Limb + 3.0, b.Limb + 1.5, fc::kOutline);
        canvas.Ellipse(neck.X + 0.5, neck.Y + 1.5, b.Limb + 2.0, b.Limb + 0.5, fc::kAccent);
        canvas.Put(Round(neck.X + 1.0), Round(neck.Y + 1.0), fc::kTrim);
    }
}

TJoints FigureJoints(const TBuild& b, const TPoseSpec& pose, int32_t breath, const TBox* strikeBox) {
    // Own move poses need a strike box to aim at; with none given they use kFreeStrike. Other
    // poses use the picture's joints, not the box body's.
    return IsMovePose(pose.Pose) ? MoveJoints(b, pose, breath, strikeBox ? *strikeBox : kFreeStrike)
                                 : PlacedJoints(b, pose, breath, TFigureUse::Picture);
}

double StreakStart(const TJoints& j, const TBuild& b, const TPoseSpec& pose) {
    // Example: hip at x 0, Trail 10 and height 54 give 0 - 10 - 13.5 = -23.5, behind the figure.
    return j.Hip.X - pose.Trail - 0.25 * b.Height;
}

// The torso is never thinner than a limb plus one pixel; e.g. limb 3 and shoulder half 8 give
// max(4, 5.6) = 5.6.
double TorsoRadius(const TBuild& b) { return std::max(b.Limb + 1.0, b.ShoulderHalf * 0.7); }

TBodyBoxes BodyBoxes(const TBuild& b, const TPoseSpec& pose) {
    // Boxes are measured on the box body at breath 0, so breathing and the deeper picture crouch
    // never change them.
    const TJoints j = PlacedJoints(b, pose, 0, TFigureUse::Boxes);
    const TExtent e = BodyExtent(j, b);
    TBodyBoxes boxes{};
    // Extent is y up, boxes y down: the top becomes Y1 = -Top, above the anchor.
    boxes.Hurt = TBox{Round(e.Left), -Round(e.Top), Round(e.Right), -Round(e.Bottom)};
    // Push narrows by up to 3 on each side: width 20 gives min(3, 9) = 3, width 4 gives 1, width 2
    // or less gives 0. Its top also drops 2 rows below the hurt box's.
    const int32_t inset = std::min(3, std::max(0, (boxes.Hurt.X2 - boxes.Hurt.X1 - 2) / 2));
    boxes.Push = TBox{boxes.Hurt.X1 + inset, boxes.Hurt.Y1 + 2, boxes.Hurt.X2 - inset, boxes.Hurt.Y2};
    return boxes;
}

TBox ReachBox(const TBuild& b) {
    // Example: height 54 gives chest round(38.88) = 39 and a box of {12, -44, 48, -34}, a band
    // ahead of the chest at 12 to 48 px.
    const int32_t chest = Round(b.Height * 0.72);
    return TBox{12, -chest - 5, 48, -chest + 5};
}

TCellAnchor ReachAnchor(const TBuild& b) {
    const TBox r = ReachBox(b);
    // Integer division truncates towards zero; for that box the anchor is (30, -39).
    return TCellAnchor{(r.X1 + r.X2) / 2, (r.Y1 + r.Y2) / 2};
}

}  // namespace assetkit
