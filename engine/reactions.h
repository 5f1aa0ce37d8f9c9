#pragma once
// What a contact does to its defender, as data: the reaction of each code by the defender's posture and
// guard, the spark and hit-stop of each severity code, the swaps that turn a reaction into its low,
// crouching, airborne or downed form, and the first picture of each reaction. Fighter and object hit
// resolution share these; the object differences are the Object* forms.
#include <cstdint>

#include "framework/data_records.h"
#include "framework/record.h"

// The reaction of one code. kKeepAction: the defender's action is not changed.
inline constexpr int32_t kKeepAction = -1;
struct TReactionRow {
    uint8_t Code;
    int32_t Standing;
    int32_t Crouching;
    int32_t Airborne;
    int32_t Guarded;  // first choice while guarding; the swaps turn it into the crouching and air forms
    int32_t Spark;    // fx* kind
    int32_t HitStop;  // hit-stop base
};

// The row of a code, or nullptr for a code no attack uses.
const TReactionRow* FindReaction(int32_t code);

// The defender's new action for code, by its guard state and posture; current when the code keeps it
// (hrRestart, hrNoFlinch, codes outside the table). hrThrow is left to the caller.
int32_t ReactionAction(int32_t code, uint8_t guardState, uint8_t posture, int32_t current);
// The same against an object: hrBlowAwayFast cannot be guarded.
int32_t ObjectReactionAction(int32_t code, uint8_t guardState, uint8_t posture, int32_t current);

// Spark kind of a severity code; 0 (no spark) for a code outside the table.
int32_t ReactionSpark(int32_t code);
// Hit-stop base of a severity code; 0 outside the table.
int32_t ReactionHitStop(int32_t code);
// The same for an object's contact: grabs and throws stop for 6 frames.
int32_t ObjectReactionHitStop(int32_t code);
// Variant of the guard spark that stands in for a spark of kind.
int32_t GuardSparkVariant(int32_t kind);

// The code an attack uses against a defender in posture, from the counter set when counter.
uint8_t ReactionCodeFor(const TAttackBytes& attack, uint8_t posture, bool counter);
// The severity code: a crouching defender takes the standing entry.
uint8_t SeverityCodeFor(const TAttackBytes& attack, uint8_t posture, bool counter);

// The swaps of a chosen reaction, in order: an airborne attacker (posture exactly psAir), a mid or low
// class (objects also turn 92 into 93), the defender's crouching or airborne guard, and, unless keep,
// the downed and juggled forms by the defender's CheckedAction (which may reset ActionFrame).
void ApplyReactionSwaps(TFighterRecord& d, uint8_t attackerPosture, uint8_t attackClass, bool keep,
                        bool object);

// Actions 90..178: guard reactions, releases, forced guards and guard poses.
bool IsGuardAction(int32_t action);
// Actions a combo counts: 180..446, 590 and 360.
bool IsComboAction(int32_t action);
// The counter stance d takes against an attack of class, or 0 for none.
int32_t CounterStanceAction(const TFighterRecord& d, uint8_t attackClass);

// CommonCells entry of the first picture of action, or -1 when the action keeps its cell.
int32_t FirstPictureEntry(int32_t action);
// The same after an object's contact: 92, 93, 121 and 151 keep their cell.
int32_t ObjectFirstPictureEntry(int32_t action);

// One-hit armor took the hit: the grey flash, whatever SuppressPaletteChange says.
void FlashArmor(TFighterRecord& r);

// A spark at p of the contact's severity code, or the guard spark standing in for it; side is written
// for the guard spark only. Nothing for a code outside the table or without a free effect slot.
void SpawnContactSpark(TPoint p, int32_t code, bool guarded, int32_t side);

// A hit or guard spawn of slot: the first object with Live clear takes kind (clamped to 0..127) at x, y
// with its boxes off; facing < 0 leaves Facing as it is; init runs InitObjectSlot first. Returns the
// index, or -1 when every object is live.
int32_t SpawnHitObject(int32_t slot, int32_t kind, int32_t x, int32_t y, int32_t facing, uint8_t runsInFreeze,
                       bool init);
