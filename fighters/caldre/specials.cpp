// Caldre's special moves: the crouching thrusts, the ground bursts with their three-step chains, the sky
// strikes, the air shots and barrages, and the air rushes with their flurry and finisher. Every call
// closes all cancel groups first; the rows open what their frames allow. No swing sounds: the objects
// she sends out carry the strikes of the bursts and shots.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fighters/caldre/attacks.h"
#include "fighters/caldre/caldre.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

using namespace kit;
using namespace caldre_attacks;

namespace {

// The ex cost, 8000, taken with the flash by a single row's call. The double thrust and the air
// gauge rush pay on frame 0; the paid bursts and the air gauge shot pay on frame 4.
constexpr Hook kPayExFlash = KIT_HOOK(kit::PayAndFlash<8000>);
// The barrage cost, 20000, taken on frame 4 of both barrages; those rows carry no SuperFlashLevel
// extra.
constexpr Hook kPayBarrage = KIT_HOOK(kit::Pay<20000>);

// Has the void(int32_t slot) shape of HalveVelocityX, the form the hooks here are built from.
void ClearHistories(int32_t slot) { ClearInputHistories(slot); }
// Runs on frame 4 of the light and heavy air shots, and on the 8-11 row of every burst whose plan
// sets Clears. After it runs, the readers cannot match a motion entered before it, so the same
// quarter circle cannot start the move again.
constexpr Hook kClearHistories = KIT_HOOK(ClearHistories);

// ---- 1325, 1326, 1327: crouching thrusts ------------------------------------------------------------

constexpr Attack kThrust = Same(acMid, hrHeavy, 3000, 100);

// The attack stays off through the wind-up, with throw protection and the gauge cancel open. The
// thrust is switched on at frame 7, together with a kind 2 request 2400 ahead, and is switched off
// by the row at 10. The last row ends at 38, and the def moves on at 39.
constexpr ActionRow kLowThrustRows[] = {
    {.At = Frames(0, 6), .Cell = 270, .Off = true, .Extras = {{F::ThrowProtection, 2}}, .Cancel = kGaugeOpen},
    {.At = Frame(7), .Cell = 271, .On = kThrust, .Spawn = SpawnRequest{2, 2400, 0}},
    {.At = Frames(8, 9), .Cell = 271},
    {.At = Frames(10, 11), .Cell = 272, .Off = true},
    {.At = Frames(12, 14), .Cell = 273},
    {.At = Frames(15, 17), .Cell = 274},
    {.At = Frames(18, 20), .Cell = 275},
    {.At = Frames(21, 23), .Cell = 276},
    {.At = Frames(24, 27), .Cell = 277},
    {.At = Frames(28, 31), .Cell = 278},
    {.At = Frames(32, 38), .Cell = 279},
};

// One hit of armour from frame 4 until the thrust comes out.
constexpr ActionRow kHeavyLowThrustRows[] = {
    {.At = Frames(0, 3), .Cell = 270, .Off = true, .Cancel = kGaugeOpen},
    {.At = Frame(4), .Cell = 270, .Off = true, .Extras = {{F::HitArmor, 1}}},
    {.At = Frames(5, 15), .Cell = 270, .Off = true},
    {.At = Frame(16),
     .Cell = 271,
     .On = Same(acMid, hrHeavy, 3500, 100),
     .Extras = {{F::HitArmor, 0}},
     .Spawn = SpawnRequest{2, 2800, 0}},
    {.At = Frames(17, 18), .Cell = 271},
    {.At = Frames(19, 21), .Cell = 272, .Off = true},
    {.At = Frames(22, 23), .Cell = 273},
    {.At = Frames(24, 26), .Cell = 274},
    {.At = Frames(27, 28), .Cell = 275},
    {.At = Frames(29, 30), .Cell = 276},
    {.At = Frames(31, 33), .Cell = 277},
    {.At = Frames(34, 35), .Cell = 278},
    {.At = Frames(36, 39), .Cell = 279},
};

// The second thrust stays armed to the end unless it connects.
constexpr ActionRow kDoubleLowThrustRows[] = {
    {.At = Frame(0),
     .Cell = 270,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, {F::TurnRequest, 1}, {F::SuperFlashLevel, 1}},
     .Call = kPayExFlash},
    {.At = Frames(1, 5), .Cell = 270, .Off = true},
    {.At = Frame(6), .Cell = 271, .On = kThrust, .Spawn = SpawnRequest{36, 2800, 0}},
    {.At = Frames(7, 8), .Cell = 271},
    {.At = Frames(9, 10), .Cell = 272, .Off = true},
    {.At = Frames(11, 12), .Cell = 273},
    {.At = Frames(13, 14), .Cell = 274},
    {.At = Frames(15, 16), .Cell = 275},
    {.At = Frames(17, 18), .Cell = 276},
    {.At = Frames(19, 20), .Cell = 277},
    {.At = Frame(21), .Cell = 280, .On = Same(acMid, hrHeavy, 3000, 80), .Spawn = SpawnRequest{36, 7200, 0}},
    {.At = Frames(22, 24), .Cell = 280},
    {.At = Frames(25, 27), .Cell = 281},
    {.At = Frames(28, 30), .Cell = 282},
    {.At = Frames(31, 33), .Cell = 283},
    {.At = Frames(34, 36), .Cell = 284},
    {.At = Frames(37, 39), .Cell = 285},
    {.At = Frames(40, 42), .Cell = 286},
};

