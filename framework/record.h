#pragma once
// The whole state of one side of a fight. Every routine reaches a side only through FighterRecords[slot];
// fighter code keeps no state of its own. Units: positions and speeds in 1/100 pixel (stage 64000 wide,
// floor line 20400, y down), life and gauges in points, time in frames, angles in 1024 steps per turn.
//
// "per frame: v" marks fields that the round loop restores to v before the action handlers of every
// frame (ApplyFighterFrameDefaults); a handler that wants another value writes it again each frame.
#include <cstdint>
#include <cstdlib>

#include "framework/constants.h"
#include "framework/data_records.h"
#include "framework/object.h"
#include "framework/short_string.h"

inline constexpr int32_t kFighterSlots = 4;  // slots 0 and 1 fight; 2 and 3 exist and are only cleared
inline constexpr int32_t kInputHistoryLength = 180;
inline constexpr int32_t kShortHistoryLength = 30;
inline constexpr int32_t kWorkVarCount = 31;
inline constexpr int32_t kSheetCount = 2;  // 0 fighter sheet, 1 effect sheet
inline constexpr int32_t kSpriteRectCells = 512;
inline constexpr int32_t kCellBoxCells = 1024;
inline constexpr int32_t kCellAnchorCells = 1024;
inline constexpr int32_t kTrailLength = 60;
inline constexpr int32_t kExtraGaugeLabelLength = 16;
inline constexpr int32_t kAssetNameSlots = 8;  // PaletteNames, EffectPaletteNames
inline constexpr int32_t kColorVariantRows = 17;
inline constexpr int32_t kColorVariantColumns = 17;
inline constexpr int32_t kVictoryQuotes = 32;
inline constexpr int32_t kVictoryQuoteLines = 3;

// Handler of one action (and the controller slots): called with the fighter slot.
using TActionHandler = void (*)(int32_t slot);

struct TFighterRecord {
    TFighterRecord() = default;
    // A record is hundreds of KB and other records point into it: never copied.
    TFighterRecord(const TFighterRecord&) = delete;
    TFighterRecord& operator=(const TFighterRecord&) = delete;

    // Identity and position
    int32_t CharacterId;
    int32_t X;
    int32_t Y;
    int32_t PushScratch;       // target of an object victim's push reference; nothing reads it
    int32_t* PushVelocityRef;  // always points into FighterRecords
    int32_t* PushStrengthRef;  // always points into FighterRecords

    // Guard, life and power gauges
    int32_t GuardMaxGainOnCrush;
    int32_t GuardGaugeLimit;
    int32_t GuardGaugeMax;
    int32_t GuardGauge;
    int32_t LifeMax;
    int32_t Life;
    int32_t Stamina;
    int32_t LifeShown;
    int32_t StaminaShown;
    int32_t LifeBeforeCombo;
    int32_t StaminaBeforeCombo;
    int32_t PowerGaugeLimit;
    int32_t PowerGaugeMax;
    int32_t PowerGauge;
    int32_t PrevPowerGauge;
    int32_t StockDamageBonus;
    int32_t GravityStart;
    double GravityGrowth;

    // Round statistics
    int32_t StocksGained;
    int32_t CounterHits;
    int32_t StrongCounterHits;
    int32_t GuardCrushesDealt;
    int32_t BestCombo;
    int32_t HitsLanded;
    int32_t RoundRecoveryBonus;
    int32_t RoundMinimumLife;

    // Rage, damage swing and damage percentages
    int32_t Rage;
    int32_t SwingRate;
    int32_t SwingAmount;
    int32_t SwingClock;
    int32_t ImpactDamage;
    int32_t DamageDealtPercent;
    int32_t DamageTakenPercent;

    // Round, posture and combo state
    uint8_t RoundsLost;
    uint8_t Posture;  // ps* constants
    uint8_t PrevPosture;
    int32_t ComboHits;
    int32_t CenterDistance;
    int32_t GuardStunPoints;
    int32_t GuardResponseCost;
    uint8_t ComboCaptionAlt;
    uint8_t VictimLanded;
    int32_t LastComboHits;
    int32_t ComboShowTime;
    int32_t ShockwaveHold;  // never set to anything but 0
    int32_t ComboFlashTime;
    int32_t ComboStaminaDamage;
    int32_t ComboDamage;
    int32_t LastComboStaminaDamage;
    int32_t LastComboDamage;
    int32_t LastDamagePercent;

