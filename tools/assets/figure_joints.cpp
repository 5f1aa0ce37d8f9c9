/*
 * Poses the placeholder figure as a set of joint positions in pixels, y up from the floor and x
 * forward. Stance builds the standing pose from fractions of the height through At. The crouch,
 * guard, tuck and arm helpers then change that pose in place, so they expect a TJoints that
 * already holds a pose. Turns pivot on the hip. TExtent grows a bounding box over joints padded by
 * limb or head radius.
 */
#include "tools/assets/figure_joints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetkit {

// Holds pointers into `j`, so the array is only usable while `j` lives; the eleven entries must
// match kJointCount.
std::array<TPoint2*, kJointCount> All(TJoints& j) {
    return {&j.FootBack,   &j.KneeBack,  &j.FootFront, &j.KneeFront,  &j.Hip,      &j.Neck,
            &j.HeadCentre, &j.ElbowBack, &j.HandBack,  &j.ElbowFront, &j.HandFront};
}

// x and y are fractions of the height: with h = 100, At(h, 0.13, 0.27) gives (13, 27).
TPoint2 At(double h, double x, double y) { return TPoint2{x * h, y * h}; }

TPoint2 Turned(TPoint2 p, TPoint2 c, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    const double dx = p.X - c.X;
    const double dy = p.Y - c.Y;
    // Plain 2D rotation about c: p = (1, 0), c = (0, 0), 90 degrees gives about (0, 1).
    return TPoint2{c.X + dx * std::cos(a) - dy * std::sin(a), c.Y + dx * std::sin(a) + dy * std::cos(a)};
}

// Legs and hip stay put; a negative angle turns clockwise, tipping the upper body of a
// right-facing figure forward.
void TurnUpperBody(TJoints& j, double degrees) {
    for (TPoint2* p : {&j.Neck, &j.HeadCentre, &j.ElbowBack, &j.HandBack, &j.ElbowFront, &j.HandFront}) {
        *p = Turned(*p, j.Hip, degrees);
    }
}

void TurnAll(TJoints& j, double degrees) {
    const TPoint2 centre = j.Hip;
    for (TPoint2* p : All(j)) *p = Turned(*p, centre, degrees);
}

TJoints Stance(const TBuild& b, int32_t breath) {
    const double h = b.Height;
    // An odd breath lowers the upper body by 1% of the height; breath 2 and 3 also lift the back
    // hand by 1% (breath 3: 0.7 - 0.01 + 0.01 = 0.7).
    const double bob = (breath % 2) * 0.01;
    TJoints j{};
    j.FootBack = At(h, -0.13, 0.0);
    j.FootFront = At(h, 0.13, 0.0);
    j.KneeBack = At(h, -0.09, 0.27);
    j.KneeFront = At(h, 0.12, 0.27);
    j.Hip = At(h, 0.0, 0.5 - bob);
    j.Neck = At(h, 0.03, 0.8 - bob);
    // Places the head so its top sits 1 pixel below the height, less the bob.
    j.HeadCentre = TPoint2{j.Neck.X + 0.02 * h, h - b.Head - 1.0 - bob * h};
    j.ElbowBack = At(h, -0.04, 0.62 - bob);
    j.HandBack = At(h, 0.12, 0.7 - bob + 0.01 * (breath / 2));
    j.ElbowFront = At(h, 0.14, 0.63 - bob);
    j.HandFront = At(h, 0.24, 0.74 - bob);
    return j;
}

void Crouched(TJoints& j, double h) {
    // Hips down near the heels, the front knee up, the back knee low, the body leaning into the guard: the
    // head ends about two thirds of the standing height up, the fists low in front of it.
    for (TPoint2* p :
         {&j.Hip, &j.Neck, &j.HeadCentre, &j.ElbowBack, &j.HandBack, &j.ElbowFront, &j.HandFront}) {
        // The drop comes before the turn at the end, so the upper body pivots about the lowered
        // hip.
        p->Y -= 0.29 * h;
    }
    j.Hip.X -= 0.04 * h;
    j.KneeFront = At(h, 0.19, 0.27);
    j.FootFront = At(h, 0.17, 0.0);
    j.KneeBack = At(h, 0.03, 0.12);
    j.FootBack = At(h, -0.19, 0.0);
    TurnUpperBody(j, -34.0);
}

