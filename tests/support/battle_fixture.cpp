/*
 * Supports battle tests by starting a match from a test's TBattleStart, scripting the pads, giving
 * a slot a test jab with its own action handler, ground reader and computer think routine, and
 * logging each frame's tag through the frame observer. Constructing a FrameLog makes it the active
 * log; the reset hook and its own destructor unhook it, and once Total() reaches Limit it asks the
 * match to quit. BattleTest loads the test fighter into every fighting slot, builds the math
 * tables and starts the match. RestartBattle first resets all state, then sets the data folder,
 * devices and the test fighter's setup again before loading.
 */
#include "tests/support/battle_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/battle_globals.h"
#include "engine/fighter_loading.h"
#include "engine/joykeyex2.h"
#include "engine/ko_freezes.h"
#include "engine/logic_frame.h"
#include "engine/match.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "tools/testfighter/test_fighter.h"

namespace {

// The one log Observe writes to; a newer FrameLog replaces an older one here.
FrameLog* ActiveLog = nullptr;

void ResetBattleFixture() { ActiveLog = nullptr; }
// Drops a log a test left active when all state is reset.
TORVE_REGISTER_RESET(ResetBattleFixture);

// What a test asks for beyond the match's own start state.
void ApplyStart(int32_t slot, const TBattleStart& start) {
    TFighterRecord& r = FighterRecords[slot];
    r.X = start.X[slot];
    // Direction follows the FacingRight the match start left: 1 for right, -1 for left.
    r.Direction = r.FacingRight != 0 ? 1 : -1;
    r.Life = start.Life;
    r.Stamina = start.Life;
    r.NextAction = -1;
    r.RoundsLost = 0;
    r.IsComputer = start.Computer[slot];
    ClearInputHistories(slot);
}

// Adds in unsigned arithmetic, so INT32_MAX wraps rather than being signed overflow.
uint32_t Bump(int32_t v) { return static_cast<uint32_t>(v) + 1u; }

constexpr uint8_t kAllShut[kCancelValueCount] = {};
constexpr uint8_t kJabBytes[kAttackValueCount] = {hrLight, hrLight, hrLight, hrLight,
                                                  hrLight, hrLight, acHigh};
constexpr int32_t kStandCell = 10;  // the test fighter's standing cell

void TestJab(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    SetCancelFlags(slot, kAllShut);
    const int32_t f = r.ActionFrame;
    // The attack cell shows for three frames starting at kTestJabActive.
    const bool active = f >= kTestJabActive && f < kTestJabActive + 3;
    r.Cell = active ? kTestAttackCell : kStandCell;
    // The attack is switched on once; a contact switches it off for the rest of the swing.
    if (f == kTestJabActive) r.AttackOff = 0;
    // Outside that window the attack stays off, so only frames inside it can hit.
    if (!active) r.AttackOff = 1;
    SetAttackBytes(slot, kJabBytes);
    r.Damage = kTestJabDamage;
    r.HitStrength = 30;
    r.UnguardableStand = 1;
    r.UnguardableCrouch = 1;
    r.UnguardableAir = 1;
    r.ActionFrame = static_cast<int32_t>(Bump(f));
    // Once the last frame is reached, the fighter goes back to standing.
    if (r.ActionFrame >= kTestJabFrames) r.NextAction = actStand;
}

void CountCall(int32_t slot, int32_t workVar) {
    int32_t& calls = FighterRecords[slot].WorkVars[workVar];
    calls = static_cast<int32_t>(Bump(calls));
}

void JabReader(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    CountCall(slot, kTestGroundReaderCalls);
    // Only a standing fighter starts the jab; any of the four attack buttons starts it at frame 0,
    // otherwise holding forward walks.
    if (r.Action != actStand) return;
    const bool pressed = r.PressLP != 0 || r.PressLK != 0 || r.PressHP != 0 || r.PressHK != 0;
    if (pressed) {
        r.Action = kTestJabAction;
        r.ActionFrame = 0;
    } else if (r.HoldForward > 0) {
        r.StepX = kTestJabWalkStep;
    }
}

void ApproachingCpuThink(int32_t slot) {
    CountCall(slot, kTestCpuThinkCalls);
    TFighterRecord& r = FighterRecords[slot];
    // Widened to 64 bits so subtracting two int32 positions cannot overflow before llabs.
    const int64_t distance = std::llabs(int64_t{r.X} - FighterRecords[OpponentSlot(slot)].X);
    // It only sets HoldForward; nothing here clears it when the fighter is in reach.
    if (distance > kTestJabCpuReach) r.HoldForward = 1;
}

}  // namespace

void StartTestMatch(const TBattleStart& start) {
    StartLogicMatch(start.FirstRound);
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) ApplyStart(slot, start);
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        // Positions are held in hundredths of a pixel: X 15000 becomes pixel 150.
        FighterPixelPos[slot] = TPoint{FighterRecords[slot].X / 100, FighterRecords[slot].Y / 100};
    }
}

void SetPad(int32_t pad, uint16_t bits) { SetPadKeys(pad, bits); }

void ReleasePads() {
    SetPad(0, 0);
    SetPad(1, 0);
}

void GiveTestJab(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.ActionHandlers[kTestJabAction] = TestJab;
    r.GroundReader = JabReader;
    r.CpuThink = ApproachingCpuThink;
}

FrameLog::FrameLog() {
    ActiveLog = this;
    FrameObserver = Observe;
}

FrameLog::~FrameLog() {
    // Only the active log unhooks, so destroying an older log leaves a newer one observing.
    if (ActiveLog == this) {
        ActiveLog = nullptr;
        FrameObserver = nullptr;
    }
}

int32_t FrameLog::Count(TFrameTag tag) const {
    return static_cast<int32_t>(std::count(tags_.begin(), tags_.end(), tag));
}

std::string FrameLog::Text() const {
    std::string text;
    for (TFrameTag tag : tags_) {
        if (!text.empty()) text += ' ';
        text += FrameTagName(tag);
    }
    return text;
}

void FrameLog::Observe(TFrameTag tag) {
    FrameLog* log = ActiveLog;
    if (log == nullptr) return;
    const auto index = static_cast<int32_t>(log->tags_.size());
    log->tags_.push_back(tag);
    if (log->OnFrame) log->OnFrame(tag, index);
    // LimitHit makes the quit request happen once; later frames are still recorded.
    if (log->Total() >= log->Limit && !log->LimitHit) {
        log->LimitHit = true;
        RequestMatchQuit();
    }
}

namespace {

void LoadBothAndStart(const TBattleStart& start) {
    // A failed load returns from this helper, so the match is not started.
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) ASSERT_TRUE(LoadFighter(slot, kTestFighterId));
    InitMathTables();
    StartTestMatch(start);
}

}  // namespace

void BattleTest::SetUp() {
    TestFighterFilesTest::SetUp();
    // A fatal failure in the base setup leaves no data to load fighters from.
    if (HasFatalFailure()) return;
    LoadBothAndStart({});
}

void BattleTest::RestartBattle(const TBattleStart& start) {
    plat::ResetAllState();
    plat::SetDataFolder(dir_);
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
    RegisterFighterSetup(kTestFighterId, SetupTestFighter);
    LoadBothAndStart(start);
}
