#pragma once
// Sound-effect banks and music channels: WAV clips loaded whole into static sound buffers. Bank 0 holds
// the system sounds, banks 1 and 2 the clips of the fighters in slots 0 and 1. Clips play panned from
// -10000 (left) to 10000 (right), each slot one instance at a time, always from byte 24 of its data.
#include <cstdint>
#include <string_view>

#include "platform/sound.h"
#include "platform/types.h"

inline constexpr int32_t kSoundBanks = 3;
inline constexpr int32_t kSoundSlots = 32;
inline constexpr int32_t kMusicChannels = 4;

extern plat::SoundBuffer SoundBanks[kSoundBanks][kSoundSlots];  // empty handle = no clip
extern plat::SoundBuffer MusicBuffers[kMusicChannels];
extern plat::WaveFormat SoundFormat;  // the format of the last clip loaded; all zero at start

// System sounds, bank 0 (slots 6 and 31 stay empty).
inline constexpr int32_t seChoice = 0;
inline constexpr int32_t seDecide = 1;
inline constexpr int32_t seFlashEx = 2;
inline constexpr int32_t seFlashSp = 3;
inline constexpr int32_t seFlashFi = 4;
inline constexpr int32_t seCounterHit = 5;
inline constexpr int32_t seHit00 = 7;
inline constexpr int32_t seHit01 = 8;
inline constexpr int32_t seHit02 = 9;
inline constexpr int32_t seHit03 = 10;
inline constexpr int32_t seHit04 = 11;
inline constexpr int32_t seCharge = 12;
inline constexpr int32_t seGuard00 = 13;
inline constexpr int32_t seGuard01 = 14;
inline constexpr int32_t seGuard02 = 15;
inline constexpr int32_t seGuard03 = 16;
inline constexpr int32_t seGuard04 = 17;
inline constexpr int32_t seGuard05 = 18;
inline constexpr int32_t seDiss = 19;
inline constexpr int32_t seLanding = 20;
inline constexpr int32_t seAdvGuard = 21;
inline constexpr int32_t seSpFinish = 22;
inline constexpr int32_t seShieldBreak = 23;
inline constexpr int32_t seGrap = 24;
inline constexpr int32_t seKO = 25;
inline constexpr int32_t seReady = 26;
inline constexpr int32_t seGo = 27;
inline constexpr int32_t seLandingSweep = 28;
inline constexpr int32_t seStabiliser = 29;
inline constexpr int32_t seBuzz = 30;

// Fighter banks: slots 0..27 the fighter's own clips, then the shared jump and swing sounds.
inline constexpr int32_t fsJump = 28;
inline constexpr int32_t fsSwing1 = 29;
inline constexpr int32_t fsSwing2 = 30;
inline constexpr int32_t fsSwing3 = 31;

// Music channels: one-shot jingles and looping music; 1 and 3 are spare.
inline constexpr int32_t muJingle = 0;
inline constexpr int32_t muBgm = 2;

// Every clip starts this many bytes into its data.
inline constexpr uint32_t kClipStartByte = 24;

// Loads the WAV file path (under the executable's folder) into SoundBanks[bank][slot], bank clamped to
// 0..2 and slot to 0..31. The whole file is checked first: a missing or bad file throws TLoadError
// naming it and leaves the slot as it was. Without a sound device the slot ends up empty (silent).
void LoadSoundSlot(int32_t bank, int32_t slot, std::string_view path);
// The same into MusicBuffers[channel], channel clamped to 0..3.
void LoadMusic(int32_t channel, std::string_view path);

// Plays a clip once from byte 24 at volume -500; nothing for a bank or slot out of range or an empty slot.
void PlaySoundSlot(int32_t bank, int32_t slot, int32_t pan);
// Pan of a sound at world x (1/100 pixel) with the view's left edge at cameraX: 0 at the screen centre,
// -5000 and 5000 at its edges, limited to -10000..10000.
int32_t SoundPanAt(int32_t x, int32_t cameraX);
// Plays clip sound of the fighter's bank (fighterSlot + 1), panned by x against CameraX.
void PlaySoundAt(int32_t fighterSlot, int32_t sound, int32_t x);
// Rewinds a channel to byte 24 and plays it once (mode 0), looping (1), or leaves it stopped.
void PlayMusic(int32_t channel, int32_t pan, uint8_t mode);
void StopMusic(int32_t channel);

// The system sounds into bank 0, in slot order.
void LoadSystemSounds();
// Reads and checks every system sound as LoadSystemSounds would, loading nothing: a missing or bad file
// throws TLoadError naming it.
void CheckSystemSounds();
// Stops and releases every clip of one bank (a fighter's bank before a new fighter loads into it).
void ClearSoundBank(int32_t bank);
// Stops and releases all 96 bank clips and the 4 music channels.
void ReleaseSoundBanks();
