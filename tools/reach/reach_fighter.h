#pragma once
// A fighter's reach table, measured: her eight button normals (a near and a far version each where her
// reader splits the button by distance), the moves her computer player starts only at some distances,
// and the moves her readers enter for a purpose: overheads (unguardable crouching), lows (unguardable
// standing), grabs and throws, counter stances. Each is tried against an opponent standing and crouching
// (an overhead against a crouching guard too), the heavies facing both ways, beside the distances the game
// uses it at; then her heavies at her computer player's distance against every fighter, and her jump-ins
// on a hop and on a held jump.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/reach/reach_cpu.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_jumpins.h"
#include "tools/reach/reach_pictures.h"
#include "tools/reach/reach_readers.h"
#include "tools/reach/reach_search.h"

namespace reach {

inline constexpr int32_t kRosterFighters = 11;

// How a counter stance answers a blow: the opponent's light punch (or a low kick, for a stance that
// answers lows) thrown from distances and moments that strike the stance.
struct TCounterTest {
    int32_t Blows = 0;         // tries in which her blow started the counter
    int32_t Connected = 0;     // ... and the counter then connected with her
    int32_t FarthestBlow = 0;  // the farthest starting distance among them, pixels
    bool Asked = false;        // a blow the table can throw (not for a stance that only answers air blows)
};

struct TMove {
    std::string Name;  // "HP", "HP far", "d+HK", "1309"
    int32_t Action = 0;
    TEntry Entry;               // how its reach is tried
    bool ButtonNormal = false;  // one of the eight button normals, or its near or far version
    bool Heavy = false;         // tried facing both ways
    // The distances the game starts it at, pixels between the anchors (-1: no bound that side).
    int32_t UsedFrom = -1;
    int32_t UsedTo = -1;
    std::string UsedBy;  // "reader", "cpu", a kept range's reason
    // What its attack is, seen while it was on.
    bool Overhead = false;  // unguardable crouching
    bool Low = false;       // unguardable standing
    bool AntiAir = false;   // unguardable in the air, or listed
    bool Grab = false;
    bool GrabUnguarded = false;  // its grab cannot be guarded standing (a throw): it must catch, not touch
    int32_t CounterAction = 0;
    // Where its first contact comes from, any blow: facing right, facing left (left only for heavies).
    std::array<TReach, 2> Standing{};
    std::array<TReach, 2> Crouching{};
    // Judged by the blow that carries its guard rule, the blows before it played through as the fight
    // plays them (a string's high opening before its sweep): a low, where its low blow meets her standing;
    // an overhead, where its overhead blow meets her crouching, and guarding crouched, which is what it is
    // made to beat.
    std::array<TReach, 2> LowStanding{};
    std::array<TReach, 2> OverheadCrouching{};
    std::array<TReach, 2> OverheadGuarded{};
    // The pictures at the farthest and nearest contacts of that low blow, and the farthest crouching.
    std::array<TPictureMeasure, 2> StandingFarthest{};
    std::array<TPictureMeasure, 2> StandingNearest{};
    std::array<TPictureMeasure, 2> CrouchingFarthest{};
    TReach Catches;  // grabs: where an idle standing opponent is caught (not guarded)
    TCounterTest Counter;
};

// Her own crouch struck by the opponent's normal (the table's opponent attacking her): where it connects
// farthest, and how far off her drawn body the blow then lands.
struct TCrouchStruck {
    const char* Input = "";
    TReach Reach;
    TPictureMeasure Pictures;
};

// Her heavies at her computer player's distance against one standing opponent.
struct TAtRange {
    const char* Input = "";                                       // "HP", "HK", "d+HK"
    std::array<std::array<bool, 2>, kRosterFighters> Connects{};  // [opponent][facing right, left]
};

struct TFighterReach {
    int32_t Fighter = 0;
    std::string Name;
    int32_t Against = 0;  // the opponent of the table's rows
    int32_t Range = 0;    // her computer player's distance, pixels
    std::vector<TButtonMap> Buttons;
    std::vector<TComputerPick> Picks;
    std::vector<TMove> Moves;
    std::vector<TAtRange> AtRange;
    std::array<bool, kButtonNormals> NormalsAtRange{};  // the eight against a standing `Against`
    std::vector<TJumpReach> Jumps;                      // her hop and her held jump, with their air buttons
    std::vector<TCrouchStruck> OwnCrouch;               // the opponent's eight normals against her crouch
    // The opponent at rest standing and crouching: her cells and boxes (facing left, at the table's right).
    TShown OpponentStanding{};
    TShown OpponentCrouching{};
};

// Loads what it needs (the fighter, `against`, and every roster fighter in turn); the pair loaded after it
// is the fighter against `against`. False with the load's complaint.
bool MeasureFighter(int32_t fighter, int32_t against, TFighterReach* out, std::string* error);

// A roster fighter's id by name (ASCII case ignored), -1 for none; and her name.
int32_t FighterIdOf(const std::string& name);
std::string FighterName(int32_t fighter);

}  // namespace reach
