#include "tools/assets/move_reach.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "tools/assets/cell_roles.h"
#include "tools/assets/figure.h"
#include "tools/assets/move_looks.h"
#include "tools/assets/pose_boxes.h"

namespace assetkit {
namespace {

// A lunge in one frame longer than this (hundredths of a pixel) streaks behind the blow.
constexpr int32_t kStreak = 2400;
// How far past a reader's split a far version connects at least (hundredths of a pixel).
constexpr int32_t kPastSplit = 1000;
// Pixels of overlap asked beyond the bare touch: positions are whole pixels of hundredths.
constexpr int32_t kOverlap = 1;
// How far below the lowest crouch's top a blow is aimed at most, so that its box meets every crouch; most
// crouches are a little taller, and the blow lands where their head and back fill the boxes, not in the
// rounded top's empty corners.
constexpr int32_t kUnderCrouchTop = 1;
// A grab reaches an opponent standing this far off (hundredths): as far as most grabs reached before the
// boxes followed the pictures, a body's length and more beyond touching.
constexpr int32_t kGrabApart = 5500;
// A low's fist or foot goes in this high at most (pixels): at the feet.
constexpr int32_t kLowHeight = 9;
// A blow driven down out of the air reaches this far above her anchor (pixels): her lowest; and this far
// ahead of it at least (of her height).
constexpr int32_t kDrivenDown = 1;
constexpr double kDrivenAhead = 0.3;
// How far a blow made to meet a jump keeps clear of a crouch's top and within a standing body's (pixels,
// beyond the fist's own size).
constexpr int32_t kClear = 2;

// Fighters whose computer player keeps farther out than any of her normals on purpose.
constexpr int32_t kKeepsOutOfReach[] = {kThessaId};

bool KeepsOutOfReach(int32_t character) {
    return std::find(std::begin(kKeepsOutOfReach), std::end(kKeepsOutOfReach), character) !=
           std::end(kKeepsOutOfReach);
}

int32_t HurtTop(const TCellBoxes& b) { return -std::min(b.HurtBox1.Y1, b.HurtBox2.Y1); }

// The boxes of every roster fighter's idle stance (each of its four breaths) or crouch, measured once:
// every aimed strike of every fighter asks for them.
const std::vector<TCellBoxes>& RosterBoxes(TPose pose) {
    auto measure = [](TPose p) {
        std::vector<TCellBoxes> boxes;
        for (const TFighterArt& art : FighterArts()) {
            for (int8_t breath = 0; breath < (p == TPose::Stand ? 4 : 1); ++breath) {
                boxes.push_back(PoseBoxes(art.Build, TPoseSpec{.Pose = p, .Step = breath}, breath, nullptr));
            }
        }
        return boxes;
    };
    static const std::vector<TCellBoxes> stand = measure(TPose::Stand);
    static const std::vector<TCellBoxes> crouch = measure(TPose::Crouch);
    return pose == TPose::Stand ? stand : crouch;
}

// The tops of every roster fighter's crouch or idle stance (pixels above the floor).
std::vector<int32_t> Tops(TPose pose) {
    std::vector<int32_t> tops;
    for (const TCellBoxes& b : RosterBoxes(pose)) tops.push_back(HurtTop(b));
    return tops;
}

// The distance (hundredths) each ground normal is meant to connect at, by the choices of her readers.
std::map<int32_t, int32_t> NormalDistances(const TCensus& census, int32_t character) {
    std::map<int32_t, int32_t> distance;
    const std::vector<TCensusChoice>& c = census.Choices;
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i].Action < actOwnBase) continue;
        const bool first = i == 0 || c[i - 1].Start != c[i].Start || c[i - 1].Button != c[i].Button;
        const bool last = i + 1 == c.size() || c[i + 1].Start != c[i].Start || c[i + 1].Button != c[i].Button;
        int32_t& d = distance[c[i].Action];
        // A near version up to the split, a far one from the split to a little beyond it.
        if (!last) d = std::max(d, c[i + 1].Apart);
        if (!first) d = std::max(d, c[i].Apart + kPastSplit);
        const bool atRange = census.CpuRange >= c[i].Apart && (last || census.CpuRange < c[i + 1].Apart);
        if (atRange && !KeepsOutOfReach(character)) d = std::max(d, census.CpuRange);
    }
    return distance;
}

