// Which press moments of a jump-in are played from a distance, on traces made up for the purpose: a press
// whose blow, as played far from her, passes the opponent's body farther off than the slack is not played;
// one that comes near her, facing either way, or whose body comes near hers, or that struck her where it was
// traced, is.
#include "tools/reach/reach_jumpins.h"

#include <gtest/gtest.h>

namespace reach_jumpins_test {
namespace {

using namespace reach;

constexpr int32_t kFloor = 204;

// The opponent at rest, her anchor at 0, facing the jumper: her body 57 px tall, drawn from 16 px toward
// the jumper to 6 px behind her anchor; her push box 11 px either side.
TShown Opponent() {
    TShown s;
    s.Y = kFloor;
    s.Boxes.HurtBox1 = TBox{-16, -57, 6, 0};
    s.Boxes.PushBox = TBox{-11, -57, 11, 1};
    return s;
}

// One airborne frame with her attack on: the attack box at x from..to, `above` empty rows between it and
// the opponent's head (negative: it reaches that far below the head's top), her push box far behind and
// high above.
TOutcome Swing(int32_t from, int32_t to, int32_t above) {
    TOutcome o;
    o.TraceCount = 1;
    TTraceFrame& f = o.Trace[0];
    f.AttackOn = true;
    f.Airborne = true;
    const int32_t bottom = kFloor - 57 - above;
    f.Attack1 = TBox{from, bottom - 10, to, bottom};
    f.Push = TBox{from - 100, bottom - 150, from - 80, bottom - 100};
    return o;
}

TEST(ReachJumpIns, APressIsPlayedFromADistanceOnlyWhereItsTraceComesNearHer) {
    TOutcome off = Swing(95, 110, 0);
    off.Trace[0].AttackOn = false;
    TOutcome bodies = Swing(40, 50, 30);
    bodies.Trace[0].Push = TBox{80, kFloor - 40, 92, kFloor};  // 1 px short of her push box at 104
    TOutcome struck = Swing(40, 50, 30);
    struck.Contact = TContact::Hit;
    const struct {
        const char* What;
        TOutcome Trace;
        int32_t Distance;
        bool Played;
    } cases[] = {
        {"over the head, within the slack", Swing(95, 110, kSlack - 1), 100, true},
        {"over the head, the slack away", Swing(95, 110, kSlack), 100, false},
        {"short of her body, within the slack", Swing(70, 77, -10), 100, true},
        {"short of her body, the slack away", Swing(70, 76, -10), 100, false},
        {"the same swing from nearer", Swing(70, 76, -10), 80, true},
        {"past her anchor where only her turned body reaches", Swing(118, 128, -10), 100, true},
        {"far past her either way", Swing(125, 135, -10), 100, false},
        {"the attack off", off, 100, false},
        {"the bodies within the slack", bodies, 104, true},
        {"struck her where it was traced", struck, 200, true},
    };
    for (const auto& c : cases) EXPECT_EQ(CanMeet(c.Trace, Opponent(), c.Distance), c.Played) << c.What;
}

}  // namespace
}  // namespace reach_jumpins_test
