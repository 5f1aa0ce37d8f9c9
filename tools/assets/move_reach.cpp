#include "tools/assets/move_reach.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "tools/assets/cell_roles.h"
#include "tools/assets/figure.h"
#include "tools/assets/pose_boxes.h"

namespace assetkit {
namespace {

// How far past a reader's split a far version connects at least (hundredths of a pixel).
constexpr int32_t kPastSplit = 1000;
// Pixels of overlap asked beyond the bare touch: positions are whole pixels of hundredths.
constexpr int32_t kOverlap = 1;
// How far below the lowest crouch's top a blow is aimed at most, so that its box meets every crouch; most
// crouches are a little taller, and the blow lands where their head and back fill the boxes, not in the
// rounded top's empty corners.
constexpr int32_t kUnderCrouchTop = 1;
// A grab reaches an opponent standing this far off (hundredths): a body's length beyond touching.
constexpr int32_t kGrabApart = 5000;

// Fighters whose computer player keeps farther out than any of her normals on purpose.
constexpr int32_t kKeepsOutOfReach[] = {kThessaId};

bool KeepsOutOfReach(int32_t character) {
    return std::find(std::begin(kKeepsOutOfReach), std::end(kKeepsOutOfReach), character) !=
           std::end(kKeepsOutOfReach);
}

int32_t HurtFront(const TCellBoxes& b) { return std::max(b.HurtBox1.X2, b.HurtBox2.X2); }
int32_t HurtTop(const TCellBoxes& b) { return -std::min(b.HurtBox1.Y1, b.HurtBox2.Y1); }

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

int32_t NearestStandingFront() {
    static const int32_t front = [] {
        int32_t nearest = INT32_MAX;
        for (const TFighterArt& art : FighterArts()) {
            for (int8_t breath = 0; breath < 4; ++breath) {
                const TPoseSpec stand{.Pose = TPose::Stand, .Step = breath};
                nearest = std::min(nearest, HurtFront(PoseBoxes(art.Build, stand, breath, nullptr)));
            }
        }
        return nearest;
    }();
    return front;
}

int32_t LowestCrouchTop() {
    static const int32_t top = [] {
        int32_t lowest = INT32_MAX;
        for (const TFighterArt& art : FighterArts()) {
            lowest =
                std::min(lowest, HurtTop(PoseBoxes(art.Build, TPoseSpec{.Pose = TPose::Crouch}, 0, nullptr)));
        }
        return lowest;
    }();
    return top;
}

TStrikeAims AimStrikes(const TCensus& census, int32_t character) {
    TStrikeAims aims{};
    const std::map<int32_t, int32_t> distance = NormalDistances(census, character);
    // Moves whose attack is unguardable in the air are made to meet a jump: they need not come down to a
    // crouch.
    std::set<int32_t> antiAir;
    for (const TCensusCall& c : census.Calls) {
        if (c.AttackOn && c.AntiAir && !c.FromDefinition) antiAir.insert(c.Action);
    }
    const int32_t front = NearestStandingFront();
    const int32_t height = LowestCrouchTop() - kUnderCrouchTop;
    auto aim = [&](int32_t cell, int32_t reach, bool low) {
        TStrikeAim& a = aims[static_cast<size_t>(cell)];
        if (!a.Aimed) {
            a = TStrikeAim{true, reach, INT32_MAX};
        } else {
            a.Reach = std::max(a.Reach, reach);
        }
        if (low) a.Height = std::min(a.Height, height);
    };
    for (const TCensusCall& c : census.Calls) {
        if (c.FromDefinition || !c.AttackOn || c.Sheet != 0 || c.Cell < 0 || c.Cell >= kFigureCells) continue;
        if (c.Posture != psStand && c.Posture != psCrouch) continue;
        if (c.Grabbing) {
            aim(c.Cell, CeilDiv(kGrabApart - c.Forward, 100) - front + kOverlap, false);
            continue;
        }
        const auto d = distance.find(c.Action);
        if (d == distance.end()) continue;
        aim(c.Cell, CeilDiv(d->second - c.Forward, 100) - front + kOverlap, !antiAir.contains(c.Action));
    }
    for (TStrikeAim& a : aims) {
        if (a.Aimed && a.Height == INT32_MAX) a.Height = 0;
    }
    return aims;
}

const TStrikeAims& OwnStrikeAims(const TFighterArt& art) {
    static std::array<std::optional<TStrikeAims>, kFighterCount> known;
    static const TStrikeAims kNone{};
    const int32_t id = CharacterOf(art);
    if (id < 0) return kNone;
    std::optional<TStrikeAims>& aims = known[static_cast<size_t>(id)];
    if (!aims) aims = AimStrikes(OwnCensus(art), id);
    return *aims;
}

TBox AimBox(const TBuild& build, const TStrikeAim& aim) {
    // The limb's end this far back from the box's front edge at most (its outline and reach past it).
    const auto back = static_cast<int32_t>(std::floor(build.Limb + 1.0));
    const int32_t x1 = aim.Reach - back - 1;
    const int32_t y1 = aim.Height > 0 ? -aim.Height - 1 : kFreeStrike.Y1;
    return TBox{x1, y1, kFreeStrike.X2, kFreeStrike.Y2};
}

bool IsOpenStrike(const TBox& box) { return box.X2 == kFreeStrike.X2 && box.Y2 == kFreeStrike.Y2; }

}  // namespace assetkit