    // Sprite cells, action state and timers
    int32_t Cell;
    int32_t CellSheet;      // per frame: 0
    int32_t BackCell;       // per frame: 0
    int32_t BackCellSheet;  // per frame: 1
    int32_t ThrowProtection;
    int32_t ComboScaling;
    int32_t ComboCost;  // per frame: 0
    int32_t CheckedFrame;
    int32_t CheckedAction;
    int32_t PrevAction;
    int32_t ActionFrame;
    int32_t Action;  // 0..2560, dispatched through ActionHandlers (never actHeld)
    int32_t InvulnerableTime;
    int16_t FrameDataStartup;
    int16_t FrameDataTotal;

    // Control flags
    uint8_t IsComputer;
    uint8_t CanAirRecover;
    // per frame: 0 (NoGravity .. NoDamage)
    uint8_t NoGravity;
    uint8_t NoClash;
    uint8_t ClashFirst;
    uint8_t ClashStopsAttacks;
    uint8_t NoDamage;
    uint8_t HitArmor;  // cleared when Action changes, not per frame
    // per frame: 0 (HitsLying .. GrabOpponent)
    uint8_t HitsLying;
    uint8_t HitsKnockedDown;
    uint8_t GrabOpponent;
    uint8_t CounterHitTaken;
    // per frame: 0 (KeepReaction .. NoShadow)
    uint8_t KeepReaction;
    uint8_t NoPushback;
    uint8_t NoShadow;
    uint8_t AttackOff;  // handlers write it every frame
    // per frame: 0 (HurtOff, PushOff)
    uint8_t HurtOff;
    uint8_t PushOff;
    uint8_t FacingRight;
    // per frame: 0 (UnguardableStand .. AutoHit)
    uint8_t UnguardableStand;
    uint8_t UnguardableCrouch;
    uint8_t UnguardableAir;
    uint8_t MultiHit;
    uint8_t AutoHit;
    uint8_t DrawInFront;
    // per frame: 0 (RunDuringFreeze, SpawnRunsInFreeze)
    uint8_t RunDuringFreeze;
    uint8_t SpawnRunsInFreeze;
    uint8_t CpuGuardHandled;  // cleared before CpuThink

    // Facing, push, guard and pending actions
    int32_t Direction;
    int32_t PushStrength;  // per frame: 1 outside own actions and on frame 0 of an own action
    int32_t ReceivedPushStrength;
    uint8_t GuardState;          // per frame: gsNone
    uint8_t TurnRequest;         // per frame: 0
    int32_t GuardDamagePercent;  // per frame: 100
    int32_t OwnActionTimer;
    // per frame: 0 (CounterOnStrike .. ActionOnGuard)
    int32_t CounterOnStrike;
    int32_t CounterOnAir;
    int32_t CounterOnLow;
    int32_t ActionOnHit;
    int32_t ActionOnGuard;
    int32_t NextAction;     // per frame: -1
    int32_t LandingAction;  // per frame: actStand
    int32_t CancelMode;     // cm* constants
    int32_t ContactReaction;
    // per frame: 0 (HitSpawnKind .. DashPermit)
    int32_t HitSpawnKind;
    int32_t GuardSpawnKind;
    int32_t SpawnKind;
    int32_t SpawnOffsetX;
    int32_t SpawnOffsetY;
    uint8_t SpawnFlip;
    uint8_t DashPermit;  // never set to anything but 0
    // Note the row order: none, hit, guard (SetCancelFlags takes none, guard, hit).
    uint8_t CancelOnNone[cgCount];
    uint8_t CancelOnHit[cgCount];
    uint8_t CancelOnGuard[cgCount];

    // Presentation requests and attack levels
    // per frame: 0 (Afterimages .. AttackLevel)
    uint8_t Afterimages;
    uint8_t HitTintOn;
    uint8_t HideStage;
    uint8_t SuperFlashLevel;
    uint8_t AttackLevel;
    uint8_t LastHitLevel;
    uint8_t ComboStarterLevel;
    int32_t HitTintRed;
    int32_t HitTintGreen;
    int32_t HitTintBlue;
    int32_t PaletteFlashRed;
    int32_t PaletteFlashGreen;
    int32_t PaletteFlashBlue;
    uint8_t PaletteFlashFrames;
    uint8_t HitTintCycle;  // per frame: 0
    uint8_t PaletteFlashCycle;
    uint8_t HitStopOverride;  // per frame: 0
    int32_t HitStopFrames;

    // Current attack
    TAttackBytes Attack;
    int32_t Damage;
    int32_t HitStrength;
    int32_t GuardedDamageBonus;  // per frame: 0
    int32_t LastHitStrength;

    // Input histories, entry 0 the newest
    int32_t InputHistory[kInputHistoryLength];  // facing-relative inp* words
    int32_t ShortHistory[kShortHistoryLength];  // screen directions

