#pragma once
// The one-player arcade ladder: a match against each opponent of a list in turn, framed by the versus
// and win screens, until the list ends or the player fails to win one.
#include <cstdint>
#include <span>

// The arcade select's opponents, in ladder order (the player's own character among them).
inline constexpr int32_t kArcadeOpponents[] = {0, 3, 4, 1, 2, 5, 6, 7, 8, 9, 10};
inline constexpr int32_t kColourVariantCount = 9;

// The colour variant the computer side gets: RandInt(9), moved on to the next when it would dress the
// same fighter in the player's colour. Draws one random number.
int32_t ComputerColourVariant(int32_t computerCharacter, int32_t playerCharacter, int32_t playerVariant);

// Character: the player's fighter; Side: the player's slot (0 or 1; anything else plays no match); at
// most Count opponents from the list. The opponent's side is the computer's while the ladder runs.
// A load error ends the ladder and propagates.
void RunArcadeLadder(int32_t Character, int32_t Side, int32_t Count, std::span<const int32_t> Opponents);
