#pragma once
// The launcher form's life outside its controls: what its creation prepares, its destruction, its hot
// keys and its MIDI notification handler, with the globals they keep.
#include <cstdint>

#include "shell/midi.h"

// 0 until GAME > START has loaded the system pictures and sounds; the hot keys act only while it is 1.
extern uint8_t GameStarted;
// The song player, alive from the start of the game's devices until the title loop has ended.
extern TGameMCIMidi* MidiPlayer;
// The notify window the player reports to: the form's.
inline constexpr TNotifyWindow kFormWindow = 1;
// The common-action cells the form's creation reads into sides 0 and 1.
inline constexpr const char* kDefaultCommonCells[2] = {"thessa\\thessa.DGE", "uqa\\uqa.DGE"};

// The form's creation: the game state cleared, the settings read, the start's files checked, then the
// settings settled (a new file with the welcome box, or what was brought into range told and written
// back), the launcher boxes ticked from them, both pads set up with their keys, the fighter records reset
// and the default fighters' common cells read. A missing or broken file of the start throws TLoadError
// naming it before anything about the settings is shown or written.
void FormCreate();
// Empties the driver list.
void FormDestroy();
// A key pressed while the game runs: F4 the exit request, F7 new random colours for both sides, F9 the
// palette effect 10 from its start, F10 a screenshot. Nothing before GAME > START.
void FormKeyDown(uint8_t key);
// The player's notification, handed on while the player exists and is enabled.
void MMMciNotify(int32_t code);
// Stops the player's song, if there is a player (the versus screen's call).
void StopMidiPlayer();