// ---- 1328 .. 1333, 1343 .. 1345, 1360 .. 1362: ground bursts and sky strikes ------------------------

// The bursts share one wind-up (cells 42 to 45 over frames 0-15, no attack of their own); from frame 16
// each has its own cells, object requests and chain window. A plan lists those; BuildBurst cuts them
// into rows, one more row wherever a request or the chain window starts or ends.
struct CellSpan {
    // First and Last are inclusive frames: {46, 16, 19} shows cell 46 for four frames. Every tail
    // here runs in frame order and starts at 16, right after the shared wind-up.
    int32_t Cell;
    int32_t First;
    int32_t Last;
};
// One object request due on one frame; BuildBurst gives that frame a row of its own.
struct TimedSpawn {
    int32_t Frame;
    SpawnRequest Spawn;
};
// ChainFirst and ChainLast bound the inclusive chain window. The default ChainLast of -1 leaves
// the window empty, since no frame is both at least 17 and at most -1, so a plan without Chains
// needs neither field. The positional plans below fill Tail, Spawns, Chains, ChainFirst, ChainLast
// and Clears, in that order.
struct BurstPlan {
    std::span<const CellSpan> Tail;
    std::span<const TimedSpawn> Spawns;
    std::span<const Chain> Chains{};
    int32_t ChainFirst = 17;
    int32_t ChainLast = -1;
    bool Clears = false;  // the input histories cleared on frames 8-11
    bool Paid = false;    // the ex cost and flash on frame 4, which opens nothing
};

// Capacity for one burst's rows; the largest plans here, the triple and scatter bursts, come to
// 15. Every BuildBurst result is a constexpr variable, so a plan needing more than 24 rows stops
// compilation instead of writing past the array.
inline constexpr size_t kMaxBurstRows = 24;
struct BurstRows {
    std::array<ActionRow, kMaxBurstRows> Rows{};
    size_t Count = 0;
    // The span points into Rows, so it is valid only while this BurstRows object lives; the ones
    // here are all namespace-scope constants.
    constexpr std::span<const ActionRow> View() const { return {Rows.data(), Count}; }
};

// Returns the first request due on exactly this frame, or null. A frame with two requests keeps
// only the first.
constexpr const TimedSpawn* SpawnOn(const BurstPlan& p, int32_t frame) {
    for (const TimedSpawn& s : p.Spawns) {
        if (s.Frame == frame) return &s;
    }
    return nullptr;
}

// The last frame of the row that starts at `first` within a cell span.
constexpr int32_t RowEnd(const BurstPlan& p, int32_t first, int32_t last) {
    // A request on the first frame gives a one-frame row. Otherwise the row is cut just before the
    // next request in the span, just before the chain window opens, or at the window's last frame,
    // so no row straddles a request or a window edge. In the scatter burst, with requests on 17,
    // 18 and 19, the span 16-19 becomes the rows 16, 17, 18 and 19.
    if (SpawnOn(p, first) != nullptr) return first;
    for (const TimedSpawn& s : p.Spawns) {
        if (s.Frame > first && s.Frame <= last) last = s.Frame - 1;
    }
    if (first < p.ChainFirst && p.ChainFirst <= last) last = p.ChainFirst - 1;
    if (first <= p.ChainLast && p.ChainLast < last) last = p.ChainLast;
    // The result always lies between first and the span's Last, so BuildBurst's loop moves forward
    // on every row and ends.
    return last;
}

