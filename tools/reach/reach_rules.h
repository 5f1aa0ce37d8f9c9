#pragma once
// The rules a fighter's pictures keep to the distances the game uses her moves at, checked on her
// measured reach table:
//   1 near/far  where a reader splits a button by distance, the far version connects with a standing
//               opponent from the split to at least 10 px beyond it, the near version up to the split;
//   2 range     at her computer player's distance her standing heavy punch and kick and her crouching
//               heavy kick connect with every standing fighter, both facings, and at least six of her
//               eight button normals with the standing opponent (thessa keeps farther out on purpose);
//   3 overhead  a move unguardable crouching connects with a crouching opponent, and with one guarding
//               crouched, where it is used, by the blow that is unguardable (the blows before it played
//               through);
//     low       a move unguardable standing meets a standing opponent at her feet by its low blow, from
//               every distance between the nearest and the farthest that blow meets her from;
//     grab      a grab or throw catches an idle standing opponent from the distances it is used at;
//     counter   a counter stance's answer connects with the opponent whose blow started it;
//   4 crouch    a ground normal connects with a crouching opponent wherever with a standing one, unless
//               it is an anti-air;
//     hug       where it connects with a crouching opponent it lands on her drawn body, and so do the
//               opponent's normals on her own crouch ("her crouch");
//   5 jump-in   on a hop and on a held jump alike, each air button, pressed on the way down, meets a
//               standing opponent's head or body with the limb touching before the jumper lands (unless
//               the jump brings it down onto a body only farther out than the two can stand); and from
//               each distance a player jumps in from (100-150 px) one of them does, unless her jump's arc
//               rules it out (she is past the opponent by the time her feet come down to the head's top,
//               the push between the bodies carries her over, or she lands short of her body).
// A distance a rule asks for and the move misses fails it, unless the move's own motion makes the miss
// (tools/reach/reach_misses.h): then the verdict names the cause and exempts the move.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/reach/reach_fighter.h"

namespace reach {

enum class TRule : uint8_t { NearFar, Range, Overhead, Low, Grab, Counter, Crouch, Hug, JumpIn };
inline constexpr int32_t kRuleCount = 9;

const char* RuleName(TRule rule);  // "near/far", "range", ...
int32_t RuleNumber(TRule rule);    // 1..5

// The far version connects this far past the split at least, pixels.
inline constexpr int32_t kPastSplit = 10;
// Fewest of the eight normals that connect at the computer player's distance.
inline constexpr int32_t kNormalsAtRange = 6;
// A low meets her this high above the floor at most, pixels.
inline constexpr int32_t kFeetHeight = 12;

enum class TState : uint8_t { Holds, Fails, Exempt };

struct TVerdict {
    std::string Move;  // a row's name, or "HP@range", "normals@range", "j+HK"
    TRule Rule = TRule::NearFar;
    TState State = TState::Holds;
    std::string Detail;
};

std::vector<TVerdict> CheckRules(const TFighterReach& r);

}  // namespace reach