    // Per-round work variables and the grab
    int32_t JumpKind;  // with WorkVars: the 32 int32 the match reset clears
    int32_t WorkVars[kWorkVarCount];
    // per frame: 0 (HoldOffsetX .. HoldMovesSelf), HeldPosture 2, HoldSameFacing 0
    int32_t HoldOffsetX;
    int32_t HoldOffsetY;
    uint8_t HoldMovesSelf;
    int32_t HeldPosture;
    uint8_t HoldSameFacing;
    int32_t HeldCell;

    // Motion
    int32_t ImpulseX;
    int32_t VelocityX;
    int32_t StepX;  // per frame: 0
    int32_t VelocityY;
    double FallAccel;
    int32_t AirDrag;
    int32_t GroundFriction;
    int32_t SpeedPercent;

    // Data-file tables and current boxes
    TSpriteRect SpriteRects[kSheetCount][kSpriteRectCells];
    TCellBoxes CellBoxes[kSheetCount][kCellBoxCells];
    TCellAnchor CellAnchors[kCellAnchorCells];
    TCellBoxes CurrentBoxes;
    int32_t Anchor[2];
    TCommonActionCells CommonCells;
    TTrailEntry Trail[kTrailLength];

    // Objects and handler tables
    TFighterObject Objects[kObjectSlots];
    TObjectHandler ObjectKindHandlers[kObjectKinds];
    uint8_t ObjectKindLimits[kObjectKinds];
    TActionHandler ActionHandlers[actCount];
    uint8_t OwnActionUses[actOwnCount];

    // Controller slots and extra gauge
    TActionHandler GroundReader;
    TActionHandler CrouchReader;
    TActionHandler AirReader;
    TActionHandler CpuThink;
    TActionHandler GaugeHook;
    int32_t ExtraGaugeValue;
    int32_t ExtraGaugeMax;
    int32_t ExtraGaugeColour;
    int32_t ExtraGaugeStyle;
    int32_t ExtraGaugeLabel[kExtraGaugeLabelLength];
    uint8_t ExtraGaugeVisible;

    // Pad state
    uint8_t PressUp;
    uint8_t PressDown;
    uint8_t PressBack;
    uint8_t PressForward;
    uint8_t PressLP;
    uint8_t PressHP;
    uint8_t PressLK;
    uint8_t PressHK;
    uint8_t PrevUp;
    uint8_t PrevDown;
    uint8_t PrevBack;
    uint8_t PrevForward;
    uint8_t PrevLP;
    uint8_t PrevHP;
    uint8_t PrevLK;
    uint8_t PrevHK;
    int32_t HoldUp;
    int32_t HoldDown;
    int32_t HoldBack;
    int32_t HoldForward;
    int32_t HoldLP;
    int32_t HoldHP;
    int32_t HoldLK;
    int32_t HoldHK;

    // Assets, colours and quotes
    TShortString SpriteSheetName;
    TShortString EffectSheetName;
    TShortString SpriteDataName;
    TShortString EffectDataName;
    TShortString CommonCellsName;
    TShortString PortraitSheetName;
    TShortString PaletteNames[kAssetNameSlots];
    TShortString EffectPaletteNames[kAssetNameSlots];
    int32_t SpriteSheetHeight;
    int32_t EffectSheetHeight;
    int32_t ColorVariant;
    TColorEntry ColorVariants[kColorVariantRows][kColorVariantColumns];
    TShortString VictoryQuotes[kVictoryQuotes * kVictoryQuoteLines];  // quote q, line l at 3q + l
    uint8_t VictoryQuoteCount;
    int32_t CpuRange;
    int32_t CpuDashMargin;
};

extern TFighterRecord FighterRecords[kFighterSlots];

inline constexpr bool IsFighterSlot(int32_t slot) { return slot >= 0 && slot < kFighterSlots; }
inline constexpr bool IsObjectIndex(int32_t index) { return index >= 0 && index < kObjectSlots; }
inline constexpr bool IsObjectKind(int32_t kind) { return kind >= 0 && kind < kObjectKinds; }

// The opponent of slot s is abs(s - 1).
inline constexpr int32_t OpponentSlot(int32_t slot) {
    return slot >= 1 ? slot - 1 : static_cast<int32_t>(1u - static_cast<uint32_t>(slot));
}

// True when p points at a field inside one of the four records: the only place push references may aim.
bool PointsIntoFighterRecords(const void* p);

// Line l (0..2) of victory quote q (0..31); empty for anything outside the table.
std::string_view VictoryQuoteLine(const TFighterRecord& r, int32_t quote, int32_t line);
TShortString* VictoryQuoteCell(TFighterRecord& r, int32_t quote, int32_t line);