// Emits the shared wind-up, then walks each tail span and cuts it with RowEnd; requests before
// frame 16 are never looked up, since only tail rows call SpawnOn. In the advancing burst this
// gives the rows 0-3, 4-7, 8-11 and 12-15, then 16 with its request, then 17-19, 20-22, 23-25 and
// 26-28 carrying the chains, then 29-31 and 32-34 without them: 11 rows in all.
constexpr BurstRows BuildBurst(const BurstPlan& p) {
    BurstRows b;
    auto add = [&b](const ActionRow& r) { b.Rows[b.Count++] = r; };
    add(ActionRow{.At = Frames(0, 3), .Cell = 42, .Off = true, .Cancel = kGaugeOpen});
    // With Paid set, frame 4 is its own row carrying the cost and the flash, and the cancel opens
    // again from frame 5. Without it, one row covers frames 4-7.
    if (p.Paid) {
        add(ActionRow{.At = Frame(4), .Cell = 43, .Extras = {{F::SuperFlashLevel, 1}}, .Call = kPayExFlash});
        add(ActionRow{.At = Frames(5, 7), .Cell = 43, .Cancel = kGaugeOpen});
    } else {
        add(ActionRow{.At = Frames(4, 7), .Cell = 43, .Cancel = kGaugeOpen});
    }
    add(ActionRow{.At = Frames(8, 11), .Cell = 44, .Call = p.Clears ? kClearHistories : Hook{}});
    add(ActionRow{.At = Frames(12, 15), .Cell = 45});
    for (const CellSpan& s : p.Tail) {
        // f advances to one past each row's end, so every frame of the span lands in exactly one
        // row.
        for (int32_t f = s.First; f <= s.Last;) {
            const int32_t last = RowEnd(p, f, s.Last);
            ActionRow r{.At = Frames(f, last), .Cell = s.Cell};
            if (const TimedSpawn* t = SpawnOn(p, f)) r.Spawn = t->Spawn;
            // RowEnd has already cut at the window's edges, so each row lies wholly inside or
            // outside the window and gets the chains for all its frames or none.
            if (f >= p.ChainFirst && f <= p.ChainLast) r.Chains = p.Chains;
            add(r);
            f = last + 1;
        }
    }
    return b;
}

// A request for the kind at offset x, y, with its fourth field left at its default.
constexpr SpawnRequest Ahead(int32_t kind, int32_t x, int32_t y = 0) { return {kind, x, y}; }
// The same request with its fourth field set to true; the returning bursts and the sky strike from
// ahead use it.
constexpr SpawnRequest Flipped(int32_t kind, int32_t x, int32_t y = 0) { return {kind, x, y, true}; }

// The three chain steps differ only in how long cell 46 holds: 16-19, 16-21 and 16-23. Each step
// therefore pushes every later span two frames later, so the tails end on 34, 36 and 38.
constexpr CellSpan kFirstStep[] = {{46, 16, 19}, {47, 20, 22}, {48, 23, 25},
                                   {49, 26, 28}, {45, 29, 31}, {44, 32, 34}};
constexpr CellSpan kSecondStep[] = {{46, 16, 21}, {47, 22, 24}, {48, 25, 27},
                                    {49, 28, 30}, {45, 31, 33}, {44, 34, 36}};
constexpr CellSpan kThirdStep[] = {{46, 16, 23}, {47, 24, 26}, {48, 27, 29},
                                   {49, 30, 32}, {45, 33, 35}, {44, 36, 38}};
// The ex tails run one cell further, to cell 43, ending on frames 43 and 39.
constexpr CellSpan kTripleTail[] = {{46, 16, 19}, {47, 20, 22}, {48, 23, 27}, {49, 28, 32},
                                    {45, 33, 36}, {44, 37, 40}, {43, 41, 43}};
constexpr CellSpan kScatterTail[] = {{46, 16, 19}, {47, 20, 23}, {48, 24, 27}, {49, 28, 30},
                                     {45, 31, 33}, {44, 34, 36}, {43, 37, 39}};

// LP is tried first and LK second, so with both pressed the LK follow-up is taken.
constexpr Chain kFirstStepChains[] = {Press(inpLP, 12).Next(cldAdvancingBurst2),
                                      Press(inpLK, 12).Next(cldReturningBurst2)};
