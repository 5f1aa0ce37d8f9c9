#include "tools/assets/cell_census.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "engine/battle_globals.h"
#include "engine/fighter_loading.h"
#include "engine/joykeyex2.h"
#include "engine/logic_frame.h"
#include "framework/common_actions.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "render/data_files.h"
#include "tools/assets/fighter_data.h"
#include "tools/assets/layout.h"

namespace assetkit {
namespace {

constexpr int32_t kOwnX = 26000;
// Moves are played next to an opponent who cannot be hit: every strike keeps its attack on for as long
// as its move holds it (a contact would switch it off early), and moves that look for the opponent find
// her. Follow-ups that only a hit leads to are played on their own.
constexpr int32_t kNearApart = 5000;
constexpr int32_t kUntouchable = 1000;
constexpr int32_t kFarApart = 20000;
constexpr int32_t kAirStartY = -8000;  // 80 pixels above the floor
// A run ends once the fighter is back in a stance, or after this many frames.
constexpr int32_t kRunFrames = 240;
constexpr int32_t kReaderFrames = 12;

// The census runs one fighter at a time; the dispatch trampoline finds its tables here.
struct TCensusRun {
    std::array<TActionHandler, actCount> Real{};
    std::vector<TCensusCall>* Calls = nullptr;
    size_t FrameFirstCall = 0;  // calls of the current frame start here
};
TCensusRun Run;

bool IsGrabAttack(const TFighterRecord& r) {
    const uint8_t code = r.Attack.VsStanding;
    return r.GrabOpponent != 0 || code == hrGrab || code == hrThrow;
}

// Every handler of side 0 runs through here: the real handler, then what it left.
void RecordingHandler(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int32_t action = r.Action;
    TCensusCall call;
    call.Action = action;
    call.Frame = r.ActionFrame;
    const uint8_t flashBefore = r.PaletteFlashFrames;
    if (TActionHandler real = Run.Real[static_cast<size_t>(action)]; real != nullptr) real(slot);
    call.Cell = r.Cell;
    call.Sheet = r.CellSheet;
    call.AttackOn = r.AttackOff == 0;
    call.Grabbing = call.AttackOn && IsGrabAttack(r);
    call.Flash = r.SuperFlashLevel != 0 || r.PaletteFlashFrames > flashBefore;
    call.Posture = r.Posture;
    call.AttackLevel = r.AttackLevel;
    const int32_t facing = r.FacingRight != 0 ? 1 : -1;
    call.VelocityX = (r.VelocityX + r.ImpulseX + r.StepX) * facing;
    call.VelocityY = r.VelocityY;
    call.Spawn = r.SpawnKind;
    call.LandingAction = r.LandingAction;
    call.Low = r.UnguardableStand != 0;
    call.Overhead = r.UnguardableCrouch != 0;
    call.AntiAir = r.UnguardableAir != 0;
    if (r.GrabOpponent != 0) {
        call.HeldForward = r.HoldOffsetX;
        call.HeldUp = -r.HoldOffsetY;
    } else {
        const TFighterRecord& o = FighterRecords[OpponentSlot(slot)];
        call.HeldForward = (o.X - r.X) * facing;
        call.HeldUp = r.Y - o.Y;
    }
    Run.Calls->push_back(call);
}

void InstallRecorder() {
    TFighterRecord& r = FighterRecords[0];
    for (size_t a = 0; a < Run.Real.size(); ++a) {
        Run.Real[a] = r.ActionHandlers[a];
        if (r.ActionHandlers[a] != nullptr) r.ActionHandlers[a] = RecordingHandler;
    }
}

// The fighter into a side as loading makes her, her records from the generator's tables instead of
// files, and without her sound clips (the census plays in silence).
void LoadInMemory(int32_t slot, const kit::FighterDef& def, const TFighterData& data) {
    InstallDefaultActions(slot);
    ClearSoundBank(slot + 1);
    TFighterRecord& r = FighterRecords[slot];
    for (uint8_t& limit : r.ObjectKindLimits) limit = 0;
    kit::FighterDef silent = def;
    silent.Sounds = {};
    kit::ApplyFighterDef(slot, silent);
    const auto s = static_cast<uint8_t>(slot);
    StoreSpriteRects(s, 0, data.MainRects);
    StoreSpriteRects(s, 1, data.EffectRects);
    std::copy(data.MainBoxes.begin(), data.MainBoxes.end(), r.CellBoxes[0]);
    std::copy(data.EffectBoxes.begin(), data.EffectBoxes.end(), r.CellBoxes[1]);
    std::copy(data.Anchors.begin(), data.Anchors.end(), r.CellAnchors);
    r.CommonCells = data.CommonCells;
}

// Both sides the fighter at the match start, standing `apart` from each other, gauges full so that every
// super can pay.
void Fresh(const kit::FighterDef& def, const TFighterData& data, int32_t apart) {
    ResetFighterSlots();
    LoadInMemory(0, def, data);
    LoadInMemory(1, def, data);
    StartLogicMatch(false);
    TrainingMode = 0;
    GuardDisabled = 0;
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& r = FighterRecords[slot];
        r.IsComputer = 0;
        r.X = kOwnX + slot * apart;
        r.Direction = r.FacingRight != 0 ? 1 : -1;
        r.PowerGauge = r.PowerGaugeMax;
        r.PaletteFlashFrames = 0;
        ClearInputHistories(slot);
        StandStill(slot);
        FighterPixelPos[slot] = TPoint{r.X / 100, r.Y / 100};
    }
}

// Whether one of side 0's objects strikes after the frame.
bool RecordObjects(int32_t action, TCensus& census) {
    bool striking = false;
    for (const TFighterObject& o : FighterRecords[0].Objects) {
        if (o.Live == 0) continue;
        if (o.AttackOff == 0) {
            census.AttackingKinds.push_back(o.Kind);
            striking = true;
        }
        if (o.Sheet == 0 && o.Cell >= 0 && o.Cell < kFigureCells) {
            census.ObjectCells.push_back({action, o.Kind, o.Frame, o.Cell, o.AttackOff == 0});
        }
    }
    return striking;
}

uint16_t HeldFor(int32_t action) {
    switch (action) {
        case actWalkForward: return padRight;
        case actWalkBack: return padLeft;
        case actCrouchDown:
        case actCrouch:
        case actTurnCrouch: return padDown;
        default: return 0;
    }
}

bool IsStance(int32_t action) { return action == actStand || action == actCrouch; }

void PlayAction(const kit::FighterDef& def, const TFighterData& data, int32_t action, bool air,
                TCensus& census) {
    Fresh(def, data, kNearApart);
    FighterRecords[1].InvulnerableTime = kUntouchable;
    TFighterRecord& r = FighterRecords[0];
    if (air) {
        r.Posture = psAir;
        r.Y = kAirStartY;
    }
    r.Action = action;
    r.PrevAction = action;
    r.ActionFrame = 0;
    r.NextAction = -1;
    InstallRecorder();
    Run.Calls = &census.Calls;
    // Walking and crouching last only while their direction is held (side 0 faces right).
    SetPadKeys(0, HeldFor(action));
    const int32_t startX = r.X;
    for (int32_t frame = 0; frame < kRunFrames; ++frame) {
        const size_t first = census.Calls.size();
        StepLogicFrame(false);
        const bool holding = FighterRecords[1].Action == actHeld;
        const bool shots = RecordObjects(action, census);
        // Objects strike for the move that sent them: the run's own action, not the follow-ups it leads
        // to (those are played on their own).
        for (size_t i = first; i < census.Calls.size(); ++i) {
            census.Calls[i].Holding = holding;
            census.Calls[i].ShotsOn = shots && census.Calls[i].Action == action;
            census.Calls[i].Forward = r.X - startX;  // side 0 faces right
            census.Calls[i].Up = kFloorY - r.Y;
        }
        // The frame shows what its last handler left, unless an object changed it after (a scene that
        // hides the fighter behind another sheet's cell).
        if (census.Calls.size() > first) {
            census.Calls.back().Cell = r.Cell;
            census.Calls.back().Sheet = r.CellSheet;
        }
        if (IsStance(r.Action) && !IsStance(action)) break;
    }
    Run.Calls = nullptr;
}

constexpr uint16_t kButtonBits[kCensusButtons] = {padButton1, static_cast<uint16_t>(padButton1 << 1),
                                                  static_cast<uint16_t>(padButton1 << 2),
                                                  static_cast<uint16_t>(padButton1 << 3)};

void StepWith(uint16_t bits, int32_t frames) {
    SetPadKeys(0, bits);
    for (int32_t i = 0; i < frames; ++i) StepLogicFrame(false);
}

// The first own action the button starts from the start, as a player presses it with the opponent
// `apart` away; `seen` (when given) takes the distance her reader saw at the press.
int32_t ActionOfButton(const kit::FighterDef& def, const TFighterData& data, TCensusStart start,
                       uint16_t button, int32_t apart, int32_t* seen = nullptr) {
    Fresh(def, data, apart);
    uint16_t hold = 0;
    StepWith(0, 2);
    if (start == csCrouch) {
        hold = padDown;
        StepWith(hold, 6);
    }
    const TFighterRecord& r = FighterRecords[0];
    if (start == csAir) {
        // Up held until she leaves the floor, then the rise until her air normals open.
        for (int32_t i = 0; i < kReaderFrames && r.Posture < psAir; ++i) StepWith(padUp, 1);
        StepWith(0, 4);
        for (int32_t i = 0; i < kReaderFrames && r.CancelOnNone[cgNormal] == 0; ++i) StepWith(0, 1);
    }
    if (seen != nullptr) *seen = std::abs(FighterRecords[1].X - r.X);
    SetPadKeys(0, static_cast<uint16_t>(hold | button));
    for (int32_t i = 0; i < kReaderFrames; ++i) {
        StepLogicFrame(false);
        SetPadKeys(0, hold);
        if (r.Action >= actOwnBase) return r.Action;
    }
    return 0;
}

// The own action each button starts standing and crouching from every distance asked, where it changes.
void ProbeChoices(const kit::FighterDef& def, const TFighterData& data, TCensus& census) {
    for (const TCensusStart start : {csStandFar, csCrouch}) {
        for (int32_t b = 0; b < kCensusButtons; ++b) {
            int32_t last = -1;
            for (int32_t apart = kChoiceNearest; apart <= kChoiceFarthest; apart += kChoiceStep) {
                int32_t seen = apart;
                const int32_t action = ActionOfButton(def, data, start, kButtonBits[b], apart, &seen);
                if (action == last) continue;
                last = action;
                census.Choices.push_back({start, b, seen, action});
            }
        }
    }
}

// The commands the readers are asked with, facing right: each direction held for its frames, then a
// button pressed with the last one still held.
constexpr uint16_t kF = padRight, kB = padLeft, kD = padDown, kU = padUp;
constexpr uint16_t kDF = padDown | padRight, kDB = padDown | padLeft;
struct TProbeStep {
    uint16_t Bits = 0;
    int32_t Frames = 0;
};
struct TProbeCommand {
    std::array<TProbeStep, 6> Steps{};
    bool Air = false;  // asked in the air too
};
constexpr int32_t kChargeFrames = 50;
constexpr int32_t kRunUpFrames = 12;
constexpr TProbeCommand kCommands[] = {
    {{}, true},
    {{{{kF, 2}}}, true},
    {{{{kB, 2}}}, true},
    {{{{kD, 2}}}, true},
    {{{{kDF, 2}}}},
    {{{{kDB, 2}}}},
    {{{{kD, 2}, {kDF, 2}, {kF, 2}}}, true},
    {{{{kD, 2}, {kDB, 2}, {kB, 2}}}, true},
    {{{{kF, 2}, {kD, 2}, {kDF, 2}}}, true},
    {{{{kB, 2}, {kD, 2}, {kDB, 2}}}},
    {{{{kB, 2}, {kDB, 2}, {kD, 2}, {kDF, 2}, {kF, 2}}}},
    {{{{kF, 2}, {kDF, 2}, {kD, 2}, {kDB, 2}, {kB, 2}}}, true},
    {{{{kD, 2}, {0, 2}, {kD, 2}}}, true},
    {{{{kD, 2}, {kDF, 2}, {kF, 2}, {kD, 2}, {kDF, 2}, {kF, 2}}}},
    {{{{kD, 2}, {kDB, 2}, {kB, 2}, {kD, 2}, {kDB, 2}, {kB, 2}}}},
    {{{{kD, 2}, {kF, 2}, {kD, 2}, {kF, 2}}}, true},
    {{{{kD, 2}, {kB, 2}, {kD, 2}, {kB, 2}}}, true},
    {{{{kF, 2}, {0, 2}, {kF, 2}}}},
    {{{{kF, 2}, {0, 2}, {kF, kRunUpFrames}}}},
    {{{{kB, 2}, {0, 2}, {kB, 2}}}},
    {{{{kB, kChargeFrames}, {kF, 2}}}},
    {{{{kD, kChargeFrames}, {kU, 1}}}},
};
// Where a command starts: on the floor close to the opponent or far from her, or rising from a jump up,
// forward or back.
struct TProbeStart {
    int32_t Apart = 0;
    uint16_t Jump = 0;  // 0: on the floor
};
constexpr int32_t kCloseApart = 2000;
constexpr TProbeStart kGroundStarts[] = {{kCloseApart, 0}, {kFarApart, 0}};
constexpr TProbeStart kAirStarts[] = {{kFarApart, kU}, {kFarApart, kU | kF}, {kFarApart, kU | kB}};
// Frames after the press in which the button's own action shows.
constexpr int32_t kProbeFrames = 8;
using TProbeActions = std::array<int32_t, kProbeFrames>;

// The actions side 0 is in on the frames from the press on, when the command is played from the start and
// `button` pressed (0: none) with its last direction.
TProbeActions PlayCommand(const kit::FighterDef& def, const TFighterData& data, const TProbeStart& start,
                          const TProbeCommand& command, uint16_t button) {
    Fresh(def, data, start.Apart);
    StepWith(0, 2);
    const TFighterRecord& r = FighterRecords[0];
    if (start.Jump != 0) {
        for (int32_t i = 0; i < kReaderFrames && r.Posture < psAir; ++i) StepWith(start.Jump, 1);
        StepWith(0, 2);
        for (int32_t i = 0; i < kReaderFrames && r.CancelOnNone[cgNormal] == 0; ++i) StepWith(0, 1);
    }
    uint16_t last = 0;
    for (const TProbeStep& step : command.Steps) {
        if (step.Frames == 0) break;
        StepWith(step.Bits, step.Frames);
        last = step.Bits;
    }
    TProbeActions actions{};
    SetPadKeys(0, static_cast<uint16_t>(last | button));
    for (int32_t& action : actions) {
        StepLogicFrame(false);
        SetPadKeys(0, last);
        action = r.Action;
    }
    return actions;
}

// Every own action a button enters at the end of a command, against the same command without it.
void ProbeCommands(const kit::FighterDef& def, const TFighterData& data, std::span<const TProbeStart> starts,
                   TCensus& census) {
    for (const TProbeStart& start : starts) {
        for (const TProbeCommand& command : kCommands) {
            if (start.Jump != 0 && !command.Air) continue;
            const TProbeActions without = PlayCommand(def, data, start, command, 0);
            for (int32_t b = 0; b < kCensusButtons; ++b) {
                const TProbeActions with = PlayCommand(def, data, start, command, kButtonBits[b]);
                for (size_t f = 0; f < with.size(); ++f) {
                    if (with[f] == without[f]) continue;
                    if (with[f] >= actOwnBase) census.Entries.push_back({with[f], b, start.Jump != 0});
                    break;
                }
            }
        }
    }
}

bool StartsInTheAir(const kit::Routine& routine, int32_t action, const TCensus& census) {
    if (action == actAirForward || action == actAirNeutral || action == actAirBack ||
        action == actAirAfterAttack) {
        return true;
    }
    if (routine.Def != nullptr && (routine.Def->Posture == psAir || routine.Def->Posture == psAirLocked)) {
        return routine.Def->Posture == psAir;
    }
    for (int32_t button : census.Buttons[csAir]) {
        if (button == action) return true;
    }
    return std::any_of(census.Entries.begin(), census.Entries.end(),
                       [&](const TCensusEntry& e) { return e.Action == action && e.Air; });
}

}  // namespace

