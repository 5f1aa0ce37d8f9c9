#pragma once
// Actions as frame-band tables. An ActionDef holds the fixed properties written on every call, the
// cancel base, the rows (one per frame band) and the end rule; RunAction plays one frame of it and
// DefHandler<def> turns it into the handler a record's table stores. Everything lives in the record, so
// both sides may run the same def, and one call allocates nothing.
//
// One call of RunAction, in this order:
//   1. fixed properties: Action (only when the def names one), Posture, AttackLevel, LandingAction (or
//      LandingAfterHop when JumpKind is not 0), SetFrameData when asked, the Every fields, the Start
//      fields on frame 0, the Fixed hook;
//   2. the cancel base (24 bytes, all closed unless the def says otherwise);
//   3. the row whose band holds ActionFrame: Cell (or a cell loop) and CellSheet; the attack switched on
//      (on the band's first frame, or every frame with OnEveryFrame), switched off, or left alone; Extras;
//      Motion; HeldCell from HeldEntry; the spawn schedule, then the row's spawn replacing it; the sound
//      (band's first frame); the cancels (a Contact choice looks at AttackOff after the attack write); the
//      chains in order;
//   4. the row's hook;
//   5. ActionFrame + 1;
//   6. the end once the advanced counter has reached At (>= At).
//
// Example, a four-frame landing that returns to standing with the counter running on (in a unit that
// says `using namespace kit;`):
//
//   constexpr ActionRow kLandRows[] = {
//       {.At = Frame(0), .Cell = 199, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(Groups(5, 7))},
//       {.At = Frames(1, 2), .Cell = 200, .Cancel = N(Groups(4, 7))},
//       {.At = FramesFrom(3), .Cell = 200, .Cancel = N(Groups(1, 7))},
//   };
//   constexpr ActionDef kLand{.Name = "land", .Posture = psStand, .AttackOffEveryFrame = true,
//                             .Rows = kLandRows, .End = GoesTo(4, actStand)};
//   r.ActionHandlers[actLand] = DefHandler<kLand>;
#include <cstdint>
#include <optional>
#include <span>

#include "fighters/kit/attack_data.h"
#include "fighters/kit/cancels.h"
#include "fighters/kit/chain.h"
#include "fighters/kit/fields.h"
#include "fighters/kit/named.h"

namespace kit {

// A value that is not written.
inline constexpr int32_t kKeep = -1;

// Frame bands: "a-b", "n", "n on".
inline constexpr int32_t kOpenEnd = INT32_MAX;
struct Band {
    int32_t First = 0;
    int32_t Last = 0;  // kOpenEnd for "n on"

    constexpr bool Holds(int32_t frame) const { return frame >= First && frame <= Last; }
};
constexpr Band Frames(int32_t first, int32_t last) { return {first, last}; }
constexpr Band Frame(int32_t n) { return {n, n}; }
constexpr Band FramesFrom(int32_t n) { return {n, kOpenEnd}; }

// An object request: SpawnKind, SpawnOffsetX, SpawnOffsetY (SpawnFlip only when Flip is set).
struct SpawnRequest {
    int32_t Kind = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    bool Flip = false;
};

// A spawn the action asks for on the frames of a band, whatever its rows say.
struct ScheduledSpawn {
    Band At{};
    SpawnRequest Spawn{};
};

inline constexpr int32_t kRowFields = 8;
inline constexpr int32_t kRowMotion = 4;
inline constexpr int32_t kFixedFields = 12;
inline constexpr int32_t kStartFields = 4;

struct ActionRow {
    Band At{};
    int32_t Cell = kKeep;
    std::span<const int32_t> CellLoop{};  // when set: CellLoop[(ActionFrame div LoopFrames) mod size]
    int32_t LoopFrames = 1;
    int32_t Sheet = kKeep;  // CellSheet
    std::optional<Attack> On{};
    bool OnEveryFrame = false;  // switch the attack on on every frame of the band, not just the first
    bool Off = false;           // AttackOff := 1 on the band's frames (not on a frame that switches it on)
    FieldSet Extras[kRowFields] = {};
    FieldSet Motion[kRowMotion] = {};
    // HeldCell := the opponent's CommonCells entry (its own pose of that reaction); an entry outside the
    // table gives cell 0
    int32_t HeldEntry = kKeep;
    std::optional<SpawnRequest> Spawn{};
    int32_t Sound = kKeep;  // PlaySoundAt(slot, Sound, X) on the band's first frame
    CancelChoice Cancel{};
    std::span<const Chain> Chains{};
    Hook Call{};
};

enum class EndKind : uint8_t {
    None,             // the counter runs on; something else ends the action
    GoesTo,           // Action := To, the counter runs on
    GoesToFrame0,     // Action := To, ActionFrame := 0
    Next,             // NextAction := To
    LandingFallback,  // the landing normally ends it; at At, Action := To (counter runs on)
};

struct EndRule {
    EndKind Kind = EndKind::None;
    int32_t At = 0;
    int32_t To = 0;
};
constexpr EndRule GoesTo(int32_t at, int32_t to) { return {EndKind::GoesTo, at, to}; }
constexpr EndRule GoesToFrame0(int32_t at, int32_t to) { return {EndKind::GoesToFrame0, at, to}; }
constexpr EndRule NextAt(int32_t at, int32_t to) { return {EndKind::Next, at, to}; }
constexpr EndRule LandingFallback(int32_t at, int32_t to) { return {EndKind::LandingFallback, at, to}; }

struct ActionDef {
    const char* Name = nullptr;
    // 1. fixed properties
    int32_t Action = kKeep;  // the action number re-asserted on every call, where the move does that
    int32_t Posture = kKeep;
    int32_t AttackLevel = kKeep;
    int32_t LandingAction = kKeep;
    int32_t LandingAfterHop = kKeep;  // when set: LandingAction only while JumpKind is 0, else this
    bool ReportFrameData = false;     // SetFrameData(Startup, Total) on every call
    int16_t Startup = 0;
    int16_t Total = 0;
    bool AttackOffEveryFrame = false;  // AttackOff := 1 before the row (actions that never attack)
    FieldSet Every[kFixedFields] = {};
    FieldSet Start[kStartFields] = {};  // frame 0 only
    Hook Fixed{};
    // 2. cancel base
    CancelChoice Base = kClosed;
    // 3. rows and the spawn schedule (ScheduleCycle > 0: the schedule sees ActionFrame mod the cycle)
    std::span<const ScheduledSpawn> Schedule{};
    int32_t ScheduleCycle = 0;
    std::span<const ActionRow> Rows{};
    // 6. end
    EndRule End{};
};

// The row of a frame (the first whose band holds it), or nullptr.
const ActionRow* FindRow(const ActionDef& def, int32_t frame);

// One frame of the action for the slot (0..3; others do nothing).
void RunAction(int32_t slot, const ActionDef& def);

// The handler a record stores for a data-driven action: one instance per def.
template <const ActionDef& Def>
void DefHandler(int32_t slot) {
    RunAction(slot, Def);
}

}  // namespace kit