// From the second advancing step, LP goes on to the advancing third step and LK to the short one.
// The third steps carry no chains, so a sequence ends after three bursts.
constexpr Chain kAdvancingChains[] = {Press(inpLP, 12).Next(cldAdvancingBurst3),
                                      Press(inpLK, 12).Next(cldShortBurst3)};
// From the second returning step, LP goes on to the rear third step and LK to the returning one.
constexpr Chain kReturningChains[] = {Press(inpLP, 12).Next(cldRearBurst3),
                                      Press(inpLK, 12).Next(cldReturningBurst3)};

// All these requests fire on frame 16, the first tail frame, except in the scatter burst. The
// advancing steps request kind 11 further out each time: 2400, 6400, then 8000. The short third
// step requests it at 3200 and the rear third step at -3200.
constexpr TimedSpawn kAdvancing1[] = {{16, Ahead(11, 2400)}};
// The returning steps request kind 32, flipped and closer each time: 9600, 6400, then 3200.
constexpr TimedSpawn kReturning1[] = {{16, Flipped(32, 9600)}};
constexpr TimedSpawn kAdvancing2[] = {{16, Ahead(11, 6400)}};
constexpr TimedSpawn kReturning2[] = {{16, Flipped(32, 6400)}};
constexpr TimedSpawn kAdvancing3[] = {{16, Ahead(11, 8000)}};
constexpr TimedSpawn kShort3[] = {{16, Ahead(11, 3200)}};
constexpr TimedSpawn kReturning3[] = {{16, Flipped(32, 3200)}};
constexpr TimedSpawn kRear3[] = {{16, Ahead(11, -3200)}};
// The sky strikes request kind 30; these are the only requests here with a vertical offset. Setup
// limits that kind to one at a time.
constexpr TimedSpawn kStrikeBehind[] = {{16, Ahead(30, -32000, -36000)}};
constexpr TimedSpawn kStrikeAhead[] = {{16, Flipped(30, 42000, -36000)}};
// The triple burst requests kind 12 three times, stepping 2400 further out, on frames 16, 20 and
// 23.
constexpr TimedSpawn kTriple[] = {{16, Ahead(12, 2400)}, {20, Ahead(12, 4800)}, {23, Ahead(12, 7200)}};
// The scatter burst requests kind 12 on three consecutive frames, 17 to 19, at 8000, 6400 and
// 9600, so BuildBurst gives each of those frames its own row.
constexpr TimedSpawn kScatter[] = {{17, Ahead(12, 8000)}, {18, Ahead(12, 6400)}, {19, Ahead(12, 9600)}};

// The first advancing step clears the histories and chains on 17-28. The first returning step
// below keeps the same window but leaves Clears false.
constexpr BurstRows kAdvancingBurstRows =
    BuildBurst({kFirstStep, kAdvancing1, kFirstStepChains, 17, 28, true});
constexpr BurstRows kReturningBurstRows = BuildBurst({kFirstStep, kReturning1, kFirstStepChains, 17, 28});
// The second steps keep the window open two frames longer, to 30, matching their longer tails.
constexpr BurstRows kAdvancingBurst2Rows =
    BuildBurst({kSecondStep, kAdvancing2, kAdvancingChains, 17, 30, true});
constexpr BurstRows kReturningBurst2Rows =
    BuildBurst({kSecondStep, kReturning2, kReturningChains, 17, 30, true});
// The third steps name no Chains, so ChainLast stays -1 and none of their rows chains onward; all
// four clear the histories.
constexpr BurstRows kAdvancingBurst3Rows =
    BuildBurst({.Tail = kThirdStep, .Spawns = kAdvancing3, .Clears = true});
constexpr BurstRows kShortBurst3Rows = BuildBurst({.Tail = kThirdStep, .Spawns = kShort3, .Clears = true});
constexpr BurstRows kReturningBurst3Rows =
    BuildBurst({.Tail = kThirdStep, .Spawns = kReturning3, .Clears = true});
constexpr BurstRows kRearBurst3Rows = BuildBurst({.Tail = kThirdStep, .Spawns = kRear3, .Clears = true});
// The sky strikes reuse the first-step cells and end at the same frame, with neither chains nor a
// clear.
constexpr BurstRows kSkyStrikeBehindRows = BuildBurst({.Tail = kFirstStep, .Spawns = kStrikeBehind});
constexpr BurstRows kSkyStrikeAheadRows = BuildBurst({.Tail = kFirstStep, .Spawns = kStrikeAhead});
// The ex bursts set only Paid: frame 4 takes the cost, and there is no chain.
constexpr BurstRows kTripleBurstRows = BuildBurst({.Tail = kTripleTail, .Spawns = kTriple, .Paid = true});
constexpr BurstRows kScatterBurstRows = BuildBurst({.Tail = kScatterTail, .Spawns = kScatter, .Paid = true});

