#pragma once
// The memory archive: 90 replay slots on nine pages of ten. A slot's submenu reads (plays back) its
// replay through the versus flow, writes a new one by recording a versus fight, or deletes it. While the
// archive is open a match is played with 2 rounds to win, damage 100 and handicaps 100; leaving puts the
// settings, the damage rate and the training and guard switches back as they were.
#include <cstdint>

inline constexpr int32_t kArchivePages = 9;
inline constexpr int32_t kArchiveRows = 10;
inline constexpr int32_t kArchiveExitRow = 10;

// The caption under the list, in the game's Shift-JIS: "up/down select, left/right page, punch decides".
inline constexpr char kArchiveCaption[] =
    "\x8F\xE3\x89\xBA\x82\xC5\x91\x49\x91\xF0\x81\x40\x8D\xB6\x89\x45\x82\xC5\x83\x79\x81\x5B\x83\x57\x81\x40"
    "\x83\x70\x83\x93\x83\x60\x82\xC5\x8C\x88\x92\xE8";

// The archive screen; returns when its exit line is chosen or the game is left.
void RunMemoryArchive();

// The label a slot shows for a character id: the fighter's name, "------" for 11..16, nullptr (nothing
// drawn) for any other value.
const char* ArchiveCharacterLabel(int32_t character);
