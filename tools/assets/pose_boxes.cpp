#include "tools/assets/pose_boxes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "tools/assets/fighter_data.h"
#include "tools/assets/figure_joints.h"
#include "tools/assets/layout.h"
#include "tools/assets/own_pictures.h"

namespace assetkit {
namespace {

// The dark edge the drawing puts round every part.
constexpr double kOutline = 1.0;
// Where along the last bone (0 its root, 1 its end) the attack box begins: the fist or foot and the end
// of the forearm or shin behind it.
constexpr double kStrikeFrom = 0.7;
// A blow driven down out of the air strikes with the whole of its forearm or shin, from under the body to
// its end.
bool DrivenDown(const TPoseSpec& pose) {
    return pose.Pose == TPose::DiveKick || pose.Pose == TPose::DivePunch;
}
// A blow out of the air comes in over a head's rounded top as often as square on: its box stops inside
// the drawn fist or foot's outline, so that where its corner meets a head's corner the two are touching.
bool OutOfTheAir(const TPoseSpec& pose) {
    return pose.Pose == TPose::AirPunch || pose.Pose == TPose::AirKick || DrivenDown(pose);
}
int32_t ReachOf(const TPoseSpec& pose) { return OutOfTheAir(pose) ? 0 : kAttackReach; }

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

// The end of a limb from `root` (elbow or knee) to `end` (hand or foot), from `from` of the way along it,
// reaching `reach` pixels further the way the limb points.
TBox StrikeBox(TPoint2 root, TPoint2 end, double r, double from = kStrikeFrom, int32_t reach = kAttackReach) {
    TPixelSpan s;
    s.AddBone(Along(root, end, from), end, r);
    const double dx = end.X - root.X;
    const double dy = end.Y - root.Y;
    if (std::abs(dx) >= std::abs(dy)) {
        (dx >= 0.0 ? s.Right : s.Left) += dx >= 0.0 ? reach : -reach;
    } else {
        (dy >= 0.0 ? s.Top : s.Bottom) += dy >= 0.0 ? -reach : reach;
    }
    return s.Box();
}

// Both segments of an arm reaching out to take hold, from the shoulder to the hand, a little further the
// way the forearm points.
TBox ArmBox(const TJoints& j, TPoint2 elbow, TPoint2 hand, double r) {
    TPixelSpan s;
    s.AddBone(j.Neck, elbow, r);
    s.AddBone(elbow, hand, r);
    const TBox end = StrikeBox(elbow, hand, r);
    return TBox{std::min(s.Left, end.X1), std::min(s.Top, end.Y1), std::max(s.Right, end.X2),
                std::max(s.Bottom, end.Y2)};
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

// A part of the body that can be hit: up to two capsules (a disc is a capsule of one point).
struct TBodyPart {
    struct TCapsule {
        TPoint2 A, B;
        double R;
    };
    std::array<TCapsule, 2> Shapes{};
    int32_t Count = 0;
    TPixelSpan Span;

    void Add(TPoint2 a, TPoint2 b, double r) {
        Shapes[static_cast<size_t>(Count++)] = TCapsule{a, b, r};
        Span.AddBone(a, b, r);
    }
    // Pixel (x, y) (anchor-relative, y down) as the canvas fills it: its centre within a capsule.
    bool Covers(int32_t x, int32_t y) const {
        const double px = x + 0.5, py = -(y + 0.5);
        for (int32_t i = 0; i < Count; ++i) {
            const TCapsule& c = Shapes[static_cast<size_t>(i)];
            const double vx = c.B.X - c.A.X, vy = c.B.Y - c.A.Y;
            const double len2 = vx * vx + vy * vy;
            const double t =
                len2 > 0.0 ? std::clamp(((px - c.A.X) * vx + (py - c.A.Y) * vy) / len2, 0.0, 1.0) : 0.0;
            const double ex = px - c.A.X - t * vx, ey = py - c.A.Y - t * vy;
            if (ex * ex + ey * ey <= c.R * c.R) return true;
        }
        return false;
    }
};

// How far from the body's parts the pixels of a box lie: each pixel of `span` weighs the square of its
// distance to the nearest body pixel (in thirds of a pixel, the 3-4 chamfer), so a wide empty corner,
// where a blow would land on nothing drawn, weighs far more than a thin margin.
class TEmptiness {
public:
    template <size_t N>
    TEmptiness(const std::array<TBodyPart, N>& parts, const TPixelSpan& span)
        : span_(span), width_(span.Right - span.Left), height_(span.Bottom - span.Top) {
        std::vector<int64_t> d(static_cast<size_t>(width_) * static_cast<size_t>(height_),
                               3 * int64_t{width_ + height_});
        auto at = [&](int32_t x, int32_t y) -> int64_t& {
            return d[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
        };
        auto relax = [&](int32_t x, int32_t y, int32_t nx, int32_t ny, int64_t step) {
            if (nx >= 0 && ny >= 0 && nx < width_ && ny < height_)
                at(x, y) = std::min(at(x, y), at(nx, ny) + step);
        };
        // A part covers no pixel outside its own span: only a pixel past it, for the rounding, is tried.
        for (const TBodyPart& p : parts) {
            if (p.Count == 0) continue;
            const int32_t left = std::max(p.Span.Left - 1, span.Left) - span.Left;
            const int32_t right = std::min(p.Span.Right + 1, span.Right) - span.Left;
            const int32_t top = std::max(p.Span.Top - 1, span.Top) - span.Top;
            const int32_t bottom = std::min(p.Span.Bottom + 1, span.Bottom) - span.Top;
            for (int32_t y = top; y < bottom; ++y) {
                for (int32_t x = left; x < right; ++x) {
                    if (p.Covers(span.Left + x, span.Top + y)) at(x, y) = 0;
                }
            }
        }
        for (int32_t y = 0; y < height_; ++y) {
            for (int32_t x = 0; x < width_; ++x) {
                relax(x, y, x - 1, y, 3);
                relax(x, y, x - 1, y - 1, 4);
                relax(x, y, x, y - 1, 3);
                relax(x, y, x + 1, y - 1, 4);
            }
        }
        for (int32_t y = height_ - 1; y >= 0; --y) {
            for (int32_t x = width_ - 1; x >= 0; --x) {
                relax(x, y, x + 1, y, 3);
                relax(x, y, x + 1, y + 1, 4);
                relax(x, y, x, y + 1, 3);
                relax(x, y, x - 1, y + 1, 4);
            }
        }
        // Sums over every rectangle from the span's corner.
        sums_.assign(static_cast<size_t>(width_ + 1) * static_cast<size_t>(height_ + 1), 0);
        for (int32_t y = 0; y < height_; ++y) {
            for (int32_t x = 0; x < width_; ++x) {
                Sum(x + 1, y + 1) = at(x, y) * at(x, y) + Sum(x, y + 1) + Sum(x + 1, y) - Sum(x, y);
            }
        }
    }
    // The weight of the pixels of `box` (within the span).
    int64_t Of(const TPixelSpan& box) const {
        const int32_t l = std::clamp(box.Left - span_.Left, 0, width_);
        const int32_t r = std::clamp(box.Right - span_.Left, 0, width_);
        const int32_t t = std::clamp(box.Top - span_.Top, 0, height_);
        const int32_t b = std::clamp(box.Bottom - span_.Top, 0, height_);
        if (l >= r || t >= b) return 0;
        return Sum(r, b) - Sum(l, b) - Sum(r, t) + Sum(l, t);
    }

private:
    int64_t& Sum(int32_t x, int32_t y) {
        return sums_[static_cast<size_t>(y) * static_cast<size_t>(width_ + 1) + static_cast<size_t>(x)];
    }
    int64_t Sum(int32_t x, int32_t y) const {
        return sums_[static_cast<size_t>(y) * static_cast<size_t>(width_ + 1) + static_cast<size_t>(x)];
    }

    TPixelSpan span_;
    int32_t width_;
    int32_t height_;
    std::vector<int64_t> sums_;
};

// The parts (the first always in the first box, empty ones anywhere) shared between two boxes so that
// together they hold the least empty room, far corners weighing most: on a leaning or crouching body one
// box round everything would hold wide empty corners. The second box is the first when one box does best.
template <size_t N>
std::pair<TPixelSpan, TPixelSpan> TwoBoxes(const std::array<TBodyPart, N>& parts) {
    TPixelSpan whole;
    for (const TBodyPart& p : parts) whole.Add(p.Span);
    const TEmptiness emptiness(parts, whole);
    std::pair<TPixelSpan, TPixelSpan> best;
    int64_t least = INT64_MAX;
    for (uint32_t split = 0; split < (1u << (N - 1)); ++split) {
        TPixelSpan a = parts[0].Span;
        TPixelSpan b;
        for (size_t i = 1; i < N; ++i) ((split >> (i - 1)) & 1u ? b : a).Add(parts[i].Span);
        if (b.Empty()) b = a;
        const TPixelSpan both{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                              std::min(a.Bottom, b.Bottom)};
        const int64_t empty = emptiness.Of(a) + emptiness.Of(b) - (both.Empty() ? 0 : emptiness.Of(both));
        if (empty < least) {
            least = empty;
            best = {a, b};
        }
    }
    return best;
}

// A foot on the floor (its boot touching the floor row).
bool Grounded(TPoint2 foot, const TBuild& b) { return foot.Y - b.Limb < 1.0; }

TCellBoxes BoxesOf(const TJoints& j, const TBuild& b, const TPoseSpec& pose, const TBox& strikeBox) {
    const double limb = b.Limb + kOutline;
    const double thigh = b.Limb + 0.5 + kOutline;
    const double torso = TorsoRadius(b) + kOutline;
    const TStrikingPart part = StrikingPart(pose);
    const bool kicking = part == TStrikingPart::FrontFoot;

    // The body's parts: head and hair, the torso's upper and lower halves (a leaning torso fills the
    // corners of no single box), thighs, shins (the kicking one aside).
    std::array<TBodyPart, 7> parts{};
    parts[0].Add(j.HeadCentre, j.HeadCentre, b.Head + kOutline);
    const TPoint2 hair = HairCentre(j, b);
    parts[0].Add(hair, hair, b.Head * kHairSize);
    const TPoint2 waist = Along(j.Hip, j.Neck, 0.5);
    parts[1].Add(waist, j.Neck, torso);
    parts[2].Add(j.Hip, waist, torso);
    parts[3].Add(j.Hip, j.KneeBack, thigh);
    parts[4].Add(j.KneeBack, j.FootBack, limb);
    parts[5].Add(j.Hip, j.KneeFront, thigh);
    if (!kicking) parts[6].Add(j.KneeFront, j.FootFront, limb);
    const auto [head, rest] = TwoBoxes(parts);
    TPixelSpan legs;
    for (size_t i = 3; i < parts.size(); ++i) legs.Add(parts[i].Span);

    // Sideways the hips and the feet on the floor (a torso leaning into a crouch or a lunge shoves nobody);
    // off the floor the hips and the legs.
    TPixelSpan push;
    push.AddDisc(j.Hip, torso);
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
    const double strike = OutOfTheAir(pose) ? b.Limb : limb;
    switch (part) {
        case TStrikingPart::FrontHand:
            boxes.AttackBox1 = StrikeBox(j.ElbowFront, j.HandFront, strike,
                                         DrivenDown(pose) ? 0.0 : kStrikeFrom, ReachOf(pose));
            break;
        case TStrikingPart::BothHands:
            // Arms out to take hold catch with their whole length; a blow with both fists with the fists.
            if (pose.Pose == TPose::Grab) {
                boxes.AttackBox1 = ArmBox(j, j.ElbowFront, j.HandFront, limb);
                boxes.AttackBox2 = ArmBox(j, j.ElbowBack, j.HandBack, limb);
            } else {
                boxes.AttackBox1 = StrikeBox(j.ElbowFront, j.HandFront, strike, kStrikeFrom, ReachOf(pose));
                boxes.AttackBox2 = StrikeBox(j.ElbowBack, j.HandBack, strike, kStrikeFrom, ReachOf(pose));
            }
            return boxes;
        case TStrikingPart::FrontFoot:
            boxes.AttackBox1 = StrikeBox(j.KneeFront, j.FootFront, strike,
                                         DrivenDown(pose) ? 0.0 : kStrikeFrom, ReachOf(pose));
            break;
        case TStrikingPart::None: boxes.AttackBox1 = LeadingBox(j, b); break;
    }
    boxes.AttackBox2 = boxes.AttackBox1;
    // Driven down out of the air, the body comes down behind the blow and strikes what it lands on: the
    // hips, and the leg trailing from them where a blow is driven to her lowest (it meets a crouch the
    // blow has passed over).
    if (DrivenDown(pose)) {
        TPixelSpan behind = parts[2].Span;
        if (DrivenToHerLowest(b, strikeBox)) {
            behind.Add(parts[3].Span);
            behind.Add(parts[4].Span);
        }
        boxes.AttackBox2 = behind.Box();
    }
    // A blow out of the air strikes with the rest of its forearm or shin too, boxed apart from the fist or
    // foot so that neither box holds a wide empty corner.
    if (OutOfTheAir(pose) && !DrivenDown(pose) && part != TStrikingPart::None) {
        const bool leg = part == TStrikingPart::FrontFoot;
        const TPoint2 root = leg ? j.KneeFront : j.ElbowFront;
        const TPoint2 end = leg ? j.FootFront : j.HandFront;
        TPixelSpan limbSpan;
        limbSpan.AddBone(root, Along(root, end, kStrikeFrom), strike);
        boxes.AttackBox2 = limbSpan.Box();
    }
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
    const TJoints j = FigureJoints(build, pose, breath, strikeBox);
    TCellBoxes boxes = BoxesOf(j, build, pose, strikeBox != nullptr ? *strikeBox : kFreeStrike);
    // A blow that streaks from where she lunged from strikes the whole way, from her body's place before
    // the lunge to her fist.
    if (pose.Trail > 0 && StrikingPart(pose) != TStrikingPart::FrontFoot) {
        TPixelSpan streak;
        streak.AddBone(TPoint2{StreakStart(j, build, pose), j.HandFront.Y}, j.HandFront, 1.0);
        boxes.AttackBox1.X1 = std::min(boxes.AttackBox1.X1, streak.Left);
    }
    return boxes;
}

namespace {

// The boxes of a cell's drawing as its picture shows them: the figure lifted off the floor where
// something would hang below it, nothing beyond the picture's edges.
TCellBoxes DrawingBoxes(const TFighterArt& art, const TCellDrawing& d, int32_t lift) {
    TCellBoxes boxes = d.Pose.Pose == TPose::Effect
                           ? BurstBoxes(d.Against)
                           : PoseBoxes(art.Build, d.Pose, d.Breath, d.Aimed ? &d.Against : nullptr);
    const TBox room{-d.AnchorX, -(d.Height - kFloorGap), d.Width - d.AnchorX, kFloorGap};
    for (TBox* box :
         {&boxes.AttackBox1, &boxes.AttackBox2, &boxes.HurtBox1, &boxes.HurtBox2, &boxes.PushBox}) {
        *box = TBox{std::clamp(box->X1, room.X1, room.X2), std::clamp(box->Y1 - lift, room.Y1, room.Y2),
                    std::clamp(box->X2, room.X1, room.X2), std::clamp(box->Y2 - lift, room.Y1, room.Y2)};
    }
    return boxes;
}

}  // namespace

std::array<TCellBoxes, kSpriteCells> DrawnMainBoxes(const TFighterArt& art) {
    const TOwnPictureSheet& own = OwnPictureSheet(art);
    // Own cells that share a picture share its boxes: each picture is measured once.
    std::vector<std::optional<TCellBoxes>> pictures(own.Pictures.size());
    std::array<TCellBoxes, kSpriteCells> cells{};
    for (int32_t cell = 0; cell < kSpriteCells; ++cell) {
        std::optional<TCellBoxes>* shared = nullptr;
        if (cell < kFigureCells)
            shared = &pictures[static_cast<size_t>(own.PictureOf[static_cast<size_t>(cell)])];
        TCellBoxes boxes = shared != nullptr && shared->has_value()
                               ? **shared
                               : DrawingBoxes(art, MainCellDrawing(art, cell), MainCellLift(art, cell));
        if (shared != nullptr) *shared = boxes;
        boxes.LandingCell = cell;
        ApplyBoxOverrides(art, 0, cell, boxes);
        cells[static_cast<size_t>(cell)] = boxes;
    }
    return cells;
}

}  // namespace assetkit