// ---- 1334 .. 1336, 1342, 1347: air shots and barrages -----------------------------------------------

constexpr ActionRow AirShotStart() {
    // The wind-up shared by all five air shot tables: the attack is off on frames 0-3 and the
    // gauge cancel is open. Each table fires on frame 4 and holds cell 206 from frame 5 until its
    // def's end.
    const ActionRow r{.At = Frames(0, 3), .Cell = 206, .Off = true, .Cancel = kGaugeOpen};
    return r;
}
// Requests kind 13 and clears the histories on the same frame. The readers offer this shot only
// while AirShotRoom finds none of kinds 13 to 16 or 18 out.
constexpr ActionRow kAirShotFire[] = {
    AirShotStart(),
    {.At = Frame(4), .Cell = 206, .Spawn = SpawnRequest{13, 2400, -2400}, .Call = kClearHistories},
    {.At = FramesFrom(5), .Cell = 206},
};
// Differs from the light shot only in requesting kind 18.
constexpr ActionRow kAirHeavyShotFire[] = {
    AirShotStart(),
    {.At = Frame(4), .Cell = 206, .Spawn = SpawnRequest{18, 2400, -2400}, .Call = kClearHistories},
    {.At = FramesFrom(5), .Cell = 206},
};
// Requests kind 19 at y -1600 rather than -2400, and pays the ex cost instead of clearing the
// histories.
constexpr ActionRow kAirGaugeShotFire[] = {
    AirShotStart(),
    {.At = Frame(4),
     .Cell = 206,
     .Extras = {{F::SuperFlashLevel, 1}},
     .Spawn = SpawnRequest{19, 2400, -1600},
     .Call = kPayExFlash},
    {.At = FramesFrom(5), .Cell = 206},
};
// The barrages request kind 22 and kind 25 and pay 20000. The reader has already cleared the
// histories as it started them.
constexpr ActionRow kAirBarrageFire[] = {
    AirShotStart(),
    {.At = Frame(4), .Cell = 206, .Spawn = SpawnRequest{22, 2400, -1600}, .Call = kPayBarrage},
    {.At = FramesFrom(5), .Cell = 206},
};
constexpr ActionRow kAirHeavyBarrageFire[] = {
    AirShotStart(),
    {.At = Frame(4), .Cell = 206, .Spawn = SpawnRequest{25, 2400, -1600}, .Call = kPayBarrage},
    {.At = FramesFrom(5), .Cell = 206},
};

// ---- 1337 .. 1341: air rushes -----------------------------------------------------------------------

// A dive is a run of hits, each switched on anew on its band's first frame.
constexpr Attack Rush(uint8_t cls, uint8_t code, int32_t damage, int32_t strength) {
    // Forwards to Same unchanged; it only marks the hits of the rushes.
    return Same(cls, code, damage, strength);
}

