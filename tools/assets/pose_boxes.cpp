#include "tools/assets/pose_boxes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

#include "tools/assets/fighter_data.h"
#include "tools/assets/figure_joints.h"
#include "tools/assets/layout.h"
#include "tools/assets/own_pictures.h"

namespace assetkit {
namespace {

// The dark edge the drawing puts round every part.
constexpr double kOutline = 1.0;
// Where along the last bone (0 its root, 1 its end) the attack box begins: the fist or foot and the half
// of the forearm or shin behind it.
constexpr double kStrikeFrom = 0.5;

TPoint2 Along(TPoint2 a, TPoint2 b, double t) {
    return TPoint2{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
}

// The pixels a set of discs covers, anchor-relative, y down, right and bottom edges exclusive.
struct TPixelSpan {
    int32_t Left = INT32_MAX;
    int32_t Top = INT32_MAX;
    int32_t Right = INT32_MIN;
    int32_t Bottom = INT32_MIN;

    // A disc of radius r round p (y up): the pixels whose centres lie within it, as the canvas fills them.
    void AddDisc(TPoint2 p, double r) {
        Left = std::min(Left, static_cast<int32_t>(std::ceil(p.X - r - 0.5)));
        Right = std::max(Right, static_cast<int32_t>(std::floor(p.X + r - 0.5)) + 1);
        Top = std::min(Top, static_cast<int32_t>(std::ceil(-p.Y - r - 0.5)));
        Bottom = std::max(Bottom, static_cast<int32_t>(std::floor(-p.Y + r - 0.5)) + 1);
    }
    // A capsule's pixels lie within the discs at its ends.
    void AddBone(TPoint2 a, TPoint2 b, double r) {
        AddDisc(a, r);
        AddDisc(b, r);
    }
    void Add(const TPixelSpan& o) {
        Left = std::min(Left, o.Left);
        Top = std::min(Top, o.Top);
        Right = std::max(Right, o.Right);
        Bottom = std::max(Bottom, o.Bottom);
    }
    bool Empty() const { return Left >= Right || Top >= Bottom; }
    TBox Box() const { return TBox{Left, Top, Right, Bottom}; }
};

// The end of a limb from `root` (elbow or knee) to `end` (hand or foot), reaching a little further the
// way the limb points.
TBox StrikeBox(TPoint2 root, TPoint2 end, double r) {
    TPixelSpan s;
    s.AddBone(Along(root, end, kStrikeFrom), end, r);
    const double dx = end.X - root.X;
    const double dy = end.Y - root.Y;
    if (std::abs(dx) >= std::abs(dy)) {
        (dx >= 0.0 ? s.Right : s.Left) += dx >= 0.0 ? kAttackReach : -kAttackReach;
    } else {
        (dy >= 0.0 ? s.Top : s.Bottom) += dy >= 0.0 ? -kAttackReach : kAttackReach;
    }
    return s.Box();
}

// The foremost of the hands, the feet and the head, for poses that strike with nothing in particular: a
// move that switches its attack on there hits with whatever leads.
TBox LeadingBox(const TJoints& j, const TBuild& b) {
    const double limb = b.Limb + kOutline;
    struct TPart {
        TPoint2 Root, End;
        double R;
    };
    const TPart parts[] = {{j.ElbowFront, j.HandFront, limb},
                           {j.ElbowBack, j.HandBack, limb},
                           {j.KneeFront, j.FootFront, limb},
                           {j.KneeBack, j.FootBack, limb},
                           {j.HeadCentre, j.HeadCentre, b.Head + kOutline}};
    const TPart* lead = &parts[0];
    for (const TPart& p : parts) {
        if (p.End.X + p.R > lead->End.X + lead->R) lead = &p;
    }
    TPixelSpan s;
    s.AddBone(Along(lead->Root, lead->End, kStrikeFrom), lead->End, lead->R);
    s.Right += kAttackReach;
    return s.Box();
}

// The plain hair's centre: some of it shows past the head's outline.
TPoint2 HairCentre(const TJoints& j, const TBuild& b) {
    const double dx = j.HeadCentre.X - j.Neck.X;
    const double dy = j.HeadCentre.Y - j.Neck.Y;
    const double len = std::max(0.001, std::hypot(dx, dy));
    const double ux = dx / len, uy = dy / len;
    return TPoint2{j.HeadCentre.X + (ux * kHairUp - uy * kHairBack) * b.Head,
                   j.HeadCentre.Y + (uy * kHairUp + ux * kHairBack) * b.Head};
}

int64_t Area(const TPixelSpan& s) {
    return s.Empty() ? 0 : int64_t{s.Right - s.Left} * int64_t{s.Bottom - s.Top};
}

// The parts (the first always in the first box, empty ones anywhere) shared between two boxes so that
// together they cover the least: on a leaning or crouching body two boxes of one shape each would hold
// empty corners. The second box is the first when one box does best.
template <size_t N>
std::pair<TPixelSpan, TPixelSpan> TwoBoxes(const std::array<TPixelSpan, N>& parts) {
    std::pair<TPixelSpan, TPixelSpan> best;
    int64_t least = INT64_MAX;
    for (uint32_t split = 0; split < (1u << (N - 1)); ++split) {
        TPixelSpan a = parts[0];
        TPixelSpan b;
        for (size_t i = 1; i < N; ++i) ((split >> (i - 1)) & 1u ? b : a).Add(parts[i]);
        if (b.Empty()) b = a;
        TPixelSpan both{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                        std::min(a.Bottom, b.Bottom)};
        const int64_t covered =
            Area(a) + Area(b) - (both.Left < both.Right && both.Top < both.Bottom ? Area(both) : 0);
        if (covered < least) {
            least = covered;
            best = {a, b};
        }
    }
    return best;
}

// A foot on the floor (its boot touching the floor row).
bool Grounded(TPoint2 foot, const TBuild& b) { return foot.Y - b.Limb < 1.0; }

TCellBoxes BoxesOf(const TJoints& j, const TBuild& b, const TPoseSpec& pose) {
    const double limb = b.Limb + kOutline;
    const double thigh = b.Limb + 0.5 + kOutline;
    const double torso = TorsoRadius(b) + kOutline;
    const TStrikingPart part = StrikingPart(pose);
    const bool kicking = part == TStrikingPart::FrontFoot;

    // The body's parts: head and hair, torso, thighs, shins (the kicking one aside).
    std::array<TPixelSpan, 6> parts{};
    parts[0].AddDisc(j.HeadCentre, b.Head + kOutline);
    parts[0].AddDisc(HairCentre(j, b), b.Head * kHairSize);
    parts[1].AddBone(j.Hip, j.Neck, torso);
    parts[2].AddBone(j.Hip, j.KneeBack, thigh);
    parts[3].AddBone(j.KneeBack, j.FootBack, limb);
    parts[4].AddBone(j.Hip, j.KneeFront, thigh);
    if (!kicking) parts[5].AddBone(j.KneeFront, j.FootFront, limb);
    const auto [head, rest] = TwoBoxes(parts);
    TPixelSpan legs;
    for (size_t i = 2; i < parts.size(); ++i) legs.Add(parts[i]);

    // Sideways the body between the feet on the floor; off the floor the body and its legs.
    TPixelSpan push;
    push.AddBone(j.Hip, j.Neck, torso);
    bool onFloor = false;
    auto foot = [&](TPoint2 f) {
        if (!Grounded(f, b)) return;
        push.AddDisc(f, limb);
        onFloor = true;
    };
    foot(j.FootBack);
    if (!kicking) foot(j.FootFront);
    if (!onFloor) push.Add(legs);
    TPixelSpan whole = head;
    whole.Add(rest);
    push.Top = whole.Top;
    push.Bottom = whole.Bottom;

    TCellBoxes boxes{};
    boxes.HurtBox1 = head.Box();
    boxes.HurtBox2 = rest.Box();
    boxes.PushBox = push.Box();
    switch (part) {
        case TStrikingPart::FrontHand: boxes.AttackBox1 = StrikeBox(j.ElbowFront, j.HandFront, limb); break;
        case TStrikingPart::BothHands:
            boxes.AttackBox1 = StrikeBox(j.ElbowFront, j.HandFront, limb);
            boxes.AttackBox2 = StrikeBox(j.ElbowBack, j.HandBack, limb);
            return boxes;
        case TStrikingPart::FrontFoot: boxes.AttackBox1 = StrikeBox(j.KneeFront, j.FootFront, limb); break;
        case TStrikingPart::None: boxes.AttackBox1 = LeadingBox(j, b); break;
    }
    boxes.AttackBox2 = boxes.AttackBox1;
    return boxes;
}

// A burst of the fighter's colours drawn round the centre of `place`: every box its square.
TCellBoxes BurstBoxes(const TBox& place) {
    TPixelSpan s;
    s.AddDisc(TPoint2{(place.X1 + place.X2) / 2.0, -(place.Y1 + place.Y2) / 2.0}, kOwnBurstRadius);
    const TBox square = s.Box();
    return TCellBoxes{square, square, square, square, square, 0};
}

}  // namespace

TCellBoxes PoseBoxes(const TBuild& build, const TPoseSpec& pose, int32_t breath, const TBox* strikeBox) {
    return BoxesOf(FigureJoints(build, pose, breath, strikeBox), build, pose);
}

TCellBoxes DrawnCellBoxes(const TFighterArt& art, int32_t cell) {
    const TCellDrawing d = MainCellDrawing(art, cell);
    TCellBoxes boxes = d.Pose.Pose == TPose::Effect
                           ? BurstBoxes(d.Against)
                           : PoseBoxes(art.Build, d.Pose, d.Breath, d.Aimed ? &d.Against : nullptr);
    // The figure as its picture shows it: lifted off the floor where something would hang below it, and
    // nothing beyond the picture's edges.
    const int32_t lift = MainCellLift(art, cell);
    const TBox room{-d.AnchorX, -(d.Height - kFloorGap), d.Width - d.AnchorX, kFloorGap};
    for (TBox* box :
         {&boxes.AttackBox1, &boxes.AttackBox2, &boxes.HurtBox1, &boxes.HurtBox2, &boxes.PushBox}) {
        *box = TBox{std::clamp(box->X1, room.X1, room.X2), std::clamp(box->Y1 - lift, room.Y1, room.Y2),
                    std::clamp(box->X2, room.X1, room.X2), std::clamp(box->Y2 - lift, room.Y1, room.Y2)};
    }
    boxes.LandingCell = cell;
    ApplyBoxOverrides(art, 0, cell, boxes);
    return boxes;
}

}  // namespace assetkit