void HalfCrouched(TJoints& j, double h) {
    const double drop = 0.2 * h;
    for (TPoint2* p :
         {&j.Hip, &j.Neck, &j.HeadCentre, &j.ElbowBack, &j.HandBack, &j.ElbowFront, &j.HandFront}) {
        p->Y -= drop;
    }
    j.KneeBack = At(h, -0.02, 0.2);
    j.KneeFront = At(h, 0.2, 0.2);
    j.FootBack = At(h, -0.16, 0.0);
    j.FootFront = At(h, 0.16, 0.0);
    j.Hip.X -= 0.04 * h;
    TurnUpperBody(j, -12.0);
}

void GuardArms(TJoints& j, double h) {
    j.ElbowFront = TPoint2{j.Neck.X + 0.1 * h, j.Neck.Y - 0.14 * h};
    j.HandFront = TPoint2{j.Neck.X + 0.13 * h, j.Neck.Y + 0.04 * h};
    j.ElbowBack = TPoint2{j.Neck.X + 0.06 * h, j.Neck.Y - 0.18 * h};
    j.HandBack = TPoint2{j.Neck.X + 0.12 * h, j.Neck.Y - 0.02 * h};
}

void TuckedLegs(TJoints& j, double h) {
    j.KneeFront = TPoint2{j.Hip.X + 0.18 * h, j.Hip.Y - 0.06 * h};
    j.FootFront = TPoint2{j.Hip.X + 0.06 * h, j.Hip.Y - 0.26 * h};
    j.KneeBack = TPoint2{j.Hip.X + 0.1 * h, j.Hip.Y - 0.14 * h};
    j.FootBack = TPoint2{j.Hip.X - 0.06 * h, j.Hip.Y - 0.3 * h};
}

void ArmsFlung(TJoints& j, double h) {
    j.ElbowBack = TPoint2{j.Neck.X - 0.14 * h, j.Neck.Y + 0.04 * h};
    j.HandBack = TPoint2{j.Neck.X - 0.24 * h, j.Neck.Y + 0.14 * h};
    j.ElbowFront = TPoint2{j.Neck.X - 0.06 * h, j.Neck.Y + 0.12 * h};
    j.HandFront = TPoint2{j.Neck.X - 0.1 * h, j.Neck.Y + 0.24 * h};
}

void ArmsSpread(TJoints& j, double h) {
    j.ElbowBack = TPoint2{j.Neck.X - 0.16 * h, j.Neck.Y + 0.02 * h};
    j.HandBack = TPoint2{j.Neck.X - 0.26 * h, j.Neck.Y + 0.12 * h};
    j.ElbowFront = TPoint2{j.Neck.X + 0.16 * h, j.Neck.Y + 0.02 * h};
    j.HandFront = TPoint2{j.Neck.X + 0.26 * h, j.Neck.Y + 0.12 * h};
}

void TExtent::Add(TPoint2 p, double r) {
    // Bottom takes the minimum because y is up. The 1e9 starting values let the first Add set
    // every side; an extent with nothing added stays inverted, with Left > Right.
    Left = std::min(Left, p.X - r);
    Right = std::max(Right, p.X + r);
    Bottom = std::min(Bottom, p.Y - r);
    Top = std::max(Top, p.Y + r);
}

TExtent BodyExtent(const TJoints& j, const TBuild& b) {
    TExtent e;
    // Elbows and hands are left out, so outstretched arms never widen this extent.
    for (TPoint2 p : {j.FootBack, j.KneeBack, j.FootFront, j.KneeFront, j.Hip, j.Neck}) e.Add(p, b.Limb);
    e.Add(j.HeadCentre, b.Head);
    return e;
}

TExtent WholeExtent(const TJoints& j, const TBuild& b) {
    TExtent e = BodyExtent(j, b);
    for (TPoint2 p : {j.ElbowBack, j.HandBack, j.ElbowFront, j.HandFront}) e.Add(p, b.Limb);
    return e;
}

}  // namespace assetkit