// Six hits in three-frame bands from frame 4 to frame 21, with the launch motion set on the first
// band. If all six connect they deal 2000 four times, then 2400 and 3200: 13600 in all. Frames
// 22-32 are recovery with the attack off.
constexpr ActionRow kAirRushRows[] = {
    {.At = Frames(0, 3), .Cell = 206, .Off = true},
    {.At = Frames(4, 6),
     .Cell = 255,
     .On = Rush(acAir, hrMedium, 2000, 80),
     .Motion = {{F::Posture, psAirLocked}, {F::ImpulseX, 480}, {F::VelocityY, 200}},
     .Cancel = kGaugeOnContact},
    {.At = Frames(7, 9), .Cell = 256, .On = Rush(acAir, hrMedium, 2000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(10, 12), .Cell = 257, .On = Rush(acAir, hrMedium, 2000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(13, 15), .Cell = 258, .On = Rush(acAir, hrMedium, 2000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(16, 18), .Cell = 255, .On = Rush(acAir, hrMedium, 2400, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(19, 21), .Cell = 256, .On = Rush(acAir, hrMedium, 3200, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(22, 32), .Cell = 206, .Off = true},
};

// Integer division rounds toward zero: 7 becomes 3 and -7 becomes -3.
void HalveVelocityX(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }

// Frame 0 halves her horizontal speed before a twelve-frame hold. The hits then use class acMid
// rather than acAir, launch with 560 and 240 instead of 480 and 200, and end on a knockdown. They
// total 2000 four times, 3000 and 3200: 14200 if all connect.
constexpr ActionRow kAirHeavyRushRows[] = {
    {.At = Frame(0), .Cell = 206, .Off = true, .Call = KIT_HOOK(HalveVelocityX)},
    {.At = Frames(1, 11), .Cell = 206, .Off = true},
    {.At = Frames(12, 14),
     .Cell = 255,
     .On = Rush(acMid, hrMedium, 2000, 80),
     .Motion = {{F::Posture, psAirLocked}, {F::ImpulseX, 560}, {F::VelocityY, 240}},
     .Cancel = kGaugeOnContact},
    {.At = Frames(15, 17), .Cell = 256, .On = Rush(acMid, hrMedium, 2000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(18, 20), .Cell = 257, .On = Rush(acMid, hrMedium, 2000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(21, 23), .Cell = 258, .On = Rush(acMid, hrMedium, 2000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(24, 26), .Cell = 255, .On = Rush(acMid, hrMedium, 3000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(27, 29), .Cell = 256, .On = Rush(acMid, hrKnockdown, 3200, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(30, 48), .Cell = 206, .Off = true},
};

// Hovers on 0-7, the hurt boxes off on 1-11.
constexpr FieldSet kHover[] = {{F::NoGravity, 1}, {F::VelocityX, 0}, {F::VelocityY, 0}};
// The first two rows copy the three hover fields into Motion. The hits start at frame 8 and rise
// from 2800 to 5200, and the last two knock down. A hit switches to the flurry through the def's
// ActionOnHit.
constexpr ActionRow kAirGaugeRushRows[] = {
    {.At = Frame(0),
     .Cell = 206,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 1}},
     .Motion = {kHover[0], kHover[1], kHover[2]},
     .Call = kPayExFlash},
    {.At = Frames(1, 7),
     .Cell = 206,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {kHover[0], kHover[1], kHover[2]}},
    {.At = Frames(8, 10),
     .Cell = 255,
     .On = Rush(acAir, hrMedium, 2800, 80),
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::ImpulseX, 640}, {F::VelocityY, 200}},
     .Cancel = kGaugeOnContact},
    {.At = Frame(11),
     .Cell = 256,
     .On = Rush(acAir, hrMedium, 2800, 70),
     .Extras = {{F::HurtOff, 1}},
     .Cancel = kGaugeOnContact},
    {.At = Frames(12, 13), .Cell = 256, .Cancel = kGaugeOnContact},
    {.At = Frames(14, 16), .Cell = 257, .On = Rush(acAir, hrMedium, 2800, 70), .Cancel = kGaugeOnContact},
    {.At = Frames(17, 19), .Cell = 258, .On = Rush(acAir, hrMedium, 3200, 70), .Cancel = kGaugeOnContact},
    {.At = Frames(20, 22), .Cell = 255, .On = Rush(acAir, hrKnockdown, 4000, 70), .Cancel = kGaugeOnContact},
    {.At = Frames(23, 25), .Cell = 256, .On = Rush(acAir, hrKnockdown, 5200, 70), .Cancel = kGaugeOnContact},
    {.At = Frames(26, 32), .Cell = 206, .Off = true},
};

// A new hit on every frame the previous one connected, hovering in place.
constexpr int32_t kFlurryCells[] = {255, 256, 257, 258};
// The four cells cycle in order, and the step forward comes only on frame 0. The def ends the
// flurry after 16 frames, so at most 16 hits of 320: 5120 in all.
constexpr ActionRow kRushFlurryRows[] = {
    {.At = Frame(0),
     .CellLoop = kFlurryCells,
     .On = Rush(acAir, hrMedium, 320, 90),
     .OnEveryFrame = true,
     .Motion = {{F::StepX, 560}}},
    {.At = FramesFrom(1),
     .CellLoop = kFlurryCells,
     .On = Rush(acAir, hrMedium, 320, 90),
     .OnEveryFrame = true},
};

// A single 8000 blow-away hit, switched on at frame 0 and off by the row at 18. The rows in
// between only cycle cells before the long recovery, which runs to frame 64.
constexpr ActionRow kRushFinisherRows[] = {
    {.At = Frames(0, 2), .Cell = 255, .On = Rush(acAir, hrBlowAway, 8000, 80), .Cancel = kGaugeOnContact},
    {.At = Frames(3, 5), .Cell = 256},
    {.At = Frames(6, 8), .Cell = 257},
    {.At = Frames(9, 11), .Cell = 258},
    {.At = Frames(12, 14), .Cell = 255},
    {.At = Frames(15, 17), .Cell = 256},
    {.At = Frames(18, 64), .Cell = 206, .Off = true},
};

// Gives every burst a standing posture, attack level 1, and an end into actStand at frames, which
// must be one past the tail's last frame. The rows are viewed through a span, not copied, so rows
// has to outlive the def, as the namespace-scope tables here do.
constexpr ActionDef BurstDef(const char* name, const BurstRows& rows, int32_t frames) {
    const ActionDef d{.Name = name,
                      .Posture = psStand,
                      .AttackLevel = 1,
                      .Rows = rows.View(),
                      .End = NextAt(frames, actStand)};
    return d;
}

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kCaldreLowThrust{.Name = "low thrust",
                                     .Posture = psCrouch,
                                     .AttackLevel = 1,
                                     .Rows = kLowThrustRows,
                                     .End = NextAt(39, actStandUp)};
// Differs from the light thrust in its armour, in a ClashFirst flag set on every frame, in a later
// thrust at 16 dealing 3500, and in requesting kind 2 further out, at 2800. It ends one frame
// later, at 40.
constexpr ActionDef kCaldreHeavyLowThrust{.Name = "heavy low thrust",
                                          .Posture = psCrouch,
                                          .AttackLevel = 1,
                                          .Every = {{F::ClashFirst, 1}},
                                          .Rows = kHeavyLowThrustRows,
                                          .End = NextAt(40, actStandUp)};
// An ex with attack level 2 and afterimages, paid on frame 0 with the hurt boxes off and a turn
// request. Two thrusts, at frames 6 and 21, each request kind 36, at 2800 and then 7200. The last
// row ends at 42 and the def at 43.
constexpr ActionDef kCaldreDoubleLowThrust{.Name = "double low thrust",
                                           .Posture = psCrouch,
                                           .AttackLevel = 2,
                                           .Every = {{F::Afterimages, 1}},
                                           .Rows = kDoubleLowThrustRows,
                                           .End = NextAt(43, actStandUp)};

// Each end frame is one past its tail's last frame: 35 for the first-step cells, 37 and 39 for the
// second and third steps, and 44 and 40 for the triple and scatter tails.
constexpr ActionDef kCaldreAdvancingBurst = BurstDef("advancing burst", kAdvancingBurstRows, 35);
constexpr ActionDef kCaldreReturningBurst = BurstDef("returning burst", kReturningBurstRows, 35);
constexpr ActionDef kCaldreSkyStrikeBehind = BurstDef("sky strike from behind", kSkyStrikeBehindRows, 35);
constexpr ActionDef kCaldreSkyStrikeAhead = BurstDef("sky strike from ahead", kSkyStrikeAheadRows, 35);
constexpr ActionDef kCaldreTripleBurst = BurstDef("triple burst", kTripleBurstRows, 44);
constexpr ActionDef kCaldreScatterBurst = BurstDef("scatter burst", kScatterBurstRows, 40);
constexpr ActionDef kCaldreAdvancingBurst2 = BurstDef("advancing burst 2", kAdvancingBurst2Rows, 37);
constexpr ActionDef kCaldreReturningBurst2 = BurstDef("returning burst 2", kReturningBurst2Rows, 37);
constexpr ActionDef kCaldreAdvancingBurst3 = BurstDef("advancing burst 3", kAdvancingBurst3Rows, 39);
constexpr ActionDef kCaldreShortBurst3 = BurstDef("short burst 3", kShortBurst3Rows, 39);
constexpr ActionDef kCaldreReturningBurst3 = BurstDef("returning burst 3", kReturningBurst3Rows, 39);
constexpr ActionDef kCaldreRearBurst3 = BurstDef("rear burst 3", kRearBurst3Rows, 39);

// The light shots land short after a plain jump and long after a hop; the gauge shot and the barrages
// leave the landing to the round loop's stand.
constexpr ActionDef kCaldreAirShot{.Name = "air shot",
                                   .Posture = psAir,
                                   .AttackLevel = 1,
                                   .LandingAction = actLand,
                                   .LandingAfterHop = actLandLong,
                                   .Rows = kAirShotFire,
                                   .End = NextAt(20, actAirNeutral)};
// Lands like the light shot; only its rows differ.
constexpr ActionDef kCaldreAirHeavyShot{.Name = "air heavy shot",
                                        .Posture = psAir,
                                        .AttackLevel = 1,
                                        .LandingAction = actLand,
                                        .LandingAfterHop = actLandLong,
                                        .Rows = kAirHeavyShotFire,
                                        .End = NextAt(20, actAirNeutral)};
// Has no landing fields, and runs four more frames than the light shots before air neutral.
constexpr ActionDef kCaldreAirGaugeShot{.Name = "air gauge shot",
                                        .Posture = psAir,
                                        .AttackLevel = 1,
                                        .Rows = kAirGaugeShotFire,
                                        .End = NextAt(24, actAirNeutral)};
constexpr ActionDef kCaldreAirBarrage{.Name = "air barrage",
                                      .Posture = psAir,
                                      .AttackLevel = 1,
                                      .Rows = kAirBarrageFire,
                                      .End = NextAt(24, actAirNeutral)};
constexpr ActionDef kCaldreAirHeavyBarrage{.Name = "air heavy barrage",
                                           .Posture = psAir,
                                           .AttackLevel = 1,
                                           .Rows = kAirHeavyBarrageFire,
                                           .End = NextAt(24, actAirNeutral)};

// Sets no posture here; the first hit row's motion sets psAirLocked. Landing goes to actLandLong,
// and guard damage is set to 70 percent.
constexpr ActionDef kCaldreAirRush{.Name = "air rush",
                                   .AttackLevel = 1,
                                   .LandingAction = actLandLong,
                                   .Every = {HitStop(4), {F::PushStrength, 2}, {F::GuardDamagePercent, 70}},
                                   .Rows = kAirRushRows,
                                   .End = LandingFallback(180, actAirNeutral)};
// Matches the air rush except for a guard damage percent of 110 instead of 70.
constexpr ActionDef kCaldreAirHeavyRush{
    .Name = "air heavy rush",
    .AttackLevel = 1,
    .LandingAction = actLandLong,
    .Every = {HitStop(4), {F::PushStrength, 2}, {F::GuardDamagePercent, 110}},
    .Rows = kAirHeavyRushRows,
    .End = LandingFallback(180, actAirNeutral)};
// Attack level 2 with afterimages. ActionOnHit sends her into cldRushFlurry when a hit connects;
// otherwise the rows run out and the fallback takes over.
constexpr ActionDef kCaldreAirGaugeRush{.Name = "air gauge rush",
                                        .AttackLevel = 2,
                                        .LandingAction = actLandLong,
                                        .Every = {HitStop(4),
                                                  {F::PushStrength, 2},
                                                  {F::GuardDamagePercent, 120},
                                                  {F::Afterimages, 1},
                                                  {F::ActionOnHit, cldRushFlurry}},
                                        .Rows = kAirGaugeRushRows,
                                        .End = LandingFallback(180, actAirNeutral)};
// Every frame turns gravity off and zeroes both velocities, holding her where the flurry started,
// with push strength 0. At frame 16 the flurry moves on to the finisher whether or not the hits
// connected.
constexpr ActionDef kCaldreRushFlurry{.Name = "rush flurry",
                                      .AttackLevel = 2,
                                      .LandingAction = actLandLong,
                                      .Every = {HitStop(2),
                                                {F::PushStrength, 0},
                                                {F::GuardDamagePercent, 150},
                                                {F::Afterimages, 1},
                                                {F::NoGravity, 1},
                                                {F::VelocityX, 0},
                                                {F::VelocityY, 0}},
                                      .Rows = kRushFlurryRows,
                                      .End = NextAt(16, cldRushFinisher)};
// Starts with an impulse of 1600 and the hurt boxes off. It uses a hit stop of 20, against 2 in
// the flurry and 4 in the rushes.
constexpr ActionDef kCaldreRushFinisher{
    .Name = "rush finisher",
    .AttackLevel = 2,
    .LandingAction = actLandLong,
    .Every = {HitStop(20), {F::PushStrength, 2}, {F::GuardDamagePercent, 150}, {F::Afterimages, 1}},
    .Start = {{F::ImpulseX, 1600}, {F::HurtOff, 1}},
    .Rows = kRushFinisherRows,
    .End = LandingFallback(280, actAirNeutral)};
