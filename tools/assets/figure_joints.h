#pragma once
// The joints of our placeholder figure and the small moves that pose them, shared by the stock poses
// (hit reactions, guard, jumps: tools/assets/figure.cpp) and a fighter's own moves
// (tools/assets/figure_moves.cpp). Units are pixels, y up from the floor, x forward.
#include <array>
#include <cstdint>

#include "tools/assets/figure.h"

namespace assetkit {

struct TPoint2 {
    double X;
    double Y;  // up from the floor
};

// Joints of one figure, y up, x forward.
struct TJoints {
    TPoint2 FootBack, KneeBack, FootFront, KneeFront, Hip, Neck, HeadCentre;
    TPoint2 ElbowBack, HandBack, ElbowFront, HandFront;
};

constexpr int32_t kJointCount = 11;
std::array<TPoint2*, kJointCount> All(TJoints& j);
// A point at (x, y) heights of a figure h tall.
TPoint2 At(double h, double x, double y);
// Turns p about c by degrees, counter-clockwise with y up.
TPoint2 Turned(TPoint2 p, TPoint2 c, double degrees);
void TurnUpperBody(TJoints& j, double degrees);
void TurnAll(TJoints& j, double degrees);

// The fighting stance: fists up, feet apart; breath 0..3 bobs it a little.
TJoints Stance(const TBuild& b, int32_t breath);
// The crouch as drawn: about two thirds of the standing height.
void Crouched(TJoints& j, double h);
// Knees bent, a fifth lower: a rising strike pushing off the floor, and the crouch of the body the moves
// are played with before the pictures are known.
void HalfCrouched(TJoints& j, double h);
void GuardArms(TJoints& j, double h);
void TuckedLegs(TJoints& j, double h);
void ArmsFlung(TJoints& j, double h);
void ArmsSpread(TJoints& j, double h);

struct TExtent {
    double Left = 1e9, Right = -1e9, Bottom = 1e9, Top = -1e9;
    void Add(TPoint2 p, double r);
};
// The body without the arms: what can be hit.
TExtent BodyExtent(const TJoints& j, const TBuild& b);
TExtent WholeExtent(const TJoints& j, const TBuild& b);

// A fighter's own moves (Walk .. SuperFlash), placed on the anchor. `box` is the cell's attack box
// (anchor-relative, y down): on a strike the striking limb's end lies in it.
bool IsMovePose(TPose pose);
// The moves that reach out with a limb (or both arms) and run wind-up, strike, recovery.
bool IsStrikePose(TPose pose);
// The strikes made with the front leg.
bool IsKickPose(TPose pose);
TJoints MoveJoints(const TBuild& b, const TPoseSpec& pose, int32_t breath, const TBox& box);
// A dive aimed down to the bottom of the figure (`box` its cell's attack box): a kick's other leg is tucked
// under, trailing as low; a fist's legs trail behind it as low.
bool DrivenToHerLowest(const TBuild& b, const TBox& box);

// The plain hair over the head: a disc kHairSize head radii across, its centre kHairUp radii up the
// neck-to-head line and kHairBack radii behind it.
inline constexpr double kHairUp = 0.45;
inline constexpr double kHairBack = 0.4;
inline constexpr double kHairSize = 0.7;

// The joints DrawFigure draws with the same arguments, and the radius of the body between hip and neck.
TJoints FigureJoints(const TBuild& b, const TPoseSpec& pose, int32_t breath, const TBox* strikeBox);
double TorsoRadius(const TBuild& b);

// Where a lunge's streak begins behind a strike (pose.Trail > 0): at the back of her body where it stood.
double StreakStart(const TJoints& j, const TBuild& b, const TPoseSpec& pose);

// The part a strike hits with; None for a pose that strikes with nothing in particular.
enum class TStrikingPart : uint8_t { None, FrontHand, BothHands, FrontFoot };
TStrikingPart StrikingPart(const TPoseSpec& pose);

}  // namespace assetkit