TCensus TakeCensus(const kit::FighterDef& def, const TFighterArt& art) {
    InitMathTables();
    const TFighterData data = BuildFighterBoxes(art);
    TCensus census;
    for (int32_t start = 0; start < csStartCount; ++start) {
        for (int32_t b = 0; b < kCensusButtons; ++b) {
            census.Buttons[static_cast<size_t>(start)][static_cast<size_t>(b)] =
                ActionOfButton(def, data, static_cast<TCensusStart>(start), kButtonBits[b],
                               start == csStandNear ? kNearApart : kFarApart);
        }
    }
    ProbeChoices(def, data, census);
    census.CpuRange = def.Constants.CpuRange;
    ProbeCommands(def, data, kGroundStarts, census);
    ProbeCommands(def, data, kAirStarts, census);
    std::sort(census.Entries.begin(), census.Entries.end());
    census.Entries.erase(std::unique(census.Entries.begin(), census.Entries.end()), census.Entries.end());
    for (int32_t i = 0; i < kit::kOverrideCount; ++i) {
        const kit::Routine* routine = kit::OverrideAt(def.Overrides, i);
        if (routine == nullptr || routine->Run == nullptr) continue;
        const int32_t action = kit::OverrideAction(i);
        PlayAction(def, data, action, StartsInTheAir(*routine, action, census), census);
    }
    for (const kit::OwnAction& own : def.OwnActions) {
        if (own.Handler.Run == nullptr) continue;
        PlayAction(def, data, own.Action, StartsInTheAir(own.Handler, own.Action, census), census);
    }
    std::sort(census.AttackingKinds.begin(), census.AttackingKinds.end());
    census.AttackingKinds.erase(std::unique(census.AttackingKinds.begin(), census.AttackingKinds.end()),
                                census.AttackingKinds.end());
    ResetFighterSlots();
    return census;
}

}  // namespace assetkit