int32_t CeilDiv(int32_t a, int32_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

}  // namespace

int32_t NearestStandingFront() { return StandingFrontAt(0, INT32_MAX); }

int32_t StandingFrontAt(int32_t low, int32_t high) {
    int32_t nearest = INT32_MAX;
    for (const TCellBoxes& b : RosterBoxes(TPose::Stand)) {
        int32_t front = INT32_MIN;
        for (const TBox& hurt : {b.HurtBox1, b.HurtBox2}) {
            if (-hurt.Y2 < high && -hurt.Y1 > low) front = std::max(front, hurt.X2);
        }
        if (front != INT32_MIN) nearest = std::min(nearest, front);
    }
    return nearest == INT32_MAX ? 0 : nearest;
}

int32_t LowestCrouchTop() {
    static const int32_t top = std::ranges::min(Tops(TPose::Crouch));
    return top;
}

int32_t HighestCrouchTop() {
    static const int32_t top = std::ranges::max(Tops(TPose::Crouch));
    return top;
}

int32_t LowestStandingTop() {
    static const int32_t top = std::ranges::min(Tops(TPose::Stand));
    return top;
}

TStrikeAims AimStrikes(const TCensus& census, int32_t character, const TBuild& build) {
    TStrikeAims aims{};
    const std::map<int32_t, int32_t> distance = NormalDistances(census, character);
    // Moves whose attack is unguardable in the air are made to meet a jump; lows go in at the feet.
    std::set<int32_t> antiAir;
    std::set<int32_t> low;
    std::set<int32_t> overhead;
    // (A throw's blow is unguardable every way by what it is: it tells nothing.)
    for (const TCensusCall& c : census.Calls) {
        const bool everyWay = c.Low && c.Overhead && c.AntiAir;
        if (!c.AttackOn || c.FromDefinition || c.Grabbing || c.Holding || everyWay) continue;
        if (c.AntiAir) antiAir.insert(c.Action);
        if (c.Low) low.insert(c.Action);
        if (c.Overhead) overhead.insert(c.Action);
    }
    const int32_t nearest = NearestStandingFront();
    std::set<int32_t> normals;
    for (const auto& start : census.Buttons) normals.insert(start.begin(), start.end());
    for (const TCensusChoice& choice : census.Choices) normals.insert(choice.Action);
    // Moves her table has kick down out of the air, normals among them.
    std::set<int32_t> kicksDown;
    for (const TMoveLookEntry& e : MoveLooks(character)) {
        if (e.Look == TMoveLook::KickDown) kicksDown.insert(e.Action);
    }
    // The fist or foot's size about its centre.
    const auto size = static_cast<int32_t>(std::ceil(build.Limb + 1.0));
    const TCensusCall* before = nullptr;
    for (const TCensusCall& c : census.Calls) {
        // The frame before, in the same run.
        const TCensusCall* last = before;
        before = &c;
        if (last != nullptr && (last->Action != c.Action || last->Frame >= c.Frame)) last = nullptr;
        if (c.FromDefinition || !c.AttackOn || c.Sheet != 0 || c.Cell < 0 || c.Cell >= kFigureCells) continue;
        if (last != nullptr && c.Forward - last->Forward > kStreak && c.Posture <= psCrouch) {
            TStrikeAim& a = aims[static_cast<size_t>(c.Cell)];
            if (!a.Aimed) a = TStrikeAim{.Aimed = true, .Reach = INT32_MIN};
            a.Trail = std::max(a.Trail, (c.Forward - last->Forward) / 100);
        }
        // A move that comes down out of the air onto a crouch takes off with its blow low in front, so that a
        // crouch beside it is met as it leaves the floor, not jumped over.
        const bool takeOff = last == nullptr || !last->AttackOn;
        if (takeOff && c.Posture >= psAir && !c.Overhead && overhead.contains(c.Action) &&
            !normals.contains(c.Action)) {
            const int32_t height = LowestCrouchTop() - kUnderCrouchTop - CeilDiv(c.Up, 100);
            if (height >= 2 * size) {
                TStrikeAim& a = aims[static_cast<size_t>(c.Cell)];
                if (!a.Aimed) a = TStrikeAim{.Aimed = true, .Reach = INT32_MIN};
                a.Height = a.Height > 0 ? std::min(a.Height, height) : height;
            }
        }
        const bool kickedDown = kicksDown.contains(c.Action) && c.Posture >= psAir;
        if ((DrivenDown(c) && !normals.contains(c.Action)) || kickedDown) {
            // Down to the bottom of the figure, the lowest a picture in the air reaches, and out in front.
            TStrikeAim& a = aims[static_cast<size_t>(c.Cell)];
            if (!a.Aimed) a = TStrikeAim{.Aimed = true, .Reach = INT32_MIN};
            a.Reach = std::max(a.Reach, static_cast<int32_t>(kDrivenAhead * build.Height));
            a.Height = kDrivenDown;
            a.Lowest = 0;
            continue;
        }
        if (c.Posture != psStand && c.Posture != psCrouch) continue;
        const auto d = distance.find(c.Action);
        int32_t height = 0;
        int32_t lowest = 0;
        // A grab takes hold where it reaches; it, and a throw's blow, is unguardable every way by what it is.
        if (c.Grabbing || (c.Low && c.Overhead && c.AntiAir)) {
        } else if (low.contains(c.Action)) {
            height = kLowHeight;
        } else if (antiAir.contains(c.Action) && !overhead.contains(c.Action) && c.Posture == psStand) {
            lowest = HighestCrouchTop() + size + kClear;
            height = std::max(lowest, LowestStandingTop() - size - kClear);
        } else if (d != distance.end() || overhead.contains(c.Action)) {
            height = LowestCrouchTop() - kUnderCrouchTop;
        }
        // The nearest body among the fighters standing at the blow's height.
        const int32_t front =
            height > 0 ? StandingFrontAt(std::max(0, lowest - size), height + size) : nearest;
        int32_t reach = INT32_MIN;
        if (c.Grabbing) {
            // Catching, not yet holding: what it carries once caught is the throw's.
            if (c.Holding) continue;
            reach = CeilDiv(kGrabApart - c.Forward, 100) - front + kOverlap;
        } else if (d != distance.end()) {
            reach = CeilDiv(d->second - c.Forward, 100) - front + kOverlap;
        }
        if (reach == INT32_MIN && height == 0) continue;
        TStrikeAim& a = aims[static_cast<size_t>(c.Cell)];
        if (!a.Aimed) a = TStrikeAim{.Aimed = true, .Reach = INT32_MIN};
        a.Reach = std::max(a.Reach, reach);
        if (height > 0) a.Height = a.Height > 0 ? std::min(a.Height, height) : height;
        a.Lowest = std::max(a.Lowest, lowest);
        if (a.Height > 0 && a.Lowest > a.Height) a.Lowest = a.Height;
    }
    return aims;
}

const TStrikeAims& OwnStrikeAims(const TFighterArt& art) {
    static std::array<std::optional<TStrikeAims>, kFighterCount> known;
    static const TStrikeAims kNone{};
    const int32_t id = CharacterOf(art);
    if (id < 0) return kNone;
    std::optional<TStrikeAims>& aims = known[static_cast<size_t>(id)];
    if (!aims) aims = AimStrikes(OwnCensus(art), id, art.Build);
    return *aims;
}

TBox AimBox(const TBuild& build, const TStrikeAim& aim) {
    // The limb's end this far back from the box's front edge at most (its outline and reach past it).
    const auto back = static_cast<int32_t>(std::floor(build.Limb + 1.0));
    const int32_t x1 = aim.Reach == INT32_MIN ? kFreeStrike.X1 : aim.Reach - back - 1;
    const int32_t y1 = aim.Height > 0 ? -aim.Height - 1 : kFreeStrike.Y1;
    const int32_t y2 = aim.Lowest > 0 ? -aim.Lowest + 1 : kFreeStrike.Y2;
    return TBox{x1, y1, kFreeStrike.X2, y2};
}

bool IsOpenStrike(const TBox& box) { return box.X2 == kFreeStrike.X2; }

}  // namespace assetkit
